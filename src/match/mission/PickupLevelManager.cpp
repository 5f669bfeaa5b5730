/*
 * Draws a random set of coins, ammo and health pickups on the first frame and activates them. The
 * three lists are drawn independently, each with its own count, and pickups that are not drawn are
 * left as they were.
 */
#include "match/mission/PickupLevelManager.h"

#include "engine/core/Random.h"

using namespace Engine;

REGISTER_TYPE(PickupLevelManager);

void PickupLevelManager::Describe(Type<PickupLevelManager>& type) {
    type.Field("coins", &PickupLevelManager::_coins)
        .Field("ammos", &PickupLevelManager::_ammos)
        .Field("healths", &PickupLevelManager::_healths)
        .Field("coinCount", &PickupLevelManager::_coinCount)
        .Field("ammoCount", &PickupLevelManager::_ammoCount)
        .Field("healthCount", &PickupLevelManager::_healthCount);
}

void PickupLevelManager::OnFirstFrame() {
    ActivateSome(_coins, _coinCount);
    ActivateSome(_ammos, _ammoCount);
    ActivateSome(_healths, _healthCount);
}

void PickupLevelManager::ActivateSome(std::vector<Ref<Object>>& pickups, int count) {
    // A count beyond the list takes the whole list.
    for (int taken = 0; taken < count && !pickups.empty(); ++taken) {
        // The result is used as an index, so this relies on the upper bound being exclusive.
        const auto index = static_cast<std::size_t>(Random::Range(0, static_cast<int>(pickups.size())));
        // An empty entry still uses up one of the draws, so fewer than `count` pickups may appear.
        if (pickups[index]) pickups[index]->SetActive(true);
        // Removing the entry keeps it from being drawn twice.
        pickups.erase(pickups.begin() + static_cast<std::ptrdiff_t>(index));
    }
}
