/*
 * Checks the battle rewards, the bot lookup and the teams' names and colours on values built in
 * place, without a scene.
 */
#include "match/modes/MultiPlayerGameData.h"

#include "support/Testing.h"

using namespace Engine;
using namespace Testing;

TEST(BattleRewards, APlaceOutsideTheTableEarnsWhatTheNearestDoes) {
    BattleRewards rewards;
    EXPECT_EQ(rewards.GetSoftcurrencyReward(true, 0), 480);
    EXPECT_EQ(rewards.GetSoftcurrencyReward(false, 9), 260);
    EXPECT_EQ(rewards.GetKeyReward(true, -1), 5);
    // An emptied table has no nearest place to fall back on, so the answer is 0.
    rewards.keysForLoser.clear();
    EXPECT_EQ(rewards.GetKeyReward(false, 0), 0);
}

TEST(MultiPlayerGameData, FindsABotOfATeamByItsId) {
    MultiPlayerGameData data;
    data.BotsTeam1 = {&MakeTemplate("{}"), &MakeTemplate("{}")};
    EXPECT_EQ(data.GetBot(Team::Team1, 1), data.BotsTeam1[1].Get());
    // An id of -1 asks for no bot in particular and finds one as long as the team has any. Team2's
    // list is empty, so there it yields null.
    EXPECT_NE(data.GetBot(Team::Team1, -1), nullptr);
    EXPECT_EQ(data.GetBot(Team::Team1, 2), nullptr);
    EXPECT_EQ(data.GetBot(Team::Team2, -1), nullptr);
    EXPECT_EQ(data.GetBot(Team::All, 0), nullptr);
}

TEST(MultiPlayerGameData, ShowsTeamsInTheirColours) {
    EXPECT_EQ(Extensions::GetHtmlRGBColor(Team::Team1), "3DA5FF");
    EXPECT_EQ(Extensions::GetColor(Team::Team2, 0.5f), Color::Hex(0xFF4D4D, 0.5f));
    EXPECT_EQ(Extensions::GetColor(Team::None), Colors::White);
    EXPECT_EQ(Extensions::GetName(Team::All), "All");
}
