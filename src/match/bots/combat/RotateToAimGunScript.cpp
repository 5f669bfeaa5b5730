/*
 * Bends the spine after the animation has posed it, so that the gun bears on the target. Each late
 * frame first poses the spine fully on target, reads that pose back as the goal, and then writes a
 * blend between last frame's result and the goal. When aiming stops, the same blend leads back to
 * the animated pose, after which the spine is left alone.
 */
#include "match/bots/combat/RotateToAimGunScript.h"

#include "match/bots/BotOrder.h"
#include "match/bots/brain/ControllerScript.h"

using namespace Engine;

namespace Ostrel {
namespace {

// Maps angles to the range around zero, so 350 degrees becomes -10 and can be compared with a
// limit or squared.
Vec3 Signed(Vec3 degrees) {
    return {Math::DeltaAngle(0, degrees.x), Math::DeltaAngle(0, degrees.y), Math::DeltaAngle(0, degrees.z)};
}

}  // namespace

REGISTER_TYPE(RotateToAimGunScript);

void RotateToAimGunScript::Describe(Type<RotateToAimGunScript>& type) {
    type.Order(BotOrder::SpineAim)
        .Field("spineBone", &RotateToAimGunScript::_spineBone)
        .Field("bulletSpawnTransform", &RotateToAimGunScript::_bulletSpawnTransform)
        .Field("maximumRotationAngles", &RotateToAimGunScript::_maximumRotationAngles)
        .Field("rotationSpeed", &RotateToAimGunScript::_rotationSpeed)
        .Field("minDistToAim", &RotateToAimGunScript::_minDistToAim)
        .Field("useHighQualityAiming", &RotateToAimGunScript::_useHighQualityAiming)
        .Field("maxIterations", &RotateToAimGunScript::_maxIterations)
        .Field("minAngle", &RotateToAimGunScript::_minAngle);
}

void RotateToAimGunScript::OnCreate() {
    constexpr float PerformanceMinDistance = 10;
    // Performance mode overrides the configured distance.
    if (ControllerScript::pMode) _minDistToAim = PerformanceMinDistance;
    if (!_spineBone) SetEnabled(false);
}

void RotateToAimGunScript::OnLateFrame() {
    constexpr float SettledAngle = 3;
    // CanAim reads the spine without testing it, so this must come first.
    if (!_spineBone) return;

    const bool aims = CanAim();
    if (!aims && !_spineRotationLastFrame) return;

    const Quat last = _spineRotationLastFrame.value_or(_spineBone->Rotation());
    if (aims) _useHighQualityAiming && !ControllerScript::pMode ? AimPrecisely() : AimSimply();

    const Quat wanted = _spineBone->Rotation();
    // The share covered grows with frame time: at speed 5 and a frame of 0.02 s it is a tenth of
    // the remaining turn, or a fifth when returning to the animation.
    _spineRotationLastFrame = Math::Slerp(last, wanted, Time::Delta() * _rotationSpeed * (aims ? 1 : 2));
    _spineBone->SetRotation(*_spineRotationLastFrame);
    if (!aims && Math::Angle(*_spineRotationLastFrame, wanted) < SettledAngle) _spineRotationLastFrame.reset();
}

bool RotateToAimGunScript::CanAim() const {
    // The cheap tests come before the line check, and they also guard the pointers that the aiming
    // methods use untested.
    if (!_isEnabled || stopForCover || !_targetTransform || !_bulletSpawnTransform) return false;

    const Vec3 target = _targetTransform->Position();
    return Math::Distance(_spineBone->Position(), target) > _minDistToAim &&
           IsClear(_bulletSpawnTransform->Position(), target);
}

void RotateToAimGunScript::TurnMuzzleTowardsTarget(Vec3 origin) {
    const Quat turn = Math::FromToRotation(_bulletSpawnTransform->Forward(), _targetTransform->Position() - origin);
    // The turn is in world space, hence its place on the left of the product.
    _spineBone->SetRotation(turn * _spineBone->Rotation());
}

void RotateToAimGunScript::AimSimply() {
    TurnMuzzleTowardsTarget(_bulletSpawnTransform->Position());
    Vec3 angles = Signed(_spineBone->LocalEulerAngles());
    for (int axis = 0; axis < 3; ++axis) {
        // Zeroed, not clamped: with a limit of 90, an angle of 100 becomes 0.
        if (std::abs(angles[axis]) > _maximumRotationAngles[axis]) angles[axis] = 0;
    }
    _spineBone->SetLocalEulerAngles(angles);
}

void RotateToAimGunScript::AimPrecisely() {
    for (int pass = 0; pass < std::max(_maxIterations, 1); ++pass) {
        const Vec3 muzzle = _bulletSpawnTransform->Position(), barrel = _bulletSpawnTransform->Forward();
        const float approach = Math::Dot(barrel, _spineBone->Forward());
        // With the barrel almost square to the spine's forward axis the division would explode, so
        // the muzzle itself serves as origin.
        const float toSpine = std::abs(approach) < 1e-4f
                                  ? 0
                                  : Math::Dot(muzzle - _spineBone->Position(), _spineBone->Forward()) / approach;

        const Quat before = _spineBone->Rotation();
        TurnMuzzleTowardsTarget(muzzle + barrel * std::max(toSpine, 0.0f));
        // Measures the turn this pass made. With a limit of 5, turns of 2 and 1 degrees stop the
        // loop (4 + 1), while 3 degrees on one axis (9) allow another pass.
        if (Math::SqrLength(Signed(Math::EulerAngles(_spineBone->Rotation() * Math::Inverse(before)))) <= _minAngle)
            return;
    }
}

}  // namespace Ostrel
