#pragma once

#include "engine/scene/Component.h"
#include "player/inventory/WeaponID.h"

namespace Trivex {

/// Names the weapon of a model that has no catalogue item.
class WeaponIdentifier : public Engine::Component {
public:
    static void Describe(Engine::Type<WeaponIdentifier>& type);
    /// The weapon of a model, from its `Weapon` or else its identifier; null without either.
    static WeaponID* Of(const Engine::Object& model);

    WeaponID* GetWeapon() const { return _weapon; }
    void SetWeapon(WeaponID* weapon) { _weapon = weapon; }

private:
    Engine::Ref<WeaponID> _weapon;
};

}  // namespace Trivex
