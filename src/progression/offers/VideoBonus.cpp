/*
 * Counts level loads until a wait is over, marks a gift as due, and draws what it could be.
 * OnLevelLoaded raises the flag, GetGift needs it, and ShowedGift clears it so that counting
 * resumes. The wait index sets the length of the next wait and also the kind of currency.
 */
#include "progression/offers/VideoBonus.h"

#include "framework/app/App.h"
#include "framework/core/utilities/Collections.h"
#include "progression/items/Inventory.h"
#include "progression/items/WeaponData.h"
#include "progression/powerups/PowerupData.h"
#include "progression/profile/ProfileData.h"
#include "services/ads/AdsController.h"

using namespace Engine;
using namespace QMFramework;
using ArrayExtension::Sample;

namespace {

enum class BonusSaveTag { PlayCount, CanShowOffer, CurrentMaxPlayCount };

std::optional<VideoGift> GiftOf(ItemData* item, int amount) {
    // A null item becomes no gift at all, so callers need not check the item inside.
    if (!item) return std::nullopt;
    return VideoGift{item, amount};
}

}  // namespace

const VideoBonusConfig VideoBonusConfig::Default;

void VideoBonus::Init() {
    Log::Debug("Video Bonus init");
    App::LevelLoaded.Subscribe(this, &VideoBonus::OnLevelLoaded);
}

void VideoBonus::Deinit() {
    App::LevelLoaded.Unsubscribe(this);
}

bool VideoBonus::Enabled() const {
    return Config().Enabled && App::User().Statistics().PlayedCount() >= Config().BattlesToStartCount;
}

void VideoBonus::OnLevelLoaded() {
    if (!Enabled()) return;

    Log::Debug("Video bonus level loaded");
    // While a gift is due no loads are counted, so gifts do not pile up.
    if (_canShowOffer) return;

    // Widened before adding, so a count at the top of int stays there instead of overflowing.
    _playCount = Math::Saturate(_playCount + std::int64_t{1});
    if (_playCount < MaxPlayCount()) return;

    _playCount = 0;
    _canShowOffer = true;
    // The index moves on when the gift falls due, not when it is shown, so the first gift is
    // already drawn with index 1.
    SetCurrentPlayCountIndex(Math::Saturate(_currentMaxPlayCountIndex + std::int64_t{1}));
    App::SaveGame();
}

void VideoBonus::SetCurrentPlayCountIndex(int index) {
    // With four waits, index 4 goes back to 0.
    _currentMaxPlayCountIndex = index < std::ssize(Config().MaxPlayCounts) ? index : 0;
}

std::optional<VideoGift> VideoBonus::GetGift() const {
    // Each call draws anew, so keep the result if the gift shown must be the gift granted.
    if (!_canShowOffer || !App::Ads().CanShowIncentivizedVideo()) return std::nullopt;
    // A roll below 40 picks currency. The chip branch does not fall back to it, so there may be no
    // gift although one is due; the offer then stays due.
    return Random::Range(0, 100) < Config().CurrencyGiftWeight ? GetCurrencyGift() : GetWeaponChipGift();
}

std::optional<VideoGift> VideoBonus::GetCurrencyGift() const {
    // Odd indexes give soft currency and even ones hard, so the first four gifts, at 1, 2, 3 and
    // 0, alternate.
    if (_currentMaxPlayCountIndex % 2 != 0)
        return GiftOf(App::User().SoftCurrencyData(), Sample(Config().SoftCurrencies));
    return GiftOf(App::User().HardCurrencyData(), Sample(Config().HardCurrencies));
}

std::optional<VideoGift> VideoBonus::GetWeaponChipGift() const {
    const int amount = Sample(Config().WeaponChips);
    std::vector<ItemData*> candidates;
    for (const WeaponData* weapon : App::Inventory().AllWeapons()) {
        ItemData* chips = weapon->ChipData();
        // The extra one keeps the set incomplete: with 7 of 10 held, a gift of 2 passes and leaves
        // 9, but with 8 held it does not.
        if (!weapon->Owned() && chips && chips->CanAdd(amount + 1)) candidates.push_back(chips);
    }
    return GiftOf(Sample(candidates), amount);
}

std::optional<VideoGift> VideoBonus::GetPowerupGift() const {
    return GiftOf(Sample(App::Inventory().OfType<PowerupData>()), 1);
}

void VideoBonus::ShowedGift() {
    _canShowOffer = false;
    App::SaveGame();
}

SaveValue VideoBonus::Save(SaveDocument&) {
    return SaveObject{{BonusSaveTag::CurrentMaxPlayCount, _currentMaxPlayCountIndex},
                      {BonusSaveTag::PlayCount, _playCount},
                      {BonusSaveTag::CanShowOffer, _canShowOffer}};
}

void VideoBonus::Load(const SaveValue& saved, SaveDocument&) {
    if (!saved.IsObject()) return saved.Reject("an offer is an object");

    // An index past the list does no harm: WaitAt clamps it, and the next gift takes it back to 0.
    _currentMaxPlayCountIndex = saved[BonusSaveTag::CurrentMaxPlayCount].AsInt();
    saved.Read(BonusSaveTag::PlayCount, _playCount);
    _canShowOffer = saved[BonusSaveTag::CanShowOffer].AsBool();
}
