/*
 * Registers RayBullet and ties its fields to their described names; "numberbullet" is all lower
 * case here, unlike the name in PhysicsBullet.
 */
#include "player/weapons/RayBullet.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(RayBullet);

void RayBullet::Describe(Type<RayBullet>& type) {
    type.Field("model", &RayBullet::_model)
        .Field("damage", &RayBullet::_damage)
        .Field("variance", &RayBullet::_variance)
        .Field("numberbullet", &RayBullet::_numberbullet)
        .Field("decalProperties", &RayBullet::_decalProperties);
}

}  // namespace Trivex
