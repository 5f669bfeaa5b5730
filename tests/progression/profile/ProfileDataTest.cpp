/*
 * Saves and loads the player's profile in one process, using LoadOver to put a save text over the
 * running game. The tests cover a full round trip, saves with old or broken fields, and which
 * weapons may be chosen.
 */
#include "progression/Economy.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;
using testing::ElementsAre;

TEST(ProfileData, SavesItsKeysInOrderAndLoadsBackTheSameTree) {
    // A fixed clock keeps the creation date the same from run to run.
    Calendar::Set({2025, 3, 9, 12});
    Item("wasp").SetAmount(1);
    App::User().SetSelectedWeapon(&Item<WeaponData>("wasp"));
    App::User().GainReward(INT_MAX, 7);
    App::User().SetAdsFree(true);
    App::User().SetEnemyKilled(40);
    App::User().ItemVideoViewed("trident");
    LoadOver(SaveText());  // A first load fills in what a new game lacks.
    const std::string saved = SaveText();
    EXPECT_THAT(KeysOf(SaveTree()["User"]),
                ElementsAre("Region", "SoftCurrency", "HardCurrency", "Statistic_Headshot", "Statistic_Kill", "NoAds",
                            "AllWeaponUnlocked", "SelectedWeapon", "SecondaryWeapon", "CreationDateTime",
                            "PlayerProfile", "PlayerStatic", "ItemVideoViewed"));

    // These changes differ from the save on purpose: loading has to restore the weapon and the
    // coins and drop the extra video entry. The coins return as 999,999,999, the cap that the
    // reward of INT_MAX ran into.
    App::User().SetSelectedWeapon(&Item<WeaponData>("ranger"));
    App::User().SetSoftCurrency(0);
    App::User().ItemVideoViewed("wasp");
    LoadOver(saved);
    EXPECT_EQ(SaveText(), saved);
    EXPECT_EQ(App::User().SoftCurrency(), 999'999'999);
}

TEST(ProfileData, LoadsOlderAndDamagedSaves) {
    // The reference is read after each load, so loading has to refill the same object rather than
    // replace it.
    const ProfileData& user = App::User();
    const int coins = user.SoftCurrency();
    Calendar::Set({2030, 1, 1});
    LoadOver(R"({"User": {"HardCurrency": -4, "SelectedWeapon": "coins", "SecondaryWeapon": 3, "NoAds": true, "Hat": 1,
                          "HeadshotCount": 12, "EnemyKilled": 99, "Statistic_Kill": {"Amount": 30},
                          "CreationDateTime": "May", "ItemVideoViewed": {"wasp": 2, "viper": []}}})");

    // A missing key keeps the current value, and a negative balance becomes 0. An id that names no
    // weapon falls back to the ranger, a number in its place to none.
    EXPECT_EQ(user.SoftCurrency(), coins);
    EXPECT_EQ(user.HardCurrency(), 0);
    EXPECT_EQ(user.SelectedWeapon(), &Item("ranger"));
    EXPECT_EQ(user.SecondaryWeapon(), nullptr);
    EXPECT_FALSE(user.AdsFree());
    EXPECT_EQ(user.HeadshotCount(), 12);
    // Where the old and the new key are both present the new one wins, so 30 beats 99; the head
    // shots exist only under the old key and are taken from there.
    EXPECT_EQ(user.EnemyKilled(), 30);
    EXPECT_EQ(user.CreationDateTime().Year(), 2030);
    EXPECT_EQ(user.GetItemVideoViewed("wasp"), 2);

    LoadOver(R"({"User": "nobody"})");
    // A User that is no object clears the video counts but leaves the head shots alone.
    EXPECT_EQ(user.GetItemVideoViewed("wasp"), 0);
    EXPECT_EQ(user.HeadshotCount(), 12);
}

TEST(ProfileData, OnlyAnOwnedWeaponCanBeChosenAndTheChoiceIsSaved) {
    WeaponData *ranger = &Item<WeaponData>("ranger"), *wasp = &Item<WeaponData>("wasp");
    RunSeconds(1);
    std::vector<WeaponData*> chosen;
    App::User().OnSecondaryWeaponChanged.Subscribe(&BootApp(),
                                                   [&](WeaponData*, WeaponData* to) { chosen.push_back(to); });

    // Only the first ranger raises the event: the wasp is not owned, the second ranger changes
    // nothing, and null is turned away.
    for (WeaponData* weapon : {wasp, ranger, ranger, static_cast<WeaponData*>(nullptr)})
        App::User().SetSecondaryWeapon(weapon);
    RunUntilSaved();
    EXPECT_THAT(chosen, ElementsAre(ranger));
    EXPECT_EQ(SavedRoot()["User"]["SecondaryWeapon"].AsString(), "ranger");
}
