#pragma once

#include "engine/core/Curve.h"
#include "engine/render/Camera.h"

namespace Trivex {

/// Eases the camera's field of view towards a target: wider in a sprint, narrower down the sights.
class CameraFOVKick {
public:
    static void Describe(Engine::Type<CameraFOVKick>& type);

    /// Throws without a camera.
    void Initialize(Engine::Camera* camera);
    void FixedStep();

    void Increase();
    /// Returns to the original field of view.
    void Decrease();
    /// Widens the view along a curve, past the easing.
    Engine::Sequence CustomIncrease(float fovIncrease, Engine::Curve increaseCurve, float timeToIncrease);

    void SetCurrentSpeed(float value) { _currentSpeed = value; }
    float GetTargetFOV() const { return _targetFOV; }
    void SetTargetFOV(float value) { _targetFOV = value; }
    float GetOriginalFov() const { return _originalFov; }
    void SetOriginalFov(float value) { _originalFov = value; }
    float GetFovIncrease() const { return _fovIncrease; }
    void SetFovIncrease(float value) { _fovIncrease = value; }
    float GetIncreaseSpeed() const { return _increaseSpeed; }
    void SetIncreaseSpeed(float value) { _increaseSpeed = value; }
    float GetDecreaseSpeed() const { return _decreaseSpeed; }
    void SetDecreaseSpeed(float value) { _decreaseSpeed = value; }
    Engine::Camera* GetCamera() const { return _camera; }
    void SetCamera(Engine::Camera* value) { _camera = value; }

private:
    float _originalFov = 60;                         ///< Degrees.
    float _fovIncrease = 5;                          ///< Degrees.
    float _increaseSpeed = 10, _decreaseSpeed = 10;  ///< Rates of easing, per second.

    Engine::Ref<Engine::Camera> _camera;
    float _targetFOV = 0;
    float _currentSpeed = 10;
};

}  // namespace Trivex
