#pragma once

#include "engine/scene/Component.h"
#include "player/weapons/IWeaponAnimator.h"

namespace Engine {
class AudioSource;
class CapsuleController;
}  // namespace Engine

namespace Trivex {

class AnimationEventProperties;
class Crosshair;
class IPlayerController;

/// Moves the model of a carried weapon: feeds its animator, kicks and sways it, brings it up to the eye, and plays the
/// sounds and shakes that go with its clips.
class WeaponAnimationSystem : public Engine::Component, public IWeaponAnimator {
public:
    static void Describe(Engine::Type<WeaponAnimationSystem>& type);

    void SetSpeed(int state) override;
    void SetAttack(int state) override;
    void SetReload(int state) override;
    void SetSight(bool state) override;
    void PutAway() override;
    WeaponActionState GetActiveState() const override;
    Engine::Animator* GetAnimator() const override;

    /// Ends the attack and the reload that it shows.
    void OnGameCompleted();
    Trivex::Crosshair* Crosshair();

    float GetTakeTime() const override { return _takeTime; }
    void SetTakeTime(float value) { _takeTime = value; }
    float GetPutAwayTime() const override { return _putAwayTime; }
    void SetPutAwayTime(float value) { _putAwayTime = value; }
    bool UseRotationSway() const { return _useRotationSway; }
    void RotationSwayActive(bool value) { _useRotationSway = value; }
    bool UseJumpSway() const { return _useJumpSway; }
    void JumpSwayActive(bool value) { _useJumpSway = value; }
    bool UseAim() const { return _canAim; }
    void AimActive(bool value) { _canAim = value; }
    float GetPositionSensitivity() const { return _positionSensitivity; }
    void SetPositionSensitivity(float value) { _positionSensitivity = value; }
    float GetMaxPositionSensitivity() const { return _maxPositionSensitivity; }
    void SetMaxPositionSensitivity(float value) { _maxPositionSensitivity = value; }
    float GetSmoothPosition() const { return _smoothPosition; }
    void SetSmoothPosition(float value) { _smoothPosition = value; }
    float GetSmoothRotation() const { return _smoothRotation; }
    void SetSmoothRotation(float value) { _smoothRotation = value; }
    float GetRotationSensitivity() const { return _rotationSensitivity; }
    void SetRotationSensitivity(float value) { _rotationSensitivity = value; }
    float GetOriginalYAxis() const { return _originalYAxis; }
    void SetOriginalYAxis(float value) { _originalYAxis = value; }
    float GetMaxYPosJump() const { return _maxYPosJump; }
    void SetMaxYPosJump(float value) { _maxYPosJump = value; }
    float GetSmoothJump() const { return _smoothJump; }
    void SetSmoothJump(float value) { _smoothJump = value; }
    float GetSmoothLand() const { return _smoothLand; }
    void SetSmoothLand(float value) { _smoothLand = value; }
    Engine::Vec3 GetAimPosition() const { return _aimPosition; }
    void SetAimPosition(Engine::Vec3 value) { _aimPosition = value; }
    float GetAimFOV() const { return _aimFOV; }
    void SetAimFOV(float value) { _aimFOV = value; }
    float GetAimSmooth() const { return _aimSmooth; }
    void SetAimSmooth(float value) { _aimSmooth = value; }
    Engine::Object* GetPlayer() const { return _player; }
    void SetPlayer(Engine::Object* value) { _player = value; }
    Engine::Ref<AnimationEventProperties> GetAnimationEventProperties() const { return _animationEventProperties; }
    void SetAnimationEventProperties(Engine::Ref<AnimationEventProperties> value) { _animationEventProperties = value; }
    Engine::Vec3 GetOriginalPostion() const { return _originalPostion; }
    IPlayerController* GetControllerCallbacks() const { return _controller; }
    Engine::CapsuleController* GetCharacterController() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    bool IsAirborne() const;
    void ShowSpeed();
    void Aim();
    void Kick();
    void RotationSwayProcessing(Engine::Object& model) const;
    void JumpSwayProcessing(Engine::Object& model) const;
    Engine::Sequence AnimationEventsProcessing();

    Engine::Ref<Engine::Object> _player;    ///< Unset, it is the player that the weapon is under.
    float _takeTime = 0, _putAwayTime = 0;  ///< Seconds.

    // Each "smooth" is a rate: the share of the way left that a second's worth of frames would cover.
    bool _useRotationSway = false;
    float _positionSensitivity = 0.02f, _maxPositionSensitivity = 0.03f;  ///< Metres.
    float _rotationSensitivity = 2;                                       ///< Degrees for each unit of look input.
    float _smoothPosition = 3, _smoothRotation = 2;
    float _originalYAxis = 0;  ///< Degrees.

    bool _useJumpSway = false;  ///< Without it, aiming does not move the model either.
    float _maxYPosJump = 0;
    float _smoothJump = 0, _smoothLand = 0;

    bool _canAim = true;
    Engine::Vec3 _aimPosition{0};
    float _aimFOV = 40;  ///< Degrees.
    float _aimSmooth = 0;

    Engine::Ref<AnimationEventProperties> _animationEventProperties;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<IPlayerController> _controller;
    Engine::Ref<Trivex::Crosshair> _crosshair;
    Engine::Vec3 _originalPostion{0};  ///< At the hip.
    Engine::Vec3 _currentPosition{0};  ///< Between there and the eye.
    Engine::SequenceHandle _animationEventsProcessing;
    bool _isScoping = false;
};

}  // namespace Trivex
