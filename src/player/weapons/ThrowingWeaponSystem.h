#pragma once

#include "player/weapons/HandWeapon.h"

namespace Trivex {

class WeaponID;

struct ThrowProperties {
    static void Describe(Engine::Type<ThrowProperties>& type);

    float impulse = 0;
    float delay = 0, hitTime = 0;  ///< Seconds.
};

/// Throws a new copy of an item from its attack point, the way its fire point faces. The item does its own damage.
class ThrowingWeaponSystem : public HandWeapon<ThrowProperties> {
public:
    static void Describe(Engine::Type<ThrowingWeaponSystem>& type);

    Engine::Object* GetThrowingItem() const { return _throwingItem; }
    void SetThrowingItem(Engine::Object* value) { _throwingItem = value; }

private:
    void Land(const ThrowProperties& attack) override;

    Engine::Ref<Engine::Object> _firePoint;
    Engine::Ref<Engine::Object> _throwingItem;
};

/// Names the weapon that its owner throws.
class ThrowController : public Engine::Component {
public:
    static void Describe(Engine::Type<ThrowController>& type);

private:
    Engine::Ref<WeaponID> _throwWeaponId;
};

}  // namespace Trivex
