#pragma once

#include "engine/scene/Object.h"
#include "player/controller/IProperties.h"
#include "player/controller/ShakeProperties.h"
#include "player/weapons/IWeaponAnimator.h"

namespace Trivex {

/// How far a shot strays, and how it shakes the camera, in one state of the weapon.
class SpreadProperty {
public:
    static void Describe(Engine::Type<SpreadProperty>& type);
    static const SpreadProperty Empty;

    bool operator==(const SpreadProperty& other) const;
    bool CompareState(WeaponActionState state) const { return _actionState == state; }

    WeaponActionState GetActionState() const { return _actionState; }
    void SetActionState(WeaponActionState value) { _actionState = value; }
    float GetMinBulletSpread() const { return _minBulletSpread; }
    void SetMinBulletSpread(float value) { _minBulletSpread = value; }
    float GetMaxBulletSpread() const { return _maxBulletSpread; }
    void SetMaxBulletSpread(float value) { _maxBulletSpread = value; }
    const ShakeProperties& GetShakeProperties() const { return _shakeProperties; }
    void SetShakeProperties(ShakeProperties value) { _shakeProperties = std::move(value); }

private:
    WeaponActionState _actionState = WeaponActionState::Idle;
    float _minBulletSpread = 0, _maxBulletSpread = 0;  ///< Degrees about each axis.
    ShakeProperties _shakeProperties;
};

/// Turns a weapon's fire point for each shot. It remembers one fire point, so each weapon needs an asset of its own.
class SpreadProperties : public PropertiesAsset<SpreadProperty> {
public:
    /// A turn of `min` to `max` degrees about each axis.
    static Engine::Quat GetSpreadRotation(float min, float max);

    void Initialize(Engine::Object* firePoint) { _firePoint = firePoint; }
    /// Every entry for the state shakes the camera; the turn of the last one stays.
    void ApplySpread(WeaponActionState state) const;
    void ResetRotation() const;

private:
    Engine::Ref<Engine::Object> _firePoint;
};

}  // namespace Trivex
