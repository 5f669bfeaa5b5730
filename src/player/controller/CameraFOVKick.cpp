/*
 * Moves the camera's field of view in fixed steps towards a target set by Increase, Decrease or an
 * outside caller. Initialize must come first: it resets the target to the original view and
 * supplies the camera that the other methods use unchecked. CustomIncrease skips the target and
 * writes to the camera directly.
 */
#include "player/controller/CameraFOVKick.h"

#include "player/controller/UMathf.h"

using namespace Engine;

namespace Trivex {
namespace {

constexpr float Tolerance = 0.5f;  // Degrees.

}  // namespace

void CameraFOVKick::Describe(Type<CameraFOVKick>& type) {
    type.Field("originalFov", &CameraFOVKick::_originalFov)
        .Field("fovIncrease", &CameraFOVKick::_fovIncrease)
        .Field("increaseSpeed", &CameraFOVKick::_increaseSpeed)
        .Field("decreaseSpeed", &CameraFOVKick::_decreaseSpeed);
}

void CameraFOVKick::Initialize(Camera* camera) {
    if (!camera) {
        throw std::logic_error(
            fmt::format("Instance - [{0}], Field - [{1} is empty]\nMessage: Please fill {1} paramerter!",
                        "CameraFOVKick", "FP Camera"));
    }
    _camera = camera;
    _targetFOV = _originalFov;
}

void CameraFOVKick::FixedStep() {
    const float fieldOfView = _camera->FieldOfView();
    // Each step covers only a share of the gap, so easing ends within half a degree: for a target
    // of 65, at 64.6.
    if (UMathf::Approximately(fieldOfView, _targetFOV, Tolerance)) return;

    _camera->SetFieldOfView(Math::SmoothStep(fieldOfView, _targetFOV, _currentSpeed * Time::FixedDelta));
}

void CameraFOVKick::Increase() {
    // Calls add up: from 60 with an increase of 5, two calls without Decrease between them aim at
    // 70.
    _targetFOV += _fovIncrease;
    _currentSpeed = _increaseSpeed;
}

void CameraFOVKick::Decrease() {
    _targetFOV = _originalFov;
    _currentSpeed = _decreaseSpeed;
}

Sequence CameraFOVKick::CustomIncrease(float fovIncrease, Curve increaseCurve, float timeToIncrease) {
    float time = std::abs((_camera->FieldOfView() - _originalFov) / fovIncrease);
    while (time < timeToIncrease) {
        _camera->SetFieldOfView(_originalFov + increaseCurve.Evaluate(time / timeToIncrease) * fovIncrease);
        time += Time::Delta();
        co_await EndOfFrame();
    }
}

}  // namespace Trivex
