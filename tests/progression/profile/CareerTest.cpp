/*
 * Covers a player's record, name and first maps. FinishMatch feeds the statistics and also moves a
 * newcomer on to the next map, while profile changes go through the backend and answer by
 * callback, so frames have to run before a result can be read.
 */
#include "progression/Career.h"

#include "match/modes/MultiPlayerGameData.h"
#include "match/room/QMNetwork.h"
#include "platform/Network.h"
#include "services/backend/BackendManager.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;
using testing::ElementsAre;
using testing::Pair;

TEST(StatisticsData, MergesMatchesByMapAndRemembersTheBestOne) {
    // The first two matches share a map and merge into one entry: 3 head shots in 7 + 3 kills give
    // a rate of 30, and the weapon is counted once per match. The third opens a second entry, and
    // the totals span both.
    FinishMatch(true, 7, 3);
    FinishMatch(false, 3);
    FinishMatch(false, 5, 0, "dock");

    const StatisticsData& statistics = App::User().Statistics();
    ASSERT_EQ(statistics.ScenesStatistics.size(), 2u);
    EXPECT_EQ(statistics.ScenesStatistics[0].HeadshotRate(), 30);
    EXPECT_THAT(statistics.ScenesStatistics[0].WeaponUsage, ElementsAre(Pair("ranger", 2)));
    EXPECT_EQ(statistics.Kills(), 15);
    EXPECT_EQ(statistics.Loses(), 2);
    EXPECT_EQ(statistics.MaxKills(), 7);
}

TEST(PlayerProfile, ChangesOnlyWhenTheBackendAgrees) {
    BootAndSettle();
    PlayerProfile& profile = App::User().Profile();
    std::vector<std::string> errors;
    const auto rename = [&](const std::string& name) {
        profile.UpdateName(name, [&](bool, const std::string& error) { errors.push_back(error); });
        // The answer comes later, so time runs here to keep the errors in the order of the calls.
        // An empty string stands for success.
        RunSeconds(0.1);
    };

    rename("Åsa");
    rename(std::string(21, 'x'));
    Platform::Network::SetReachability(Platform::Network::Reachability::None);
    rename("Offline");
    EXPECT_THAT(errors, ElementsAre("", "InvalidParams", "ConnectionError"));
    // Neither the name of 21 characters nor the one sent offline may replace the accepted one,
    // which also shows that a letter outside ASCII survives saving.
    EXPECT_EQ(SavedRoot()["User"]["PlayerProfile"]["DisplayName"].AsString(), "Åsa");
}

TEST(PlayerProfile, ANewPlayersNameAndAvatarReachTheBackend) {
    BootAndSettle();
    const PlayerProfile& profile = App::User().Profile();
    BackendManager::Dictionary online;
    // The values are copied out inside the callback, so the checks don't depend on how long the
    // pointer stays valid.
    App::Backend().ClientGetPlayerProfile([&](bool, const std::string&, const auto* values) { online = *values; });
    RunFrames(2);
    EXPECT_THAT(profile.DisplayName(), testing::MatchesRegex("Player[0-9]{5,6}"));
    EXPECT_EQ(online["DisplayName"], profile.DisplayName());
    EXPECT_EQ(online["AvatarUrl"], std::to_string(profile.AvatarIndex()));
}

TEST(LevelStart, ANewcomerMeetsTheMapsInOrderUnderTheirOwnName) {
    Content::AddFile("scenes/Loading.json", R"({"children": []})");
    MultiPlayerGameData::Instance()->AllScenes = {{.SceneName = "First"}, {.SceneName = "Second", .RoomTime = 90}};
    for (const char* expected : {"First", "Second"}) {
        QMNetwork::LeaveRoom();
        // With no scene selected, LoadingLevel has to choose the map itself.
        App::SetSelectedScene(nullptr);
        App::LoadingLevel();
        EXPECT_EQ(QMNetwork::CurrentRoom()->SceneName(), expected);
        ASSERT_TRUE(RunUntil([] { return Scene::Name() == "Loading"; }, 1)) << "one start at a time";
        FinishMatch();
    }
    // LeaveRoom comes at the top of the loop, so the room of the second map is still current here
    // and carries its time of 90.
    EXPECT_EQ(Extensions::GetKeyValue<int>(QMNetwork::CurrentRoom()->CustomProperties(), "rTk"), 90);
    EXPECT_EQ(QMNetwork::NickName(), App::User().Profile().DisplayName());
    EXPECT_EQ(QMNetwork::LocalPlayer().CountryCode(), App::User().Profile().CountryCode());
}
