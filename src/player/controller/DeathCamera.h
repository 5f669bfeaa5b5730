#pragma once

#include "engine/scene/Component.h"

namespace Trivex {

class IDeathCamera {
public:
    virtual void Initialize(Engine::Component& owner) = 0;
    virtual void StartProcessing() = 0;
    virtual void StopProcessing() = 0;

protected:
    ~IDeathCamera() = default;
};

/// Lets a camera sink after the falling body, for a mode that has no kill camera.
class DeathCamera final : public IDeathCamera {
public:
    struct FreezeRotation {
        static void Describe(Engine::Type<FreezeRotation>& type);

        bool x = false, y = false, z = false;
    };

    static void Describe(Engine::Type<DeathCamera>& type);

    void Initialize(Engine::Component& owner) override;
    void StartProcessing() override;
    void StopProcessing() override;
    /// Shows the body and the camera and frees the body to physics, or the reverse.
    void SetDeathCameraComponentsEnabled(bool enabled);

private:
    Engine::Sequence Processing();
    void ResetCamera();
    void SetComponentsToDisableEnabled(bool enabled);
    void SetTransformsToDisableEnabled(bool enabled);

    Engine::Ref<Engine::Object> _camera, _body, _lookAtTransform;
    FreezeRotation _freezeRotation;
    float _rotationSpeed = 0;  ///< Per second.
    std::vector<Engine::Ref<Engine::Component>> _componentsToDisable;
    std::vector<Engine::Ref<Engine::Object>> _transformsToDisable;

    Engine::Ref<Engine::Component> _owner;
    Engine::Pose _initialPose;
    Engine::SequenceHandle _processing;
};

}  // namespace Trivex
