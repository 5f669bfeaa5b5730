/*
 * Fires a bot's gun on a timer. `StartShooting` stores the target and starts a coroutine that
 * waits, looks at the magazine and calls `DoShoot`, round after round until `StopShooting` ends
 * it. `DoShoot` casts a ray from the fire point towards the target, and a hit brings the sound,
 * the spent round, the damage, the decal and the push, in that order.
 */
#include "match/kit/AIAttackSystem.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Pool.h"
#include "player/controller/IHealth.h"
#include "player/weapons/DecalProperties.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(AIAttackSystem);

void AIAttackSystem::Describe(Type<AIAttackSystem>& type) {
    type.Field("firePoint", &AIAttackSystem::firePoint)
        .Field("bullet", &AIAttackSystem::bullet)
        .Field("spreadValue", &AIAttackSystem::spreadValue)
        .Field("range", &AIAttackSystem::range)
        .Field("delay", &AIAttackSystem::delay)
        .Field("impulse", &AIAttackSystem::impulse)
        .Field("fireSounds", &AIAttackSystem::fireSounds)
        .Field("muzzleFlash", &AIAttackSystem::muzzleFlash)
        .Field("cartridgeEjection", &AIAttackSystem::cartridgeEjection)
        .Field("reloadSystem", &AIAttackSystem::reloadSystem)
        .Readout("isAttacking", &AIAttackSystem::isAttacking);
}

AudioClip* AIAttackSystem::GetFireSound(int index) const {
    return index >= 0 && index < static_cast<int>(fireSounds.size()) ? fireSounds[index].Get() : nullptr;
}

void AIAttackSystem::SetFireSound(int index, AudioClip* clip) {
    if (index >= 0 && index < static_cast<int>(fireSounds.size())) fireSounds[index] = clip;
}

void AIAttackSystem::StartShooting(Object* target) {
    targetCache = target;
    // While the coroutine runs, a call only swaps the target. `AIController` can therefore call
    // this every frame without restarting the wait before the next shot.
    if (shooting.IsRunning()) return;

    isAttacking = true;
    shooting = Start(ShootingProcess());
}

void AIAttackSystem::StopShooting() {
    if (!shooting.IsRunning()) return;

    isAttacking = false;
    shooting.Stop();
    shooting = {};
}

Sequence AIAttackSystem::ShootingProcess() {
    // Read once as the coroutine starts, so a new delay counts only after a stop and a fresh
    // start. The wait also comes before the first shot.
    const Wait wait = Seconds(delay);
    while (true) {
        co_await wait;
        // An empty magazine skips the shot but not the loop, so fire resumes by itself once a
        // reload has filled it.
        if (reloadSystem && !reloadSystem->BulletsIsEmpty()) DoShoot();
    }
}

void AIAttackSystem::DoShoot() {
    if (!targetCache || !firePoint) return;

    const auto scatter = [this](float by) {
        firePoint->SetLocalRotation(Math::Euler(Random::Range(-by, by), Random::Range(-by, by), 0));
    };
    scatter(spreadValue);
    if (bullet && bullet->GetNumberBullet() < 100) scatter(bullet->GetVariance());

    const Vec3 from = firePoint->Position();
    const auto hit = Physics::Raycast({from, targetCache->Position() - from}, range);
    // A ray that meets nothing within `range` ends here, without a sound or a spent round.
    if (!hit) return;

    if (audioSource && !fireSounds.empty())
        audioSource->PlayOneShot(fireSounds[Random::Range(0, static_cast<int>(fireSounds.size()))]);
    if (reloadSystem) reloadSystem->BulletSubtraction();

    // Whatever it hit belongs to the topmost object; one with no health or no body is left alone in that respect.
    Object& root = hit->collider->Owner().Root();
    if (auto* health = root.Find<IHealth>(); health && bullet) health->TakeDamage(bullet->GetDamage());

    if (bullet && bullet->GetDecalProperties()) {
        const DecalProperty& surface = DecalHelper::GetDecalPropertyBySurface(bullet->GetDecalProperties(), *hit);
        if (const Object* decal = surface.GetRandomDecal())
            Pool::Spawn(*decal, hit->point, Math::LookRotation(hit->normal));
        if (audioSource) audioSource->PlayOneShot(surface.GetRandomSound());
    }
    if (auto* body = root.Find<RigidBody>())
        body->AddForceAt(firePoint->Forward() * impulse, hit->point, ForceMode::Force);
}

}  // namespace Trivex
