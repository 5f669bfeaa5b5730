#pragma once

#include "engine/scene/Object.h"

namespace Trivex {

/// Turns the player's body left and right, and the camera up and down, by the look axes.
class FPCameraLook {
public:
    static void Describe(Engine::Type<FPCameraLook>& type);

    void Initialize(Engine::Object& player, Engine::Object& camera);
    /// Consumes this frame's look input.
    void RotationHandler();

    /// The yaw of this rotation is added once, in a frame in which the player does not look around.
    void SetTargetRot(const Engine::Quat& rotation) { _targetRot = rotation; }
    void SetTarget(Engine::Object* target) { _lookat = target; }

    void SetCursorLock(bool locked);
    bool CursorIsLocked() const { return _lockCursor; }
    /// Captures the mouse, if the cursor is to be locked and the match is playing, and otherwise frees it.
    void UpdateCursorLock() const;

    Engine::Object* GetPlayer() const { return _player; }
    Engine::Object* GetCamera() const { return _camera; }
    const Engine::Quat& GetPlayerTargetRot() const { return _playerTargetRot; }
    void SetPlayerTargetRot(const Engine::Quat& value) { _playerTargetRot = value; }
    const Engine::Quat& GetCameraTargetRot() const { return _cameraTargetRot; }
    void SetCameraTargetRot(const Engine::Quat& value) { _cameraTargetRot = value; }

    float GetSensitivityByX() const { return _xSensitivity; }
    void SetSensitivityByX(float value) { _xSensitivity = value; }
    float GetSensitivityByY() const { return _ySensitivity; }
    void SetSensitivityByY(float value) { _ySensitivity = value; }
    float GetMinimumAngleByX() const { return _minimumX; }
    void SetMinimumAngleByX(float value) { _minimumX = value; }
    float GetMaximumAngleByX() const { return _maximumX; }
    void SetMaximumAngleByX(float value) { _maximumX = value; }
    float GetMinimumAngleByY() const { return _minimumY; }
    void SetMinimumAngleByY(float value) { _minimumY = value; }
    float GetMaximumAngleByY() const { return _maximumY; }
    void SetMaximumAngleByY(float value) { _maximumY = value; }
    float GetSmoothTime() const { return _smoothTime; }
    void SetSmoothTime(float value) { _smoothTime = value; }
    bool GetSmooth() const { return _smooth; }
    void SetSmooth(bool value) { _smooth = value; }
    bool VerticalRotationClamped() const { return _clampVerticalRotation; }
    void ClampVerticalRotation(bool value) { _clampVerticalRotation = value; }
    bool HorizontalRotationClamped() const { return _clampHorizontalRotation; }
    void ClampHorizontalRotation(bool value) { _clampHorizontalRotation = value; }

private:
    void Steer();
    Engine::Quat ClampRotation(const Engine::Quat& rotation) const;

    float _xSensitivity = 2, _ySensitivity = 2;  ///< Degrees for each unit of input.
    float _minimumX = -90, _maximumX = 90;       ///< Degrees of pitch.
    float _minimumY = -90, _maximumY = 90;       ///< Degrees of the camera's own yaw.
    float _smoothTime = 15;                      ///< The rate at which the view and the head bob follow, per second.
    bool _clampVerticalRotation = true;
    bool _clampHorizontalRotation = false;
    bool _smooth = false;
    bool _lockCursor = true;

    Engine::Ref<Engine::Object> _player, _camera, _lookat;
    Engine::Quat _playerTargetRot, _cameraTargetRot;
    Engine::Quat _targetRot;
};

}  // namespace Trivex
