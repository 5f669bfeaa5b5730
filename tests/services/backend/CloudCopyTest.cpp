/*
 * Runs the game through several launches to check that progress reaches the backend and returns
 * when the local data is gone. EarnCoins saves a coin total, a further launch boots with it,
 * Reinstall deletes the data folder, and the last launch has to restore the total. Other tests
 * take away the network or the backend and check that booting stays quick and that the game
 * catches up later.
 */
#include "platform/GameServices.h"
#include "platform/Network.h"
#include "platform/local/Conditions.h"
#include "progression/Career.h"
#include "services/backend/BackendManager.h"
#include "services/backend/StatisticManager.h"

using namespace Engine;
using namespace Platform;
using namespace QMFramework;
using namespace Testing;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

void EarnCoins(int total) {
    BootAndSettle();
    App::User().SetSoftCurrency(total);
    RunUntilSaved();
}

void Reinstall() {
    // Only the data folder goes; the backend's own records have to survive for anything to be
    // restored.
    std::filesystem::remove_all(Home::DataFolder());
}

}  // namespace

TEST(CloudCopy, BringsTheCoinsBackAfterAReinstall) {
    // The second pass shows that a newer total replaces the copy already stored: 8765 must come
    // back, not 4321.
    for (const int coins : {4321, 8765}) {
        Launch([=] { EarnCoins(coins); });
        Launch(BootAndSettle);
        Reinstall();
        Launch([=] {
            BootAndSettle();
            EXPECT_TRUE(App::FirstSession());
            EXPECT_EQ(App::User().SoftCurrency(), coins);
            EXPECT_EQ(SavedRoot()["User"]["SoftCurrency"].AsInt(), coins);
        });
    }
}

TEST(CloudCopy, TheRestoredProfileStillReachesTheSave) {
    Launch([] { EarnCoins(1); });
    Launch(BootAndSettle);
    Reinstall();
    BootAndSettle();
    RunUntilSaved();
    // The rename follows the restore and its save, so it reaches the file only if the restored
    // profile is still tied to what gets saved.
    App::User().Profile().SetDisplayName("Renamed");
    RunUntilSaved();
    EXPECT_EQ(SavedRoot()["User"]["PlayerProfile"]["DisplayName"].AsString(), "Renamed");
}

TEST(CloudCopy, WithoutABackendTheGameBootsAsFastAndCatchesUpLater) {
    const std::function<void()> troubles[] = {
        [] { Network::SetReachability(Network::Reachability::None); },
        [] { Conditions<Backend>::Get().failing = Conditions<GameServices>::Get().failing = true; },
        [] { Conditions<Backend>::Get().delay = 3600; }};
    for (const auto& trouble : troubles) {
        Launch([&] {
            trouble();
            BootToMenu();
            EXPECT_LT(Time::Real(), 2);
            FinishMatch(true, 10, 4);
            App::User().GainReward(100);
            Time::AddRealTime(121);
            RunUntilSaved();
            EXPECT_EQ(App::Backend().DataVerion(), 0u);
        });
    }

    BootAndSettle();
    EXPECT_EQ(App::User().SoftCurrency(), 500);
    EXPECT_EQ(App::Backend().DataVerion(), 1u);
    Time::AddRealTime(121);
    RunFrames(3);
    BackendManager::StatisticValues online;
    App::Backend().ClientGetUserStatistic({}, [&](bool, const std::string&, const auto* values) { online = *values; });
    RunFrames(2);
    // Three launches of one won match each add up: 3 × 10 kills, 3 × 4 headshots and 3 victories.
    EXPECT_THAT(online, ElementsAre(FieldsAre("Headshots", 12), FieldsAre("Kills", 30), FieldsAre("Victories", 3)));
}

// Today a start without the network stayed logged out for the whole session.
TEST(CloudCopy, AfterAnOfflineStartTheLoginIsTriedAgainWhenTheNetworkComesBack) {
    Network::SetReachability(Network::Reachability::None);
    BootAndSettle();
    ASSERT_FALSE(App::Backend().Authenticated());
    RunFrames(6);
    Network::SetReachability(Network::Reachability::Lan);
    RunFrames(6);
    EXPECT_TRUE(App::Backend().Authenticated());
    EXPECT_FALSE(App::User().Profile().Id().empty());
}
