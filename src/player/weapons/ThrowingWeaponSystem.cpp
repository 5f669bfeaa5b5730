/*
 * Turns the landing of a hand attack into a thrown object: HandWeapon handles input and timing,
 * and Land creates the item and pushes it off.
 */
#include "player/weapons/ThrowingWeaponSystem.h"

#include "engine/physics/RigidBody.h"
#include "player/inventory/WeaponID.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(ThrowingWeaponSystem);
REGISTER_TYPE(ThrowController);

void ThrowProperties::Describe(Type<ThrowProperties>& type) {
    type.Field("impulse", &ThrowProperties::impulse)
        .Field("delay", &ThrowProperties::delay)
        .Field("hitTime", &ThrowProperties::hitTime);
}

void ThrowingWeaponSystem::Describe(Type<ThrowingWeaponSystem>& type) {
    type.Base<HandWeapon>()
        .Field("firePoint", &ThrowingWeaponSystem::_firePoint)
        .Field("throwingItem", &ThrowingWeaponSystem::_throwingItem);
}

void ThrowingWeaponSystem::Land(const ThrowProperties& attack) {
    // The attack point is read now, hitTime after the press, so the item leaves from where the
    // hand has moved to.
    const Object& item = Instantiate(*_throwingItem, _attackPoint->Position(), _attackPoint->Rotation());
    // The item must have a RigidBody. Its mass sets the speed: an impulse of 10 gives 0.5 kg 20
    // m/s.
    item.Require<RigidBody>().AddForce(_firePoint->Forward() * attack.impulse, ForceMode::Impulse);
}

void ThrowController::Describe(Type<ThrowController>& type) {
    type.Field("throwWeaponId", &ThrowController::_throwWeaponId);
}

}  // namespace Trivex
