/*
 * Counts level loads until a weapon trial is due, then draws the weapon for it. OnLevelLoaded
 * raises the flag and Showed clears it, after which counting starts from zero.
 */
#include "progression/offers/WeaponTry.h"

#include "framework/app/App.h"
#include "framework/core/utilities/Collections.h"
#include "progression/items/Inventory.h"
#include "progression/items/WeaponData.h"

using namespace QMFramework;

namespace {

constexpr int FirstLevelWithOffers = 2;

}  // namespace

const WeaponTryConfig WeaponTryConfig::Default;

void WeaponTry::Init() {
    App::LevelLoaded.Subscribe(this, &WeaponTry::OnLevelLoaded);
}

void WeaponTry::Deinit() {
    App::LevelLoaded.Unsubscribe(this);
}

void WeaponTry::OnLevelLoaded() {
    // Loads below the starting level, or while an offer is still waiting, do not count.
    if (!Config().Enabled || _canShowOffer || App::CurrentLevel() < Config().LevelNumberToStartCount) return;
    if (++_playCount < MaxPlayCount()) return;

    _canShowOffer = true;
    _playCount = 0;
    ++_currentMaxPlayCountIndex;
    App::SaveGame();
}

bool WeaponTry::CanShowOffer() const {
    // The flag stays set while the other conditions fail, so the offer appears as soon as they
    // hold.
    return _canShowOffer && App::CurrentLevel() >= FirstLevelWithOffers &&
           std::ranges::any_of(App::Inventory().AllWeapons(),
                               [](const WeaponData* weapon) { return weapon->CanTry(); });
}

WeaponData* WeaponTry::CurrentWeapon() {
    std::vector<WeaponData*> candidates;
    for (WeaponData* weapon : App::Inventory().AllWeapons()) {
        // Leaves out the last weapon given, so the same one is not drawn twice running.
        if (weapon->CanTry() && weapon != _lastGivenItem) candidates.push_back(weapon);
    }
    if (candidates.empty()) return nullptr;

    // Each successful call draws again and replaces the remembered weapon, so call it once per
    // offer and keep the result.
    _lastGivenItem = ArrayExtension::Sample(candidates);
    return _lastGivenItem;
}

void WeaponTry::Showed() {
    _canShowOffer = false;
    App::SaveGame();
}
