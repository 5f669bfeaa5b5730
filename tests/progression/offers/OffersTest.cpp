/*
 * Tests the two offers that appear between levels, a gift for watching a video and the loan of a
 * weapon. Both wait for a number of level loads, so the tests raise LevelLoaded, count until the
 * offer stands, and then report it as shown to start the next wait.
 */
#include "progression/offers/Offers.h"

#include "progression/Career.h"
#include "services/ads/AdsController.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace {

/// The level loads until an offer stands; 0 if it never does.
int LevelsUntil(const IOffer& offer) {
    for (int loads = 1; loads <= 10; ++loads) {
        App::LevelLoaded.Raise();
        if (offer.CanShowOffer()) return loads;
    }
    return 0;
}

}  // namespace

TEST(VideoBonus, ComesInItsCycleAfterThreeMatchesWithCoinsAndKeysInTurn) {
    BootAndSettle();
    VideoBonus& bonus = App::Offers().VideoBonus();
    for (int match = 0; match < 3; ++match) {
        // Ten loads pass without an offer before each match, and none of them shortens the first
        // wait afterwards.
        EXPECT_EQ(LevelsUntil(bonus), 0);
        FinishMatch();
    }

    const std::pair<int, const char*> cycle[] = {{2, "coins"}, {3, "keys"}, {3, "coins"}, {5, "keys"}, {2, "coins"}};
    for (const auto& [loads, currency] : cycle) {
        EXPECT_EQ(LevelsUntil(bonus), loads);
        // One more load while the offer stands must change neither the gift nor the waits that
        // follow.
        App::LevelLoaded.Raise();
        EXPECT_EQ(bonus.GetCurrencyGift().value().Item, &Item(currency));
        bonus.ShowedGift();
    }
}

TEST(VideoBonus, HasAGiftOnlyWhileAVideoCanBeShown) {
    BootApp();
    LoadOver(R"({"Offers": {"VideoBonus": {"CanShowOffer": true}}})");
    // The save says that the offer stands, but there is no gift until a video is ready.
    EXPECT_FALSE(App::Offers().VideoBonus().GetGift());
    ASSERT_TRUE(RunUntil([] { return App::Ads().CanShowIncentivizedVideo(); }));
    EXPECT_TRUE(App::Offers().VideoBonus().GetGift());
}

TEST(VideoBonus, AChipGiftNeverCompletesASet) {
    // The comparison gives 1 or 0, so the player owns every weapon but this one.
    for (WeaponData* weapon : App::Inventory().AllWeapons()) weapon->SetAmount(weapon != &Item("wasp"));
    ItemData& chips = *Item<WeaponData>("wasp").ChipData();
    // Two short of a full set, so a gift may add one chip at most.
    chips.SetAmount(chips.MaxQuantity() - 2);

    std::set<int> amounts;
    for (int draw = 0; draw < 40; ++draw) {
        const std::optional<VideoGift> gift = App::Offers().VideoBonus().GetWeaponChipGift();
        amounts.insert(gift && gift->Item == &chips ? gift->Amount : 0);
    }
    // Both outcomes must turn up in the 40 draws: no such gift, or exactly one chip.
    EXPECT_THAT(amounts, testing::ElementsAre(0, 1));
}

TEST(WeaponTry, IsOfferedFromTheThirdLevelOnAndThenKeepsItsLastWait) {
    BootAndSettle();
    WeaponTry& offer = App::Offers().WeaponTry();
    App::User().Regions()[0].SetCurrentLevel(1);
    EXPECT_EQ(LevelsUntil(offer), 0);
    App::User().Regions()[0].SetCurrentLevel(2);
    // Reaching the third level is enough; no further load is needed.
    EXPECT_TRUE(offer.CanShowOffer());

    // The waits are 2, 3, 1 and 2, and the last then repeats.
    for (const int loads : {2, 3, 1, 2, 2, 2}) {
        offer.Showed();
        EXPECT_EQ(LevelsUntil(offer), loads);
    }
}

TEST(WeaponTry, NeverLendsTheSameWeaponTwiceInARow) {
    for (WeaponData* weapon : App::Inventory().AllWeapons()) weapon->SetAmount(weapon != &Item("wasp"));
    EXPECT_EQ(App::Offers().WeaponTry().CurrentWeapon(), &Item("wasp"));
    // Asking for the weapon already counts as lending it, and no other weapon is left to lend.
    EXPECT_EQ(App::Offers().WeaponTry().CurrentWeapon(), nullptr);
}
