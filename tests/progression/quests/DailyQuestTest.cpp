/*
 * Drives the daily quests through their whole day: a quest is drawn or loaded, counts game events
 * while a level runs, is claimed for a crate, and resets at midnight. The helpers steer this from
 * outside, by loading a save that names a quest, filling its count, or moving the clock and
 * running the schedule check. A claim needs a finished match first, so the tests that claim call
 * FinishMatch early on.
 */
#include "engine/core/Random.h"
#include "match/modes/EventHandler.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "match/modes/IGameModeLogic.h"
#include "match/room/QMNetwork.h"
#include "progression/Career.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/store/StoreRandomItemPackData.h"
#include "support/JsonLines.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace {

/// The day's quest, which resets at the next midnight.
DailyQuestItem& Offer(std::string_view id) {
    const DateTime reset = Calendar::UtcNow().Date().AddDays(1);
    // The doubled braces are literal ones for fmt. The save names no progress, so the quest starts
    // from nothing.
    LoadOver(fmt::format(
        R"({{"Quests": {{"CurrentQuest": {{"QuestId": "{}"}}, "QuestResetDate": [{}, {}, {}, 0, 0, 0, 0]}}}})", id,
        reset.Year(), reset.Month(), reset.Day()));
    return *App::Quests().CurrentQuest();
}

void CompleteQuest() {
    // Fills the count directly, so it works for whatever kind of quest was drawn.
    DailyQuestItem& quest = *Ref(App::Quests().CurrentQuest());
    quest.SetCompletedAmount(quest.RequiredAmount());
}

int ClaimsAt(DateTime utc) {
    Calendar::Set(utc);
    // Setting the clock alone changes nothing here; the check is what notices a new day. Some
    // callers want only that effect and ignore the result.
    App::Quests().CheckSchedule();
    return App::Quests().DailyCompletedQuest();
}

/// Five kills with two head shots, three weapons picked up and one thing that is none, and two rounds with one win.
void PlayTwoRounds() {
    for (const bool headshot : {true, false, true, false, false})
        EventHandler::FireLocalKillEvent({.ByHeadshot = headshot});
    for (const char* weapon : {"ranger", "wasp", "viper"})
        EventHandler::CallOnWeaponPicked(Item<WeaponData>(weapon).Weapon());
    EventHandler::CallOnWeaponPicked(nullptr);
    for (const Team scorer : {Team::Team1, Team::Team2}) {
        RoomExtensions::SetTeamScore(*QMNetwork::CurrentRoom(), scorer, 1);
        EventHandler::CallOnRoundEnd();
    }
}

}  // namespace

TEST(DailyQuest, EachKindCountsItsOwnEventsAndOnlyInALevel) {
    // The rounds write team scores into the current room, so it has to exist first.
    QMNetwork::CreateRoom("Room", {});
    // Both components are disabled, so they supply the game mode logic without running a match of
    // their own.
    const Object& match = Spawn(
        R"({"components": {"GameManagerMultiPlayer": {"enabled": false}, "TeamDeathMatch": {"enabled": false}}})");
    match.Require<GameManagerMultiPlayer>().GameModeLogic = match.Find<IGameModeLogic>();

    // The kills come twice, so listeners left over from the first quest would show up in the
    // second as more than 5.
    const std::pair<const char*, int> cases[] = {{"kills", 5},   {"kills", 5}, {"headshots", 2},
                                                 {"pickups", 3}, {"wins", 1},  {"matches", 2}};
    for (const auto& [id, steps] : cases) {
        const DailyQuestItem& quest = Offer(id);
        PlayTwoRounds();
        // The same rounds are played before, during and after the level, and only the middle ones
        // may count. The level is announced twice to show that a quest does not listen twice,
        // which would turn 5 kills into 10.
        App::LevelLoaded.Raise();
        App::LevelLoaded.Raise();
        PlayTwoRounds();
        App::MenuLoaded.Raise();
        PlayTwoRounds();
        EXPECT_EQ(quest.CompletedAmount(), steps) << id;
        EXPECT_THAT(quest.QuestDescription(), testing::HasSubstr(std::to_string(quest.RequiredAmount())));
    }
}

TEST(DailyQuest, TurnsAtLocalMidnightAcrossDaylightSavingChanges) {
    Calendar::SetTimeZone("America/New_York");
    FinishMatch();
    // In UTC: the day of 23 hours, an ordinary one after it, and the day of 25.
    const std::pair<DateTime, DateTime> days[] = {{{2025, 3, 9, 6}, {2025, 3, 10, 4}},
                                                  {{2025, 3, 10, 6}, {2025, 3, 11, 4}},
                                                  {{2025, 11, 2, 5}, {2025, 11, 3, 5}}};
    for (const auto& [morning, midnight] : days) {
        ClaimsAt(morning);
        CompleteQuest();
        App::Quests().Claim();
        // Reloading here makes the reset time come from the save, so it is tested as stored and
        // not only as first computed.
        LoadOver(SaveText());
        EXPECT_EQ(ClaimsAt(midnight.AddSeconds(-1)), 1) << midnight.ToString();
        EXPECT_EQ(App::Quests().ResetTimeRemain(), TimeSpan::FromSeconds(1));
        EXPECT_EQ(ClaimsAt(midnight.AddSeconds(1)), 0) << midnight.ToString();
    }
}

TEST(DailyQuest, ClaimsOpenTheDaysRewardsUpToTheQuota) {
    BootToMenu();
    RunFrames(5);
    DailyQuestManager& quests = App::Quests();
    // The quest asks for 20, so 22 overshoots it; the report checked at the end must show both
    // numbers.
    Offer("kills").SetCompletedAmount(22);
    EXPECT_FALSE(quests.CanClaim()) << "before the first match";
    FinishMatch();

    for (const char* crate : {"supply_crate", "supply_crate", "combat_crate"}) {
        // The reward is taken before the claim, because CurrentReward has moved on afterwards.
        const StoreRandomItemPackData& reward = *quests.CurrentReward();
        EXPECT_EQ(reward.UniqueId(), crate);
        if (!quests.CanClaim()) CompleteQuest();
        quests.Claim();
        // The second claim meets a new, unfinished quest or none, and must not use up another of
        // the day's three.
        quests.Claim();
        EXPECT_FALSE(reward.Items().empty());
    }
    // With the quota used up, even a reroll brings no new quest.
    quests.Reroll();
    EXPECT_TRUE(quests.CompletedToday());
    EXPECT_EQ(quests.CurrentQuest(), nullptr);

    const Json::Array lines = ServiceLines("analytics.jsonl");
    const auto claim = std::ranges::find_if(
        lines, [](const Json& line) { return line["event"] == "QuestClaimed" && line["client"] == "engine"; });
    ASSERT_NE(claim, lines.end());
    EXPECT_EQ((*claim)["parameters"].Dump(), R"({"rwd":"pack_supply_crate","ttl":"quest_kills","amt":20,"c-amt":22})");
}

TEST(DailyQuest, AnUnclaimedQuestSurvivesARestartButNotTheDay) {
    Calendar::Set({2025, 6, 1, 12});
    Launch([] {
        FinishMatch();
        App::Quests().CheckSchedule();
        // The quest is finished but not claimed when the launch ends, so the claim has to come out
        // of the save.
        CompleteQuest();
        RunUntilSaved();
    });
    EXPECT_TRUE(App::Quests().CanClaim());
    ClaimsAt({2025, 6, 2, 13});
    EXPECT_FALSE(App::Quests().CanClaim());
}

TEST(DailyQuest, ARerolledQuestStopsListening) {
    const DailyQuestData& task = *Offer("kills").QuestData();
    // Starts the old quest listening, so that the reroll has something to stop.
    App::LevelLoaded.Raise();
    App::Quests().Reroll();
    EventHandler::FireLocalKillEvent({.ByHeadshot = true});
    EXPECT_FALSE(task.IsExcuteInLevelAction());
    // The replacement must not inherit the kill either, whichever quest was drawn.
    EXPECT_EQ(App::Quests().CurrentQuest()->CompletedAmount(), 0);
}

TEST(DailyQuest, TheDrawFavoursTheFirstTaskByOneChance) {
    const auto& quests = Spawn(R"({"components": {"DailyQuestManager": {"questDatas": [
        {"type": "DailyQuestKills", "uniqueId": "a", "weight": 1}, {"type": "DailyQuestKills", "uniqueId": "b", "weight": 1},
        {"type": "DailyQuestKills", "uniqueId": "c", "weight": 2}]}}})")
                             .Require<DailyQuestManager>();
    for (int seed = 0; seed < 20; ++seed) {
        Random::Seed(seed);
        // The weights add up to 4, giving rolls from 0 to 3: 0 and 1 draw a, 2 draws b and 3 draws
        // c. A second stream with the same seed predicts the roll, so the draw has to be the first
        // use of Random after seeding.
        EXPECT_EQ(quests.PickQuestData()->UniqueId()[0], "aabc"[RandomStream(seed).Range(0, 4)]);
    }
}

// Today one jump of ten years, with the day's quests done then, locked the quests for those ten years.
TEST(DailyQuest, AClockThatCameBackFromYearsAheadLocksNoQuests) {
    BootAndSettle();
    // The loop below ends only when the day's quota is claimed, and nothing can be claimed before
    // a first match.
    FinishMatch();
    EXPECT_EQ(ClaimsAt({2035, 6, 1, 12}), 0);
    while (!App::Quests().CompletedToday()) {
        CompleteQuest();
        App::Quests().Claim();
    }
    EXPECT_EQ(ClaimsAt({2025, 6, 1, 12}), 0);
    EXPECT_NE(App::Quests().CurrentQuest(), nullptr);
    EXPECT_EQ(ClaimsAt({2025, 6, 1, 20}), 0) << "the day's quests go on";
}
