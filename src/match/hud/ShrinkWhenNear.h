#pragma once

#include "engine/scene/Component.h"

/// Keeps a sign in the world from growing on the screen as the match's camera comes close: nearer than
/// `_nearDistance`, it shrinks so that it stays the size it has at that distance.
class ShrinkWhenNear : public Engine::Component {
public:
    static void Describe(Engine::Type<ShrinkWhenNear>& type);

    /// The scale at that distance from the camera, 1 at the near distance and beyond.
    float ScaleAt(float distance) const;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    float _nearDistance = 6;  ///< Metres.
    Engine::Vec3 _scale{1};   ///< The object's own scale, as authored.
};
