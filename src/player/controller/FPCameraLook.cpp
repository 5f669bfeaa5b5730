/*
 * Collects look input into two target rotations, yaw for the player and pitch for the camera, and
 * then brings both objects to them. Initialize takes the starting targets from the objects, so
 * that the first frame causes no jump. Other code may change the targets between frames, and the
 * next RotationHandler clamps the camera's and applies both.
 */
#include "player/controller/FPCameraLook.h"

#include "framework/app/App.h"
#include "match/modes/GameRuntime.h"
#include "player/controller/UInput.h"

using namespace Engine;

namespace Trivex {
namespace {

/// Degrees in one frame. Any more could pass behind the head and be clamped to the opposite limit.
constexpr float MaxPitchStep = 89;

// Zeroes the axis after reading it, so that one motion is not applied again in the next frame.
float ConsumeAxis(std::string_view name) {
    const float motion = UInput::GetAxis(name);
    UInput::SetAxis(name, 0);
    return motion * QMFramework::App::Sensitivity();
}

/// Clamps an angle that is given as the tangent of its half.
float ClampHalfTangent(float tangent, float minDegrees, float maxDegrees) {
    const float degrees = Math::Clamp(2 * Math::RadToDeg * std::atan(tangent), minDegrees, maxDegrees);
    return std::tan(degrees * Math::DegToRad / 2);
}

}  // namespace

void FPCameraLook::Describe(Type<FPCameraLook>& type) {
    type.Field("xSensitivity", &FPCameraLook::_xSensitivity)
        .Field("ySensitivity", &FPCameraLook::_ySensitivity)
        .Field("minimumX", &FPCameraLook::_minimumX)
        .Field("maximumX", &FPCameraLook::_maximumX)
        .Field("minimumY", &FPCameraLook::_minimumY)
        .Field("maximumY", &FPCameraLook::_maximumY)
        .Field("smoothTime", &FPCameraLook::_smoothTime)
        .Field("clampVerticalRotation", &FPCameraLook::_clampVerticalRotation)
        .Field("clampHorizontalRotation", &FPCameraLook::_clampHorizontalRotation)
        .Field("smooth", &FPCameraLook::_smooth)
        .Field("lockCursor", &FPCameraLook::_lockCursor);
}

void FPCameraLook::Initialize(Object& player, Object& camera) {
    _player = &player;
    _camera = &camera;
    _playerTargetRot = player.LocalRotation();
    _cameraTargetRot = camera.LocalRotation();
}

void FPCameraLook::RotationHandler() {
    Steer();
    // The stored target itself is clamped, not just the result, so input past a limit does not
    // pile up and have to be undone.
    if (_clampVerticalRotation || _clampHorizontalRotation) _cameraTargetRot = ClampRotation(_cameraTargetRot);

    const auto follow = [this](Object& object, const Quat& target) {
        const Quat now = object.LocalRotation();
        if (now != target)
            object.SetLocalRotation(_smooth ? Math::Slerp(now, target, _smoothTime * Time::Delta()) : target);
    };
    follow(*_player, _playerTargetRot);
    follow(*_camera, _cameraTargetRot);
}

void FPCameraLook::Steer() {
    const float yaw = ConsumeAxis(INC::CAM_VERTICAL) * _xSensitivity;
    // From a pitch of 90, a step of 89 gives 179, which clamps back to 90. A step of 91 would give
    // 181, which reads as -179 and clamps to -90.
    const float pitch = Math::Clamp(ConsumeAxis(INC::CAM_HORIZONTAL) * _ySensitivity, -MaxPitchStep, MaxPitchStep);
    // Taken out in every frame, so an assist that meets look input is dropped, not kept for later.
    const Quat assist = std::exchange(_targetRot, Quat());

    if (yaw != 0 || pitch != 0) {
        _playerTargetRot = Math::Normalized(_playerTargetRot * Math::Euler(0, yaw, 0));
        _cameraTargetRot = Math::Normalized(_cameraTargetRot * Math::Euler(-pitch, 0, 0));
    } else if (assist != Quat()) {
        _playerTargetRot = Math::Euler(Math::EulerAngles(_playerTargetRot) + Axis::Up * Math::EulerAngles(assist).y);
    }
}

Quat FPCameraLook::ClampRotation(const Quat& rotation) const {
    // A half turn has no finite half tangent, and the division below would fail.
    if (rotation.w == 0) return rotation;

    // Dividing by w turns x into the tangent of half the pitch. At 100 degrees x is tan 50, about
    // 1.19, and a limit of 90 brings it to tan 45, which is 1.
    Quat tangents = rotation / rotation.w;
    if (_clampVerticalRotation) tangents.x = ClampHalfTangent(tangents.x, _minimumX, _maximumX);
    if (_clampHorizontalRotation) tangents.y = ClampHalfTangent(tangents.y, _minimumY, _maximumY);
    return Math::Normalized(tangents);
}

void FPCameraLook::SetCursorLock(bool locked) {
    _lockCursor = locked;
    UpdateCursorLock();
}

void FPCameraLook::UpdateCursorLock() const {
    if (_player) Input::WantMouseCaptured(*_player, _lockCursor && GameRuntime::GamePlaying());
}

}  // namespace Trivex
