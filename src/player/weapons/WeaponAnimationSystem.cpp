/*
 * Drives a weapon's animator and moves its model for aiming, sway and kick. Each frame the
 * controller's pace goes into the Speed parameter, Aim works out a position, and the sway methods
 * then pose the model. Attacks and reloads come in through setters that write animator parameters,
 * and GetActiveState combines those with input and the controller to name one state. A separate
 * sequence follows the current clip while the component is enabled, and plays its timed sounds and
 * shakes.
 */
#include "player/weapons/WeaponAnimationSystem.h"

#include "match/modes/GameManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleController.h"
#include "framework/audio/AudioSourceExtension.h"
#include "match/hud/CanvasCrosshair.h"
#include "player/controller/FPController.h"
#include "player/controller/PlayerOrder.h"
#include "player/controller/ShakeCamera.h"
#include "player/controller/UInput.h"
#include "player/weapons/AnimationEventProperties.h"

using namespace Engine;

namespace Trivex {
namespace {

constexpr ParameterName Speed = "Speed", Fire = "Fire", Sight = "Sight", Reload = "Reload", TakeOut = "TakeOut";

// ShowSpeed writes these to Speed and GetActiveState uses them as thresholds, so both must keep to
// the same scale.
constexpr float WalkSpeed = 1, RunSpeed = 2, SprintSpeed = 3;
constexpr float SpeedDampTime = 0.1f, HaltDampTime = 0.3f;
constexpr float LeastKick = 0.75f, MostKick = 1.5f, KickScale = 1.5f, KickSmoothTime = 0.075f;

using EventProperty = AnimationEventProperty::EventProperty;

// The first entry with the clip's name wins, and a clip without one gives an empty span. The span
// views the entry's own list and copies nothing.
std::span<const EventProperty> EventsOf(const AnimationEventProperties& asset, std::string_view clipName) {
    for (const AnimationEventProperty& entry : asset.GetProperties()) {
        if (entry.animationName == clipName) return entry.eventProperties;
    }
    return {};
}

void ShowCrosshairView(bool show) {
    if (CanvasCrosshair* view = CanvasCrosshair::Instance()) view->ShowOrHide(show);
}

}  // namespace

REGISTER_TYPE(WeaponAnimationSystem);

void WeaponAnimationSystem::Describe(Type<WeaponAnimationSystem>& type) {
    type.Order(PlayerOrder::WeaponSway)
        .Field("player", &WeaponAnimationSystem::_player)
        .Field("takeTime", &WeaponAnimationSystem::_takeTime)
        .Field("putAwayTime", &WeaponAnimationSystem::_putAwayTime)
        .Field("positionSensitivity", &WeaponAnimationSystem::_positionSensitivity)
        .Field("maxPositionSensitivity", &WeaponAnimationSystem::_maxPositionSensitivity)
        .Field("smoothPosition", &WeaponAnimationSystem::_smoothPosition)
        .Field("smoothRotation", &WeaponAnimationSystem::_smoothRotation)
        .Field("rotationSensitivity", &WeaponAnimationSystem::_rotationSensitivity)
        .Field("originalYAxis", &WeaponAnimationSystem::_originalYAxis)
        .Field("maxYPosJump", &WeaponAnimationSystem::_maxYPosJump)
        .Field("smoothJump", &WeaponAnimationSystem::_smoothJump)
        .Field("smoothLand", &WeaponAnimationSystem::_smoothLand)
        .Field("useRotationSway", &WeaponAnimationSystem::_useRotationSway)
        .Field("useJumpSway", &WeaponAnimationSystem::_useJumpSway)
        .Field("canAim", &WeaponAnimationSystem::_canAim)
        .Field("aimPosition", &WeaponAnimationSystem::_aimPosition)
        .Field("aimFOV", &WeaponAnimationSystem::_aimFOV)
        .Field("aimSmooth", &WeaponAnimationSystem::_aimSmooth)
        .Field("animationEventProperties", &WeaponAnimationSystem::_animationEventProperties)
        .Readout("isScoping", &WeaponAnimationSystem::_isScoping);
}

void WeaponAnimationSystem::OnCreate() {
    _controller = _player ? _player->Find<IPlayerController>() : FindInParents<IPlayerController>();
    _animator = Find<Animator>();
    _audioSource = Find<AudioSource>();
    // The rest position, to which Aim returns the model when it is not aiming.
    _originalPostion = _currentPosition = Owner().LocalPosition();
    if (!_controller) {
        Log::Error("Trivex Runtime Error: Weapon[{0}], Component[{1}]\nField [1. Controller] is empty!", Owner().Name(),
                   "Trivex.Runtime.WeaponAnimationSystem");
    }
}

void WeaponAnimationSystem::OnEnable() {
    if (!_animationEventProperties) return;

    _animationEventsProcessing = Start(AnimationEventsProcessing());
    if (GameManager::IsVaild()) {
        Listen(GameManager::Instance()->OnGameStateChanged, [this](GameState state) {
            if (state == GameState::COMPLETED) OnGameCompleted();
        });
    }
}

void WeaponAnimationSystem::OnDisable() {
    // The next weapon may be one that never touches the view.
    if (_isScoping && _controller) {
        _controller->GetFovKickSystem().Decrease();
        ShowCrosshairView(true);
    }
    if (!_animationEventProperties) return;

    _animationEventsProcessing.Stop();
    // Makes the next press of SIGHT raise the sight again instead of lowering it.
    _isScoping = false;
}

void WeaponAnimationSystem::OnFrame() {
    // ShowSpeed and Aim use the controller unchecked and rely on this. Aim goes before
    // JumpSwayProcessing, which puts the position worked out there on the model.
    if (!_controller) return;

    ShowSpeed();
    if (_canAim) Aim();
    if (_useRotationSway) RotationSwayProcessing(Owner());
    if (_useJumpSway) JumpSwayProcessing(Owner());
}

// Takes both parameters back to -1, so that no attack or reload stays set after the match.
void WeaponAnimationSystem::OnGameCompleted() {
    SetAttack(AttackState::None);
    SetReload(ReloadState::None);
}

void WeaponAnimationSystem::SetSpeed(int state) {
    _animator->SetInt(Speed, state);
}

void WeaponAnimationSystem::SetAttack(int state) {
    _animator->SetInt(Fire, state);
    if (state == AttackState::Normal) Kick();
}

void WeaponAnimationSystem::SetReload(int state) {
    _animator->SetInt(Reload, state);
}

void WeaponAnimationSystem::SetSight(bool state) {
    _animator->SetBool(Sight, state);
}

void WeaponAnimationSystem::PutAway() {
    _animator->SetTrigger(TakeOut);
}

// The first match wins: a shot fired in mid-air counts as Attack, and holding SIGHT outranks both.
// Sight follows the held button here, not the toggle in _isScoping.
WeaponActionState WeaponAnimationSystem::GetActiveState() const {
    using enum WeaponActionState;
    if (!_animator) return Idle;
    if (UInput::GetButton(INC::SIGHT)) return WeaponActionState::Sight;
    if (_animator->GetInt(Fire) == AttackState::Normal) return Attack;
    if (IsAirborne()) return InAir;
    if (_controller && _controller->GetCrouchSystem().IsCrouch()) return Crouch;

    // Speed is damped and passes through values between the paces: 0.4 gives Walk, 1.4 gives Run,
    // and exactly 2 is still Run.
    const float speed = _animator->GetFloat(Speed);
    return speed > RunSpeed ? Sprint : speed > WalkSpeed ? Run : speed > 0 ? Walk : Idle;
}

Animator* WeaponAnimationSystem::GetAnimator() const {
    return _animator;
}

Crosshair* WeaponAnimationSystem::Crosshair() {
    // Looked up on first use and kept; a failed search is repeated at the next call. The type
    // needs its namespace because this method hides its name.
    if (!_crosshair) _crosshair = Find<Trivex::Crosshair>();
    return _crosshair;
}

CapsuleController* WeaponAnimationSystem::GetCharacterController() const {
    return _controller ? _controller->GetCharacterController() : nullptr;
}

bool WeaponAnimationSystem::IsAirborne() const {
    const CapsuleController* capsule = GetCharacterController();
    return capsule && !capsule->IsGrounded();
}

void WeaponAnimationSystem::ShowSpeed() {
    const float pace = _controller->IsSprinting() ? SprintSpeed
                       : _controller->IsRunning() ? RunSpeed
                       : _controller->IsWalking() ? WalkSpeed
                                                  : 0;
    if (pace > 0) return _animator->SetFloat(Speed, pace, SpeedDampTime, Time::Delta());
    // With no pace to show, Speed is left alone while JUMP is held and in the frame of an ATTACK
    // press.
    if (UInput::GetButtonDown(INC::ATTACK) || UInput::GetButton(INC::JUMP)) return;

    // Below 2 the halt is immediate, and from 2 up it is eased. A sprint at 3 thus glides down
    // until it is under 2, and the next halting frame sets 0.
    if (_animator->GetFloat(Speed) < RunSpeed) return _animator->SetFloat(Speed, 0);
    _animator->SetFloat(Speed, 0, HaltDampTime, Time::Delta());
}

void WeaponAnimationSystem::Aim() {
    if (UInput::GetButtonDown(INC::SIGHT)) {
        _isScoping = !_isScoping;
        SetSight(_isScoping);
        ShowCrosshairView(!_isScoping);
    }

    const float step = Time::Delta() * _aimSmooth;
    // A reload lowers the weapon but leaves _isScoping set, so the aim comes back by itself
    // afterwards. Each step covers a share of the way left: with _aimSmooth at 8 and a frame of
    // 0.02 s, that is 0.16 of it.
    if (_isScoping && !_controller->IsReloading()) {
        _controller->GetFovKickSystem().SetTargetFOV(_aimFOV);
        _currentPosition = Math::Lerp(Owner().LocalPosition(), _aimPosition, step);
    } else {
        _currentPosition = Math::Lerp(_currentPosition, _originalPostion, step);
        _controller->GetFovKickSystem().Decrease();
    }
}

void WeaponAnimationSystem::Kick() {
    const bool left = Random::Value() < 0.5f;
    // The two ranges leave out the middle, so the target is never close to zero: it lies 1.125 to
    // 2.25 degrees to either side.
    const float target = KickScale * (left ? Random::Range(-MostKick, -LeastKick) : Random::Range(LeastKick, MostKick));
    float velocity = 0;
    // A single step from rest with no velocity kept, so a part of the target is added, and more of
    // it in a longer frame.
    const float roll = Math::SmoothDamp(0.0f, target, velocity, KickSmoothTime, Time::Delta());
    Owner().SetLocalEulerAngles(Owner().LocalEulerAngles() + Vec3(0, 0, roll));
}

void WeaponAnimationSystem::RotationSwayProcessing(Object& model) const {
    const Vec2 look{UInput::GetAxis("Mouse X"), UInput::GetAxis("Mouse Y")};
    // The model lags behind the look, up to the limit on each axis: a look of 2 at a sensitivity
    // of 0.05 gives -0.1, which a limit of 0.06 holds at -0.06.
    const Vec2 lag = glm::clamp(-look * _positionSensitivity, -_maxPositionSensitivity, _maxPositionSensitivity);
    const Vec3 position = model.LocalPosition();
    const Quat rotation = model.LocalRotation();
    const Vec2 tilt = look * _rotationSensitivity;
    const Quat target = Math::Euler(tilt.y + rotation.x, _originalYAxis, tilt.x + rotation.z);
    model.SetLocalPose(Math::Lerp(position, position + Vec3(lag, 0), Time::Delta() * _smoothPosition),
                       Math::Slerp(rotation, target, Time::Delta() * _smoothRotation));
}

void WeaponAnimationSystem::JumpSwayProcessing(Object& model) const {
    const float lift = IsAirborne() ? Math::Lerp(0, _maxYPosJump, _smoothJump * Time::Delta()) : 0;
    // This is where Aim's result reaches the model; on the ground it is used with no lift.
    model.SetLocalPosition(_currentPosition + Axis::Up * lift);
}

Sequence WeaponAnimationSystem::AnimationEventsProcessing() {
    const Clip* clip = nullptr;
    std::string clipName = AnimationEventProperty::Empty.animationName;
    double startTime = 0;
    std::size_t cursor = 0;

    // The wait stands in the loop's step, so each continue below still lets a frame pass instead
    // of spinning.
    for (; _animationEventProperties; co_await NextFrame()) {
        if (const Clip* current = _animator->CurrentClip(); current && current != clip) {
            clip = current;
            // Another clip object with the same name keeps the running time and cursor; a new name
            // starts both afresh.
            if (std::exchange(clipName, clip->AssetName()) != clip->AssetName()) {
                startTime = Time::Now();
                cursor = 0;
            }
        }
        if (!clip) continue;

        const double elapsed = Time::Now() - startTime;
        if (clip->Length() <= elapsed) {
            // The cursor stays, so a clip that repeats has its events only once.
            startTime = Time::Now();
            continue;
        }

        const std::span<const EventProperty> events = EventsOf(*_animationEventProperties, clipName);
        // Relies on events sorted by time, since it stops at the first that is not due. With
        // events at 0.1, 0.2 and 0.5 and 0.25 s elapsed, the first two have played and the cursor
        // rests at 2, even if one long frame covered both.
        for (; cursor < events.size() && events[cursor].animationTime <= elapsed; ++cursor) {
            const EventProperty& event = events[cursor];
            AudioSourceExtension::PlayOneShotExt(_audioSource, event.soundEffect);
            if (event.shakeProperties.target != ShakeProperties::Target::None)
                ShakeCamera::Shake(event.shakeProperties);
        }
    }
}

}  // namespace Trivex
