/*
 * Tests the end of a team match: the ranking of players, the coins and keys paid, the steps of the
 * results window, the reward video and the way home. The fixture plays a short real round with
 * scores and feats written in beforehand, and notes the balances just before the window opens,
 * because the payout happens at that opening. Two continues then lead from the outcome over the
 * scoreboard to the reward. The ranking has its own cases, which need no match.
 */
#include "engine/canvas/Canvas.h"
#include "match/hud/minimap/MiniMap.h"
#include "match/hud/minimap/MiniMapUtils.h"
#include "match/modes/AIManager.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "progression/profile/ProfileData.h"
#include "screens/hud/UIScoreboard.h"
#include "screens/results/IntrospectiveSort.h"
#include "screens/results/UITDMFinish.h"
#include "services/ads/AdsController.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Testing;
using QMFramework::App;
using testing::ElementsAre;
using Stat = UITDMFinish::SortStat;

namespace {

/// Kills, deaths and a name for each entry; the names come back in the sorted order.
std::string Sorted(const std::vector<std::tuple<char, int, int>>& entries) {
    std::vector<std::pair<char, Stat>> places;
    for (const auto& [name, kills, deaths] : entries) places.push_back({name, {nullptr, kills, deaths}});
    // Sorting goes through the window's own comparison and sort, because the order among tied
    // players depends on the algorithm and not only on the comparison.
    IntrospectiveSort(std::span(places),
                      [](const auto& x, const auto& y) { return UITDMFinish::Compare(x.second, y.second); });
    std::string names;
    for (const auto& place : places) names += place.first;
    return names;
}

/// A round of two on a bare floor that ends after a few seconds, with the player's feats written in beforehand.
class Results : public testing::Test {
protected:
    // The room lasts three seconds, so the feats and scores have to be written right after the
    // scene has loaded, before the round ends and the window reads them. An ASSERT in here leaves
    // only this function, and the calling case runs on.
    void PlayRound(int team1, int team2, const PropertyTable& feats) {
        BootApp();
        QMNetwork::SetNickName("AmberFox");
        QMNetwork::CreateRoom("Room", {2, "WalledRound", {{PropertiesKeys::RoomTimeKey, 3}}});
        Scene::LoadNow("test/WalledRound");
        RunFrames();
        QMNetwork::LocalPlayer().SetCustomProperties(feats);
        QMNetwork::CurrentRoom()->SetCustomProperties(
            {{PropertiesKeys::Team1Score, team1}, {PropertiesKeys::Team2Score, team2}});
        // Taken before the window opens, since the reward is paid at that moment and would
        // otherwise be part of the baseline.
        coins = App::User().SoftCurrency();
        keys = App::User().HardCurrency();
        ASSERT_TRUE(RunUntil([] { return Window().Showing(); }, 5));
    }

    // Includes inactive objects because the window is also looked up before it shows.
    static UITDMFinish& Window() { return *Scene::Find<UITDMFinish>(Inactive::Include); }
    static std::string Text(std::string_view name) { return TextOf(Window().Owner(), name); }
    int Gained() const { return App::User().SoftCurrency() - coins; }
    int KeysGained() const { return App::User().HardCurrency() - keys; }

    /// Through the outcome and the scoreboard to the reward.
    static void ToTheReward() {
        // The continue button appears only after the outcome has played, hence the wait. The first
        // click goes on to the scoreboard and the second to the reward.
        ASSERT_TRUE(RunUntil([] { return Window().Owner().FindDescendant("ContinueButton")->IsActive(); }, 6));
        Window().OnContinueButtonClick();
        Window().OnContinueButtonClick();
    }

    int coins = 0, keys = 0;
};

// Shared by the cases that check the full payout; together these feats are worth 3 x 10 + 5 + 10 =
// 45 coins.
const PropertyTable winnerFeats = {{PropertiesKeys::KillsKey, 3},
                                   {PropertiesKeys::HeadshotKey, 1},
                                   {PropertiesKeys::DoubleKillKey, 1},
                                   {PropertiesKeys::DeathsKey, 2}};

}  // namespace

TEST(UITDMFinish, RanksMoreKillsThenMoreDeathsFirstAndSettlesTiesByItsOwnSort) {
    // In the third case a stable sort would give cab. Moving the best entry to the front by
    // swapping the first and third places gives cba, and the tied pair stays turned round. Going
    // over to a standard sort would therefore change the places players see.
    const struct {
        std::vector<std::tuple<char, int, int>> entries;
        const char* sorted;
    } cases[] = {
        {{{'P', 2, 1}, {'a', 2, 1}, {'b', 2, 1}, {'c', 2, 1}}, "Pabc"},  // a tied player stays ahead of the bots
        {{{'P', 2, 1}, {'a', 2, 3}, {'b', 5, 0}}, "baP"},                // more deaths rank higher
        {{{'a', 1, 0}, {'b', 1, 0}, {'c', 2, 0}}, "cba"},  // three pass fixed pairs, which is no stable sort
        {{{'a', 1, 0}, {'b', 1, 0}}, "ab"},
        {{{'a', 0, 0}, {'b', 3, 0}, {'c', 0, 0}, {'d', 3, 0}, {'e', 1, 0}}, "bdeac"},
    };
    for (const auto& [entries, sorted] : cases) EXPECT_EQ(Sorted(entries), sorted);

    std::vector<std::tuple<char, int, int>> many;
    // Forty entries take the sort beyond its small cases. Kills run from 0 to 4 and deaths from 0
    // to 3, so entry 3 has 21 % 5 = 1 kill and 9 % 4 = 1 death. The pattern repeats after 20
    // entries, so each one has a tied partner.
    for (int i = 0; i < 40; ++i) many.emplace_back(static_cast<char>('0' + i), (i * 7) % 5, (i * 3) % 4);
    const std::string order = Sorted(many);
    for (std::size_t i = 1; i < order.size(); ++i) {
        // Each name is the character '0' plus the entry's index, so subtracting '0' finds the
        // entry again. Ties may fall either way, so only the order of neighbours is checked.
        const auto& [a, ka, da] = many[static_cast<std::size_t>(order[i - 1] - '0')];
        const auto& [b, kb, db] = many[static_cast<std::size_t>(order[i] - '0')];
        EXPECT_LE(UITDMFinish::Compare({nullptr, ka, da}, {nullptr, kb, db}), 0) << order;
    }
}

TEST(UITDMFinish, NamesEveryPlace) {
    // Ranks count from zero, so rank 10 is the eleventh place.
    const std::pair<int, const char*> cases[] = {
        {0, "1ST PLACE"}, {1, "2ND PLACE"}, {2, "3RD PLACE"}, {3, "4TH PLACE"}, {10, "11TH PLACE"}};
    for (const auto& [rank, text] : cases) EXPECT_EQ(UITDMFinish::GetRankText(rank), text);
}

TEST_F(Results, AFirstPlaceWinPaysItsPlaceItsStreaksAndFiveKeysOnceAtOpening) {
    PlayRound(3, 1, winnerFeats);
    EXPECT_EQ(Window().MyRank(), 0);
    // A win in first place is worth 330 coins, and the feats add 30 + 5 + 10, for 375 in all.
    EXPECT_EQ(Gained(), 330 + 3 * 10 + 5 + 10);
    EXPECT_EQ(KeysGained(), 5);
    std::vector<std::string> lines;
    for (const FinishUIRewardItem& line : Window().DetailRewards())
        lines.push_back(fmt::format("{} {}x{}={}", line.Name, line.Quantity, line.Prize, line.SubTotal));
    EXPECT_THAT(lines, ElementsAre("KILL 3x10=30", "HEADSHOT 1x5=5", "DOUBLE KILL 1x10=10"));

    const SceneStatisticData& played = App::User().Statistics().ScenesStatistics.back();
    EXPECT_EQ(played.SceneName, "WalledRound");
    EXPECT_EQ(played.WinTimes, 1);
    EXPECT_EQ(played.Kills, 3);
    EXPECT_EQ(played.DoubleKills, 1);

    ToTheReward();
    EXPECT_EQ(Text("PlaceName"), "1ST PLACE");
    EXPECT_EQ(Text("TotalCoins"), "375");
    EXPECT_EQ(Text("TotalKeys"), "5");
    EXPECT_EQ(Window().Owner().FindDescendant("Lines")->ChildCount(), 3);
    std::vector<std::string> badges;
    // Badges that were not earned stay in the list as inactive children and are skipped. The place
    // badge comes after those for the feats.
    for (const Object* badge : Window().Owner().FindDescendant("Badges")->Children())
        if (badge->IsActive()) badges.push_back(TextOf(*badge, "Name"));
    EXPECT_THAT(badges, ElementsAre("KILL", "HEADSHOT", "DOUBLE KILL", "FIRST PLACE"));
    EXPECT_EQ(Gained(), 375) << "walking through the steps pays nothing more";
}

// No round is played here: the scene is loaded without a room and the window is shown by hand,
// with the map enlarged just before. Showing must both shrink the map and switch off its canvas.
TEST_F(Results, TakeTheRoundsMapOffTheScreenAlsoWhenItWasOpenWhole) {
    BootApp();
    Scene::LoadNow("test/WalledRound");
    RunFrames();
    MiniMap& map = *MiniMapUtils::GetMiniMap(0);
    map.ToggleSize();
    Window().Show();
    EXPECT_FALSE(map.isFullScreen());
    EXPECT_FALSE(Scene::FindNamed("MiniMapCanvas")->Require<Canvas>().IsEnabled());
}

TEST_F(Results, ADrawIsALossAndStaysOnEachStepUntilContinued) {
    // Equal scores pay the lesser reward of 250 coins and 3 keys, and no win is recorded.
    PlayRound(2, 2, {});
    EXPECT_EQ(Gained(), 250);
    EXPECT_EQ(KeysGained(), 3);
    EXPECT_EQ(App::User().Statistics().ScenesStatistics.back().WinTimes, 0);
    EXPECT_TRUE(Window().Owner().FindDescendant("Lost")->IsActive());

    // Thirty seconds are far longer than any step needs to play out, so a step that moved on by
    // itself would be noticed.
    RunSeconds(30);
    EXPECT_EQ(Window().Step(), 0);
    Window().OnContinueButtonClick();
    RunSeconds(30);
    EXPECT_EQ(Window().Step(), 1);
    EXPECT_TRUE(Scene::Find<UIScoreboard>()->IsStatic());
}

TEST_F(Results, AWatchedVideoDoublesTheRewardOnceAndASkippedOneNot) {
    PlayRound(3, 1, winnerFeats);
    // The video has to be available before the reward step is reached, as the offer is expected to
    // be up as soon as that step opens.
    ASSERT_TRUE(RunUntil([] { return App::Ads().CanShowIncentivizedVideo(); }));
    ToTheReward();
    const Object& offer = *Window().Owner().FindDescendant("DoubleReward");
    ASSERT_TRUE(offer.IsActive());

    Window().OnDoubleRewardClick();
    // Skipping after one second closes the video unfinished, which must pay nothing and leave the
    // offer standing.
    Play("wait 1\ntap SkipAd");
    RunSeconds(1);
    EXPECT_EQ(Gained(), 375);
    EXPECT_EQ(Text("TotalCoins"), "375");
    ASSERT_TRUE(offer.IsActive()) << "a skipped video may be tried again";

    ASSERT_TRUE(RunUntil([] { return App::Ads().CanShowIncentivizedVideo(); }));
    Window().OnDoubleRewardClick();
    RunSeconds(7);
    // The full video pays the first reward once more: 375 + 375 = 750 coins and 5 + 5 = 10 keys.
    EXPECT_EQ(Gained(), 750);
    EXPECT_EQ(KeysGained(), 10);
    EXPECT_EQ(Text("TotalCoins"), "750");
    EXPECT_FALSE(offer.IsActive());
    // The offer has been used up, so this click must do nothing, even though the handler is called
    // directly and not through the hidden button.
    Window().OnDoubleRewardClick();
    RunSeconds(7);
    EXPECT_EQ(Gained(), 750);
}

TEST_F(Results, AVideoThatEndsAfterTheWindowHasGoneStillPays) {
    PlayRound(3, 1, winnerFeats);
    ASSERT_TRUE(RunUntil([] { return App::Ads().CanShowIncentivizedVideo(); }));
    ToTheReward();
    Window().OnDoubleRewardClick();
    // Loading another scene takes the window away in the middle of the video. The payment must
    // reach the user all the same, and the window must not be looked up from here on.
    Scene::LoadNow("test/Empty");
    RunSeconds(7);
    EXPECT_EQ(Gained(), 750);
}

TEST_F(Results, GoesHomeOnceAfterItsCountdownOrAtTheNextContinue) {
    PlayRound(0, 1, {});
    int menus = 0;
    // Counts the loads of the menu, so that going home twice would show up as 2.
    App::MenuLoaded.Subscribe(&Window(), [&] { ++menus; });
    ToTheReward();
    // The countdown has reached zero but the menu has not loaded yet, so the continues below meet
    // a departure that is already due.
    RunSeconds(15.5);
    EXPECT_EQ(Text("HomeIn"), "Home in 0");
    EXPECT_EQ(menus, 0);
    Window().OnContinueButtonClick();
    Window().OnContinueButtonClick();
    ASSERT_TRUE(RunUntil([&] { return menus > 0; }, 5));
    // Leaves time for a second load to arrive, in case the countdown and the two clicks had each
    // started one.
    RunSeconds(2);
    EXPECT_EQ(menus, 1);
}
