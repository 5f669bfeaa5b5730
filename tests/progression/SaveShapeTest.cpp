/*
 * Pins down the save format: which keys each object has and in what order, that a loaded save is
 * written back unchanged, and that damaged input costs only the damaged values. The first two
 * tests fill the save by playing a fixed evening and then read it as a tree or as text. The third
 * goes the other way, loading handwritten JSON over the game and asking the live objects what they
 * made of it.
 */
#include <fstream>

#include "platform/Disk.h"
#include "progression/Career.h"
#include "progression/daily/DailyBonus.h"
#include "progression/offers/Offers.h"
#include "progression/quests/DailyQuestManager.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace {

/// Leaves something in every corner of the save.
void PlayAnEvening() {
    // The tree holds dates and daily progress, so zone and clock are fixed before the boot.
    Calendar::SetTimeZone("Asia/Tokyo");
    Calendar::Set({2025, 3, 9, 3});
    BootAndSettle();
    FinishMatch(true, 7, 3);
    App::User().Regions()[0].Win();
    App::DailyBonus().CollectBonus();
    App::Quests().CheckSchedule();
    App::Quests().CurrentQuest()->SetCompletedAmount(99);
    App::Quests().Claim();
}

}  // namespace

TEST(SaveShape, EveryObjectHasExactlyItsKeysInOrder) {
    PlayAnEvening();
    const SaveValue root = SaveTree();
    const SaveValue &user = root["User"], &quests = root["Quests"];
    const SaveValue& scene = user["PlayerStatic"]["SceneStatistic"].AsArray()[0];
    // Each case pairs an object of the tree with its keys, joined by spaces in the order they are
    // saved.
    const std::pair<SaveValue, std::string> cases[] = {
        {root, "CustomPrefs User Inventory DailyBonus Talents Offers Quests SocialManager"},
        {user["PlayerProfile"], "Id DisplayName Avatar CountryCode"},
        {user["PlayerStatic"], "SceneStatistic MaxKills"},
        {scene,
         "SceneName PlayedTimes WinTimes Kills Deaths Headshots DoubleKills TripleKills FourKills FiveKills "
         "SixKills WeaponUsage"},
        {scene["WeaponUsage"].AsArray()[0], "WeaponId WenponUseTime"},
        {user["Region"], "SelectedIndex Regions"},
        {user["Region"]["Regions"].AsArray()[2], "Unlocked CurrentLevel"},
        {root["Inventory"]["Items"][Content::Load<ItemData>("statistics/Kills").UniqueId()],
         "Amount Initialized PendingAmount Rank RankValue"},
        {root["DailyBonus"], "CurrentDay CurrentWeek NextPrizeDay CanGetPrize UnlockedNotified"},
        {root["Offers"], "WeaponTry VideoBonus"},
        {root["Offers"]["WeaponTry"], ""},
        {root["Offers"]["VideoBonus"], "CurrentMaxPlayCount PlayCount CanShowOffer"},
        {quests, "QuestResetDate CurrentQuest DailyCompletedQuestList DailyCompletedQuest"},
        {quests["CurrentQuest"], "QuestId CompletedAmount Claimed ClaimNotified"},
        {root["SocialManager"], "IsFirstLogin"}};
    for (const auto& [saved, keys] : cases) {
        // WeaponTry is expected to have no keys, and only this check tells an empty object from a
        // value that is no object at all.
        EXPECT_TRUE(saved.IsObject()) << keys;
        EXPECT_EQ(fmt::to_string(fmt::join(KeysOf(saved), " ")), keys);
    }
}

TEST(SaveShape, ALoadedSaveIsSavedAsTheSameTreeInTheNextRun) {
    // The text goes through a file, to be compared with what the next run has loaded.
    const std::filesystem::path firstRun = TempFolder() / "tree.json";
    Launch([&] {
        PlayAnEvening();
        // The game first loads its own save, so the tree passes through loading twice: here and in
        // the next run.
        LoadOver(SaveText());
        ASSERT_TRUE(BootApp().Save());
        std::ofstream(firstRun) << SaveText();
    });
    // The same zone and moment as in the first run, or the daily parts could differ for reasons
    // that have nothing to do with loading.
    Calendar::SetTimeZone("Asia/Tokyo");
    Calendar::Set({2025, 3, 9, 3});
    EXPECT_EQ(SaveText(), Platform::Disk::Read(firstRun));
}

TEST(SaveShape, WhatIsMissingMistypedOrUnknownLeavesTheRestToLoad) {
    BootApp();
    // Nearly every section mixes values of a wrong type, range or name with good neighbours, which
    // must still load.
    LoadOver(R"({
        "User": {
            "Region": {"SelectedIndex": 9, "Regions": [{"CurrentLevel": 77}, "x", {"Unlocked": true, "CurrentLevel": -3}, {}]},
            "PlayerProfile": {"DisplayName": "Ada", "Avatar": "tall", "Hat": 1},
            "PlayerStatic": {"MaxKills": 9, "SceneStatistic": [
                7, {"SceneName": "Dock", "PlayedTimes": 2e9, "Kills": [], "WeaponUsage": [1]}, {"PlayedTimes": 2e9}]}},
        "DailyBonus": {"CurrentDay": 7, "CurrentWeek": 1, "NextPrizeDay": "soon"},
        "Offers": {"VideoBonus": {"CurrentMaxPlayCount": -5, "CanShowOffer": true}, "Lottery": {}},
        "Quests": {"CurrentQuest": {"QuestId": "gone", "CompletedAmount": 5}, "DailyCompletedQuest": -2,
                   "DailyCompletedQuestList": [3], "QuestResetDate": [2024, 6, 13, 0, 0, 0, 0]},
        "SocialManager": 4})");

    ProfileData& user = App::User();
    EXPECT_EQ(user.Regions().Selected(), &user.Regions()[2]);
    // A level beyond the range is held to its top, 77 becoming 39; below, -3 becomes 0.
    EXPECT_EQ(user.Regions()[0].CurrentLevel(), 39);
    EXPECT_FALSE(user.Regions()[1].Unlocked());
    EXPECT_EQ(user.Regions()[2].SelecetdLevel(), 0);
    EXPECT_EQ(user.Profile().DisplayName(), "Ada");
    EXPECT_EQ(user.Profile().AvatarIndex(), 0);
    // Two records of 2e9 make 4e9, which stops at INT_MAX instead of wrapping. One record alone
    // would stay below it, so the one without a SceneName counts too, while the bare 7 is skipped.
    EXPECT_EQ(user.Statistics().PlayedCount(), INT_MAX);
    EXPECT_EQ(user.Statistics().MaxKills(), 9);
    EXPECT_EQ(App::DailyBonus().CurrentWeek(), 1);
    // Days count from 0 to 6, so 7 falls back to 0 while the week beside it is kept.
    EXPECT_EQ(App::DailyBonus().CurrentDay(), 0);
    EXPECT_TRUE(App::Offers().VideoBonus().CanShowOffer());
    EXPECT_EQ(App::Offers().VideoBonus().MaxPlayCount(), 2);
    // An unknown quest id gives the empty quest. Its saved progress cannot be claimed, yet a
    // reward can still be read.
    EXPECT_EQ(App::Quests().CurrentQuest()->QuestType(), DailyQuestType::Empty);
    EXPECT_FALSE(App::Quests().CanClaim());
    EXPECT_NE(App::Quests().CurrentReward(), nullptr);
    // The section was a number, so the flag keeps its starting value.
    EXPECT_TRUE(SaveTree()["SocialManager"]["IsFirstLogin"].AsBool());
}
