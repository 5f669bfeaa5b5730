/*
 * Puts a dropped weapon into the world and carries its ammunition over. The result of `ThrowAhead`
 * can go straight into `GiveRounds`, which does nothing when the weapon had no drop object.
 */
#include "player/inventory/WeaponDrop.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Pool.h"
#include "player/inventory/PickableItem.h"
#include "player/inventory/WeaponID.h"
#include "player/weapons/IWeaponReloading.h"

using namespace Engine;

namespace Trivex {

Object* ThrowAhead(const WeaponID& weapon, const Object& eye, Spawning spawning) {
    const DropProperties& drop = weapon.GetDropProperties();
    if (!drop.dropObject) return nullptr;

    const Vec3 forward = eye.Forward();
    const Vec3 position = eye.Position() + forward * drop.distance;
    const Quat rotation = Math::Euler(drop.rotation);
    Object& dropped = spawning == Spawning::Pooled ? Pool::Spawn(*drop.dropObject, position, rotation)
                                                   : Instantiate(*drop.dropObject, position, rotation);
    // An impulse is divided by the body's mass: a force of 6 gives a 2 kg body 3 m/s. An object
    // without a body gets no push.
    if (auto* body = dropped.Find<RigidBody>()) body->AddForce(forward * drop.force, ForceMode::Impulse);
    return &dropped;
}

void GiveRounds(Object* dropped, const Object* model) {
    auto* pickup = dropped ? dropped->Find<PickableItem>() : nullptr;
    const auto* ammo = model ? model->Find<IWeaponReloading>() : nullptr;
    // A model without a reloading part leaves the pickup's own data untouched.
    if (pickup && ammo) pickup->SetData({ammo->GetBulletCount(), ammo->GetClipCount()});
}

}  // namespace Trivex
