#pragma once

#include "engine/scene/Object.h"

namespace Trivex {

class FPCameraLook;

/// Leans the camera to the left or right while a tilt button is held.
class CameraTilt {
public:
    static void Describe(Engine::Type<CameraTilt>& type);

    void Initialize(Engine::Object& camera);
    /// The roll goes into the look's target, which the look applies in its next frame.
    void Frame(FPCameraLook& cameraLook);

    bool IsTilt() const { return _isTilt; }
    void IsTilt(bool value) { _isTilt = value; }
    Engine::Object* GetCamera() const { return _camera; }

    float GetAngle() const { return _angle; }
    void SetAngle(float value) { _angle = value; }
    float GetOutputRange() const { return _outputRange; }
    void SetOutputRange(float value) { _outputRange = value; }
    float GetRotateSpeed() const { return _rotateSpeed; }
    void SetRotateSpeed(float value) { _rotateSpeed = value; }
    float GetOutputSpeed() const { return _outputSpeed; }
    void SetOutputSpeed(float value) { _outputSpeed = value; }

private:
    float _angle = 45;                         ///< Degrees of roll.
    float _outputRange = 0.5f;                 ///< Metres to the side.
    float _rotateSpeed = 2, _outputSpeed = 2;  ///< Rates of easing, per second.

    Engine::Ref<Engine::Object> _camera;
    bool _isTilt = false;
    float _originalAngle = 0, _originalOutput = 0;
};

}  // namespace Trivex
