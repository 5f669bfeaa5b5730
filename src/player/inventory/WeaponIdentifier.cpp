/*
 * Finds the weapon identity of a model, whichever of two components carries it.
 */
#include "player/inventory/WeaponIdentifier.h"

#include "player/inventory/Weapon.h"

namespace Trivex {

REGISTER_TYPE(WeaponIdentifier);

void WeaponIdentifier::Describe(Engine::Type<WeaponIdentifier>& type) {
    type.Field("weapon", &WeaponIdentifier::_weapon);
}

WeaponID* WeaponIdentifier::Of(const Engine::Object& model) {
    // A `Weapon` component settles the answer even when its id is null; the identifier is not
    // asked then.
    if (const auto* weapon = model.Find<Weapon>()) return weapon->ID();
    const auto* identifier = model.Find<WeaponIdentifier>();
    return identifier ? identifier->GetWeapon() : nullptr;
}

}  // namespace Trivex
