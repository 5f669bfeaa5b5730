/*
 * Tests how a weapon's effective stats come from its base values, its mods and the player's
 * talents, and how trials and the all-weapons item change its standing. The first test builds
 * small weapons from JSON to isolate one mod at a time; the others use catalogue weapons and watch
 * events.
 */
#include "progression/Economy.h"
#include "progression/talents/TalenetManager.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

TEST(WeaponData, EachModRoundsItsOwnWay) {
    // Damage rounds up: 25 * 1.25 = 31.25 gives 32. Ammunition rounds down: 25 * 1.5 = 37.5 gives
    // 37. Fire rate and reload time keep their fractions, and a reload gets shorter: 2 * 0.75 =
    // 1.5.
    const struct {
        const char* mod;
        float multiply;
        Param stat;
        ParamValue expected;
    } cases[] = {
        {"MorePowerMod", 0.25f, Param::Damage, {32}},        {"MorePowerMod", -0.5f, Param::Damage, {13}},
        {"RapidFireMod", 0.5f, Param::FireRate, {10.5f}},    {"InstantReloadMod", 0.25f, Param::ReloadTime, {1.5f}},
        {"EvenMoreBulletsMod", 0.5f, Param::ClipSize, {37}}, {"EvenMoreBulletsMod", 0.5f, Param::MaxBullet, {136}},
        {"MorePowerMod", 1e9f, Param::Damage, {INT_MAX}},
    };
    for (const auto& [mod, multiply, stat, expected] : cases) {
        // The first entry names no mod, so its factor of 9 must have no effect.
        const auto& weapon = MakeAsset<WeaponData>(fmt::format(
            R"({{"type": "WeaponData", "modItems": [{{"multiply": 9}}, {{"mod": {{"type": "{}"}}, "multiply": {}}}],
                 "params": {{"damage": 25, "fireRate": 7, "clipSize": 25, "maxBullet": 91, "reloadTime": 2}}}})",
            mod, multiply));
        EXPECT_EQ(weapon.ParamsMod().GetValue(stat), expected) << mod << " " << multiply;
        EXPECT_EQ(weapon.Damage(), 25) << "the base stays as it is";
    }
}

TEST(WeaponData, StatsFollowModsThenTalentsTheMomentThatOneRises) {
    const WeaponData& weapon = Item<WeaponData>("longbow");
    ASSERT_EQ(weapon.Damage(), 90);
    EXPECT_EQ(weapon.ParamsMod().Damage(), 113);

    int seenByListener = 0;
    // Reads the stat inside the event, so it must be up to date before listeners are told.
    App::Talents().TalentLevelChanged.Subscribe(&BootApp(), [&] { seenByListener = weapon.ParamsMod().Damage(); });
    App::Talents().GetTalent(TalentType::MorePower)->Upgrade();
    EXPECT_EQ(seenByListener, 119);
    EXPECT_EQ(weapon.ParamsMod().Damage(), 119) << "a second read does not apply the talent again";

    RunUntilSaved();
    // Loading can lower a talent too, and the stat must drop back with it.
    LoadOver(R"({"Talents": {"AllTalents": [{"CurrentLevel": 0}]}})");
    EXPECT_EQ(weapon.ParamsMod().Damage(), 113);
    RunUntilSaved();
    EXPECT_EQ(SavedRoot()["Talents"]["AllTalents"].AsArray()[0]["CurrentLevel"].AsInt(), 0);
}

TEST(WeaponData, TheAllWeaponsItemEndsTrialsAndChipDrops) {
    WeaponData& weapon = Item<WeaponData>("titan");
    App::User().SetTryingWeapon(&weapon);
    EXPECT_TRUE(weapon.CanTry() && weapon.Trial());
    EXPECT_FALSE(Item<WeaponData>("marshal").CanTry());
    EXPECT_FALSE(weapon.ChipData()->IsMaxOut());

    int unlocks = 0;
    App::User().OnAllWeaponUnlocked.Subscribe(&BootApp(), [&] { ++unlocks; });
    for (const int amount : {1, 0, 1}) Item("all_weapons").SetAmount(amount);
    // Losing the item and gaining it again does not announce a second unlock.
    EXPECT_EQ(unlocks, 1);
    EXPECT_TRUE(weapon.Owned() && weapon.ChipData()->IsMaxOut());
    // The chips now count as maxed out although the player owns none.
    EXPECT_FALSE(weapon.CanTry() || weapon.Trial() || weapon.ChipData()->Owned());
}
