#include "player/inventory/WeaponIdentifier.h"

namespace Trivex {

REGISTER_TYPE(WeaponIdentifier);

void WeaponIdentifier::Describe(Engine::Type<WeaponIdentifier>& type) {
    type.Field("weapon", &WeaponIdentifier::_weapon);
}

}  // namespace Trivex
