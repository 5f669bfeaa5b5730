/*
 * Resolves a melee blow with a single ray from the attack point. What the ray meets within the
 * attack's range takes damage, shows a mark, sounds and is pushed; a miss does nothing at all.
 */
#include "player/weapons/WeaponMeleeSystem.h"

#include "engine/physics/RigidBody.h"
#include "player/pool/PoolManager.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(WeaponMeleeSystem);

void AttackProperties::Describe(Type<AttackProperties>& type) {
    type.Field("range", &AttackProperties::range)
        .Field("damage", &AttackProperties::damage)
        .Field("impulse", &AttackProperties::impulse)
        .Field("delay", &AttackProperties::delay)
        .Field("hitTime", &AttackProperties::hitTime);
}

void WeaponMeleeSystem::Land(const AttackProperties& attack) {
    const Ray blow{_attackPoint->Position(), _attackPoint->Forward()};
    const auto hit = Physics::Raycast(blow, attack.range);
    if (!hit) return;

    const Object& target = hit->Target();
    Log::Debug("{}", target.Name());
    SendDamage(*hit, attack.damage);

    // One lookup picks both mark and sound, so the two match the surface that was struck.
    const DecalProperty& surface = DecalHelper::GetDecalPropertyBySurface(GetDecalProperties(), *hit);
    if (Object* decal = surface.GetRandomDecal())
        PoolManager::Instantiate(*decal, hit->point, Math::LookRotation(hit->normal));
    if (AudioSource* source = GetAudioSource()) source->PlayOneShot(surface.GetRandomSound());
    // The push follows the blow rather than the surface normal, so a glancing hit still drives the
    // body forward.
    if (auto* body = target.Find<RigidBody>()) body->AddForceAt(blow.direction * attack.impulse, hit->point);
}

}  // namespace Trivex
