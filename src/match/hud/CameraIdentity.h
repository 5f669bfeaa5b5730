#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

/// Offers its camera to the match as the one that name plates and billboards face.
class CameraIdentity : public Engine::Component {
public:
    static void Describe(Engine::Type<CameraIdentity>& type);

    /// Waits half a second, then offers the camera.
    Engine::Sequence Set();

private:
    void OnEnable() override;
    void OnDisable() override { StopAllSequences(); }

    Engine::Ref<Engine::Camera> _cam;
};
