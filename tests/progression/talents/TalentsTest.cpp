/*
 * Checks talents from their single effect up to the manager that prices, picks, upgrades and saves
 * them. The first two tests build talents and price tables from JSON to pin the arithmetic, and
 * the others use the app's own manager. Buying the upgrade and raising a talent are separate steps
 * here: the purchase moves the price on, and the talent's level moves the score.
 */
#include "progression/Economy.h"
#include "progression/regions/RegionList.h"
#include "progression/talents/TalenetManager.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;
using testing::ElementsAre;

TEST(Talents, EachKindImprovesItsOwnStatAndRoundsHalvesToEven) {
    // At level 2 the bonus is one half. Damage goes 25 x 1.5 = 37.5 to 38 and the clip 27 x 1.5 =
    // 40.5 to 40, both to the even neighbour. A fire rate of 7 gives 10.5 and so 10, but 0.25
    // gives 0.375 and is left unrounded. Reloading shrinks instead, from 2 to 1. The health and
    // coin rows expect the damage to stay at 25.
    const struct {
        const char *kind, *field;
        float fireRate;
        Param stat;
        ParamValue expected;
        float coins;
    } cases[] = {
        {"MorePowerTalent", "powerCoff", 7, Param::Damage, {38}, 100},
        {"RapidFireTalent", "fireRateCoff", 7, Param::FireRate, {10.0f}, 100},
        {"RapidFireTalent", "fireRateCoff", 0.25f, Param::FireRate, {0.375f}, 100},
        {"RapidReloadTalent", "reloadCoff", 7, Param::ReloadTime, {1.0f}, 100},
        {"MoreBulletsTalent", "bulletCoff", 7, Param::ClipSize, {40}, 100},
        {"StrongHealthTalent", "healthCoff", 7, Param::Damage, {25}, 100},
        {"ValuableCoinTalent", "coinCoff", 7, Param::Damage, {25}, 150},
    };
    for (const auto& [kind, field, fireRate, stat, expected, coins] : cases) {
        auto& talent = MakeAsset<TalentData>(fmt::format(
            R"({{"type": "{}", "strValFormat": "talent_value", "{}": [0.125, 0.0625, 0.0625]}})", kind, field));
        talent.SetCurrentLevel(2);
        Params params;
        params.SetDamage(25);
        params.SetFireRate(fireRate);
        params.SetClipSize(27);
        params.SetReloadTime(2);
        talent.Apply(params);

        EXPECT_EQ(params.GetValue(stat), expected) << kind;
        // This overload changes the amount only when the talent is of the kind asked for, so 100
        // coins come back unchanged from all but the coin talent.
        EXPECT_EQ(talent.Apply(TalentType::MoreCoin, 100), coins) << kind;
        EXPECT_EQ(talent.GetLevelVal(0) + talent.GetCurrentLevelVal(), "+0%+50%");
    }
}

TEST(Talents, ThePriceRisesThroughItsIncrementsAfterAFreeFirstUpgrade) {
    // The increments are added in turn and start again when they run out: after five purchases the
    // price is 100 + 50 + 100 + 50 + 100 + 50 = 450. A negative count or an empty list leaves the
    // base cost, and a sum too large for an int stops at INT_MAX.
    const struct {
        const char* increments;
        int bought, expected;
    } cases[] = {{"[50, 100]", 0, 0},    {"[50, 100]", 1, 150}, {"[50, 100]", 2, 250},          {"[50, 100]", 5, 450},
                 {"[50, 100]", -1, 100}, {"[]", 3, 100},        {"[50, 100]", INT_MAX, INT_MAX}};
    for (const auto& [increments, bought, expected] : cases) {
        const Object& object = Spawn(fmt::format(
            R"({{"components": {{"TalenetManager": {{"storeItemPack": {{"baseCost": 100, "costAddPerUpgraded": {}}}}}}}}})",
            increments));
        // The cast is to a reference, so a pack of another type throws std::bad_cast here instead
        // of giving null.
        auto& price = dynamic_cast<TalentBuyableInfo&>(*object.Require<TalenetManager>().StoreItemPack());
        price.SetUpgradedTimes(bought);
        EXPECT_EQ(price.SoftCurrencyCost(), expected) << bought << " of " << increments;
    }
}

TEST(Talents, PicksFollowTheDropRatesUntilEveryTalentIsAtItsMaximum) {
    TalenetManager& talents = App::Talents();
    int rarePicks = 0;
    for (int pick = 0; pick < 5000; ++pick)
        rarePicks += talents.PickRandomTalent()->TalentType() == TalentType::RapidFire;
    // One pick in ten is expected. The standard deviation is about sqrt(5000 x 0.1 x 0.9) = 21, so
    // 80 either way leaves nearly four of them for chance.
    EXPECT_NEAR(rarePicks, 500, 80);

    while (TalentData* talent = talents.PickRandomTalent()) talents.UpgradedTalent(talent);
    // The loop above ends only when a pick returns null. The score is then added up afresh from
    // the talents, to compare with the total that the manager reports.
    int score = 0;
    for (const TalentData* talent : talents.AllTalents()) {
        EXPECT_EQ(talent->CurrentLevel(), talent->MaxLevel());
        score += talent->GetLevelScore(talent->MaxLevel());
    }
    EXPECT_TRUE(talents.IsMaxed());
    EXPECT_EQ(talents.TalentScore(), score);
}

TEST(Talents, AnUpgradeNeedsTheCampaignLevelThePriceAndATalentToRaise) {
    TalenetManager& talents = App::Talents();
    RegionData& campaign = App::User().Regions()[0];
    App::User().SetSoftCurrency(0);
    // One level short of the unlock, so the single win below is what opens upgrades. With no
    // coins, it also shows that the first one costs nothing.
    campaign.SetCurrentLevel(talents.UnlockLevel() - 1);
    EXPECT_FALSE(talents.CanUpgrade());
    campaign.Win();
    EXPECT_TRUE(talents.CanUpgrade()) << "the first is free";

    // Uses up the free upgrade. The next has a price, which the empty balance can't meet until
    // exactly that much is set.
    Buy(talents.StoreItemPack(), Currency::Soft);
    EXPECT_FALSE(talents.CanUpgrade());
    App::User().SetSoftCurrency(*talents.StoreItemPack()->SoftCurrencyCost());
    EXPECT_TRUE(talents.CanUpgrade());

    // The level and the coins still suffice here, so the refusal can come only from having no
    // talent left to raise.
    for (TalentData* talent : talents.AllTalents()) talent->SetCurrentLevel(talent->MaxLevel());
    EXPECT_FALSE(talents.CanUpgrade());
}

TEST(Talents, AnUpgradeSurvivesARestart) {
    Launch([] {
        // Buying counts the upgrade but raises no talent, hence the pending result. The talent is
        // raised by hand after the first save, so the second save has to notice a change made on
        // the talent itself.
        EXPECT_EQ(Buy(App::Talents().StoreItemPack(), Currency::Soft), BuyResult::SucceededDeliveryPending);
        RunUntilSaved();
        App::Talents().GetTalent(TalentType::MoreCoin)->Upgrade();
        RunUntilSaved();
    });

    const TalentData& talent = *App::Talents().GetTalent(TalentType::MoreCoin);
    EXPECT_GT(talent.Apply(TalentType::MoreCoin, 100), 100);
    EXPECT_EQ(App::Talents().TalentScore(), talent.GetLevelScore(1));
    EXPECT_EQ(App::Talents().UpgradedTimes(), 1);
    const SaveValue saved = SavedRoot()["Talents"];
    // ElementsAre compares in order, so adding, renaming or moving a saved field fails here.
    EXPECT_THAT(KeysOf(saved), ElementsAre("TalentScore", "AllTalents", "UpgradedTimes", "UnlockedNotified"));
    EXPECT_THAT(KeysOf(saved["AllTalents"].AsArray()[0]), ElementsAre("CurrentLevel"));
}

TEST(Talents, LoadWhatTheyCanOfADamagedSave) {
    // A level of 99 is cut to the maximum, an entry that is no object or has no level gives 0, and
    // the fifth entry is dropped because there are four talents. The unreadable score does not
    // stop the fields after it from loading.
    LoadOver(R"({"Talents": {"TalentScore": "high", "UpgradedTimes": 4, "Luck": 1,
                             "AllTalents": [{"CurrentLevel": 99}, 5, {"CurrentLevel": 2}, {}, {"CurrentLevel": 1}]}})");
    // An array where an object belongs is passed over, so the levels and the count of 4 from the
    // load before must still stand.
    LoadOver(R"({"Talents": []})");

    std::vector<int> levels;
    for (const TalentData* talent : App::Talents().AllTalents()) levels.push_back(talent->CurrentLevel());
    EXPECT_THAT(levels, ElementsAre(App::Talents().AllTalents()[0]->MaxLevel(), 0, 2, 0));
    EXPECT_EQ(App::Talents().UpgradedTimes(), 4);
}
