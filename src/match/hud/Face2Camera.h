#pragma once

#include "engine/scene/Component.h"

/// Turns a sign in the world to face the match's camera, so that it can always be read.
class Face2Camera : public Engine::Component {
public:
    /// The camera's axis that stays the sign's up.
    enum class Axis { up, down, left, right, forward, back };

    static void Describe(Engine::Type<Face2Camera>& type);

private:
    void OnLateFrame() override;

    bool _reverseFace = false;  ///< Shows its back to the camera.
    Axis _axis = Axis::up;
};
