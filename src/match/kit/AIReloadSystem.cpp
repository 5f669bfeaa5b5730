/*
 * Counts a bot's rounds and refills the magazine after a timed wait, which taking the last round
 * sets off.
 */
#include "match/kit/AIReloadSystem.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(AIReloadSystem);

void AIReloadSystem::Describe(Type<AIReloadSystem>& type) {
    type.Field("bulletCount", &AIReloadSystem::bulletCount)
        .Field("maxBulletCount", &AIReloadSystem::maxBulletCount)
        .Field("reloadTime", &AIReloadSystem::reloadTime)
        .Field("reloadSound", &AIReloadSystem::reloadSound)
        .Readout("isReloading", &AIReloadSystem::isReloading);
}

void AIReloadSystem::BulletSubtraction() {
    if (bulletCount <= 0) return;

    if (--bulletCount == 0) StartRelading();
}

bool AIReloadSystem::AddBullets(int value) {
    if (bulletCount >= maxBulletCount) return false;

    // Summed in 64 bits so that it cannot overflow. With 25 of 31 rounds, 6 more fit and 7 are all
    // left out.
    if (std::int64_t{bulletCount} + value <= maxBulletCount) bulletCount += value;
    return true;
}

bool AIReloadSystem::TryReload() {
    StartRelading();
    return isReloading;
}

Sequence AIReloadSystem::ReloadProcess() {
    isReloading = true;
    if (audioSource && reloadSound) audioSource->PlayOneShot(reloadSound);
    co_await Seconds(reloadTime);
    // Filled only after the wait, so a magazine shot empty holds the gun's fire until then.
    bulletCount = maxBulletCount;
    isReloading = false;
}

}  // namespace Trivex
