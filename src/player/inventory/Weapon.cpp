/*
 * Gives the identity of the weapon that a model's catalogue entry stands for, or null when no
 * entry is set.
 */
#include "player/inventory/Weapon.h"

#include "progression/items/WeaponData.h"

REGISTER_TYPE(Weapon);

void Weapon::Describe(Engine::Type<Weapon>& type) {
    type.Field("weapon", &Weapon::_weapon);
}

Trivex::WeaponID* Weapon::ID() const {
    return _weapon ? _weapon->Weapon() : nullptr;
}
