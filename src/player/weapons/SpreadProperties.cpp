/*
 * Turns a weapon's fire point by a random amount that depends on the weapon's state, and shakes
 * the camera with it. Initialize must have set the fire point before a spread is applied or reset.
 */
#include "player/weapons/SpreadProperties.h"

#include "engine/core/Random.h"
#include "player/controller/ShakeCamera.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(SpreadProperties);

const SpreadProperty SpreadProperty::Empty{};

void SpreadProperty::Describe(Type<SpreadProperty>& type) {
    type.Field("actionState", &SpreadProperty::_actionState)
        .Field("minBulletSpread", &SpreadProperty::_minBulletSpread)
        .Field("maxBulletSpread", &SpreadProperty::_maxBulletSpread)
        .Field("shakeProperties", &SpreadProperty::_shakeProperties);
}

// Two entries for the same state and shake target are equal, even if their spreads differ.
bool SpreadProperty::operator==(const SpreadProperty& other) const {
    return _actionState == other._actionState && _shakeProperties.target == other._shakeProperties.target;
}

// The range is not mirrored: 0 to 2 turns one way about each axis, while -2 to 2 strays both ways.
Quat SpreadProperties::GetSpreadRotation(float min, float max) {
    // Braces draw them from left to right.
    return Math::Euler(Vec3{Random::Range(min, max), Random::Range(min, max), Random::Range(min, max)});
}

void SpreadProperties::ApplySpread(WeaponActionState state) const {
    for (const SpreadProperty& entry : GetProperties()) {
        if (!entry.CompareState(state)) continue;

        // Replaces the last shot's turn instead of adding to it. If no entry fits the state, that
        // old turn stays.
        _firePoint->SetLocalRotation(GetSpreadRotation(entry.GetMinBulletSpread(), entry.GetMaxBulletSpread()));
        ShakeCamera::Shake(entry.GetShakeProperties());
    }
}

void SpreadProperties::ResetRotation() const {
    _firePoint->SetLocalRotation({});
}

}  // namespace Trivex
