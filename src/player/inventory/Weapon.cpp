#include "player/inventory/Weapon.h"

REGISTER_TYPE(Weapon);

void Weapon::Describe(Engine::Type<Weapon>& type) {
    type.Field("weapon", &Weapon::_weapon);
}
