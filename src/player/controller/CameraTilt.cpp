#include "player/controller/CameraTilt.h"

#include "engine/core/Time.h"
#include "player/controller/FPCameraLook.h"
#include "player/controller/UInput.h"

using namespace Engine;

namespace Trivex {
namespace {

constexpr float NominalFrame = 1.0f / 60;  // Seconds.

/// The share of the way that is covered in this frame. A smooth step grows with the square of the time that it is
/// given, so it is taken at one frame rate and carried over to the real one.
float EasedShare(float rate) {
    return 1 - std::pow(1 - Math::SmoothStep(0, 1, rate * NominalFrame), Time::Delta() / NominalFrame);
}

}  // namespace

void CameraTilt::Describe(Type<CameraTilt>& type) {
    type.Field("angle", &CameraTilt::_angle)
        .Field("outputRange", &CameraTilt::_outputRange)
        .Field("rotateSpeed", &CameraTilt::_rotateSpeed)
        .Field("outputSpeed", &CameraTilt::_outputSpeed);
}

void CameraTilt::Initialize(Object& camera) {
    if (_camera == &camera) return;

    _camera = &camera;
    _originalAngle = camera.LocalEulerAngles().x;
    _originalOutput = camera.LocalPosition().x;
}

void CameraTilt::Frame(FPCameraLook& cameraLook) {
    const float side = UInput::GetButton(INC::RIGHT_TILT) ? 1.0f : UInput::GetButton(INC::LEFT_TILT) ? -1.0f : 0.0f;
    _isTilt = side != 0;

    Vec3 position = _camera->LocalPosition();
    position.x = Math::Lerp(position.x, _isTilt ? side * _outputRange : _originalOutput, EasedShare(_outputSpeed));
    if (position != _camera->LocalPosition()) _camera->SetLocalPosition(position);

    const Quat rotation = cameraLook.GetCameraTargetRot();
    const Quat leaning = Math::Euler(Math::EulerAngles(rotation).x, 0, _isTilt ? -side * _angle : -_originalAngle);
    cameraLook.SetCameraTargetRot(Math::Slerp(rotation, leaning, _rotateSpeed * Time::Delta()));
}

}  // namespace Trivex
