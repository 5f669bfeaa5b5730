/*
 * Holds one weapon's spread, angle, colours and hit marker alpha, and sends them to the scene's
 * view on each overlay pass. Between passes sequences change them: FollowWeaponState polls the
 * weapon's state and starts a ChangeSpread for it, while Rotate moves the angle. OnEnable sends
 * the preset and starts the sequences that the mode and the rotation flag ask for. OnDisable stops
 * them but leaves both settings, so the next enable takes them up again.
 */
#include "player/weapons/Crosshair.h"

#include "engine/render/Texture.h"
#include "match/hud/CanvasCrosshair.h"
#include "player/controller/UMathf.h"
#include "player/weapons/IWeaponAnimator.h"

using namespace Engine;

namespace Trivex {
namespace {

constexpr double GoalHoldTime = 0.3;
constexpr float AlphaTolerance = 0.001f, SpreadTolerance = 0.01f;
constexpr float FullTurn = 360;

}  // namespace

REGISTER_TYPE(Crosshair);

void Crosshair::AnimationState::Describe(Type<AnimationState>& type) {
    type.Field("state", &AnimationState::state)
        .Field("spread", &AnimationState::spread)
        .Field("smooth", &AnimationState::smooth);
}

void Crosshair::Describe(Type<Crosshair>& type) {
    type.Readout("tracked", &Crosshair::_tracked)
        .Readout("goalInRange", &Crosshair::GoalInRange)
        .Field("mode", &Crosshair::_mode)
        .Field("animationStates", &Crosshair::_animationStates)
        .Field("preset", &Crosshair::_preset)
        .Field("crosshairColor", &Crosshair::_crosshairColor)
        .Field("crosshairTrackedColor", &Crosshair::_crosshairTrackedColor)
        .Field("spread", &Crosshair::_spread)
        .Field("angle", &Crosshair::_angle)
        .Field("rotationSide", &Crosshair::_rotationSide)
        .Field("rotationSpeed", &Crosshair::_rotationSpeed)
        .Field("rotationAnimation", &Crosshair::_rotationAnimation)
        .Field("hitEffectColor", &Crosshair::_hitEffectColor)
        .Field("hitEffectHideSpeed", &Crosshair::_hitEffectHideSpeed)
        .Field("verticalTexture", &Crosshair::_verticalTexture)
        .Field("horizontalTexture", &Crosshair::_horizontalTexture)
        .Field("dotTexture", &Crosshair::_dotTexture)
        .Field("hitEffectTexture", &Crosshair::_hitEffectTexture)
        .Field("height", &Crosshair::_height)
        .Field("width", &Crosshair::_width)
        .Field("hitEffectHeight", &Crosshair::_hitEffectHeight)
        .Field("hitEffectWidth", &Crosshair::_hitEffectWidth)
        .Field("hitEffectSpread", &Crosshair::_hitEffectSpread)
        .Field("hitEffectSpace", &Crosshair::_hitEffectSpace)
        .Field("hitEffecntAngle", &Crosshair::_hitEffecntAngle)
        .Field("hitEffectRecoveSpeed", &Crosshair::_hitEffectRecoveSpeed)
        .Field("showCrosshair", &Crosshair::_showCrosshair)
        .Field("hideWhileSight", &Crosshair::_hideWhileSight)
        .Field("hitEffectIsActive", &Crosshair::_hitEffectIsActive);
}

bool Crosshair::GoalInRange() const {
    // The comparison is strict: with a target in range since 12.0 seconds, this turns true just
    // after 12.3.
    return _timeWhenGoalInRange && *_timeWhenGoalInRange + GoalHoldTime < Time::Real();
}

void Crosshair::SetGoalInRange(bool inRange) {
    // Repeated reports keep the first time. The aim assist reports every 0.2 seconds by default,
    // so restarting the time at each report would never let the 0.3 seconds run out.
    if (inRange == _timeWhenGoalInRange.has_value()) return;
    _timeWhenGoalInRange = inRange ? std::optional(Time::Real()) : std::nullopt;
}

void Crosshair::SetPreset(Preset preset) {
    // The new value is stored before ShowPreset reads it, and setting the same preset again sends
    // nothing.
    if (std::exchange(_preset, preset) != preset) ShowPreset();
}

void Crosshair::StartDynamicMode() {
    // A second sequence would start spread changes of its own beside the first.
    if (_dynamicSpread.IsRunning()) return;

    // This comes before the start, as FollowWeaponState runs only while the mode is Dynamic.
    _mode = Mode::Dynamic;
    _dynamicSpread = Start(FollowWeaponState());
}

void Crosshair::StopDynamicMode() {
    if (!_dynamicSpread.IsRunning()) return;

    _mode = Mode::Static;
    _dynamicSpread.Stop();
}

void Crosshair::StartRotationAnimation() {
    if (_rotation.IsRunning()) return;

    _rotationAnimation = true;
    _rotation = Start(Rotate());
}

void Crosshair::StopRotationAnimation(float resetAngle) {
    // With no rotation running, the reset angle is ignored and the angle stays.
    if (!_rotation.IsRunning()) return;

    _rotationAnimation = false;
    _angle = resetAngle;
    _rotation.Stop();
}

void Crosshair::OnEnable() {
    // The view belongs to the scene, not to this weapon, so it may still show another preset.
    ShowPreset();
    if (_mode == Mode::Dynamic) StartDynamicMode();
    if (_rotationAnimation) StartRotationAnimation();
}

void Crosshair::OnDisable() {
    StopAllSequences();
    // With no weapon in hand, nothing else would fade the marker.
    if (CanvasCrosshair::IsVaild()) CanvasCrosshair::Instance()->SetHitmarker(0);
}

void Crosshair::OnOverlay() {
    // A reference, so that the fade below changes the stored colour that PlayHitEffect sets back
    // to full alpha.
    float& hitAlpha = _hitEffectColor.a;
    // At 60 frames a second the default speed of 7.5 gives a factor of 0.125. Within 0.001 of zero
    // the fade stops.
    if (!UMathf::Approximately(hitAlpha, 0, AlphaTolerance))
        hitAlpha = Math::SmoothStep(hitAlpha, 0, _hitEffectHideSpeed * Time::Delta());

    if (CanvasCrosshair* view = CanvasCrosshair::Instance())
        view->SetCrosshair(_spread, _angle, _tracked ? _crosshairTrackedColor : _crosshairColor, hitAlpha);
}

void Crosshair::ShowPreset() const {
    if (CanvasCrosshair* view = CanvasCrosshair::Instance()) view->SetPreset(_preset);
}

Sequence Crosshair::FollowWeaponState() {
    // The animator is looked up once, at the end of the frame. If there is none, the sequence ends
    // and the spread stays as it is.
    co_await EndOfFrame();
    const Ref<IWeaponAnimator> animator = Find<IWeaponAnimator>();
    // Because Idle counts as applied, a weapon that starts out idle keeps its stored spread until
    // it enters another state that has a row.
    WeaponActionState applied = WeaponActionState::Idle;
    while (animator && _mode == Mode::Dynamic) {
        // The first row for a state wins. A state without a row leaves the last spread in force.
        const auto row = std::ranges::find(_animationStates, animator->GetActiveState(), &AnimationState::state);
        if (row != _animationStates.end() && row->state != applied) {
            applied = row->state;
            // The old change must stop first, or two would pull the spread towards different
            // targets.
            _spreadChange.Stop();
            _spreadChange = Start(ChangeSpread(row->spread, row->smooth));
        }
        co_await NextFrame();
    }
}

Sequence Crosshair::ChangeSpread(float target, float smooth) {
    while (true) {
        // Each step starts from the current spread, so the steps shrink: from 60 to 80 with a
        // smooth of 0.5 it goes 70, 75, 77.5. The tolerance ends this just short of the target.
        _spread = Math::SmoothStep(_spread, target, smooth);
        if (UMathf::Approximately(_spread, target, SpreadTolerance)) co_return;
        co_await NextFrame();
    }
}

Sequence Crosshair::Rotate() {
    while (true) {
        _angle += Time::Delta() * (_rotationSide == RotationSide::Right ? _rotationSpeed : -_rotationSpeed);
        // Both angles look the same, so the jump from 360 to -360 cannot be seen.
        if (_angle >= FullTurn) _angle = -FullTurn;
        co_await NextFrame();
    }
}

}  // namespace Trivex
