/*
 * Plays team rounds in a walled scene where deaths happen only by the test's hand, and checks the
 * clock, the score, the spawning and the way out. The fixture opens a room, listens to its
 * properties and loads the scene. Tests then run seconds, deal damage with a named source or none,
 * and read the results from the room, the managers and the bots' statistics. The dead are due back
 * after about 5 s, and many of the waits are chosen just before or after that moment.
 */
#include <set>

#include "engine/render/Camera.h"
#include "match/bots/AIAgent.h"
#include "match/bots/combat/HealthScript.h"
#include "match/modes/AIManager.h"
#include "match/modes/DamageData.h"
#include "match/modes/EventHandler.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "match/modes/GameRuntime.h"
#include "match/modes/GameText.h"
#include "match/modes/MatchTimeManager.h"
#include "match/modes/TeamDeathMatch.h"
#include "player/controller/FPHealth.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

/// A round on a bare floor with a wall between the teams, so that nobody dies unless the test kills them.
class Round : public testing::Test, public Tracked, public IRoomCallback {
protected:
    // The name, the room and its length are set before the scene loads, since the round starts
    // from them. The fixture begins to listen before the load as well, so that it hears the first
    // remaining second.
    void Begin(std::uint8_t players, int seconds = 300) {
        BootApp();
        QMNetwork::SetNickName("AmberFox");
        QMNetwork::CreateRoom("Room", {players, "", {{PropertiesKeys::RoomTimeKey, seconds}}});
        QMNetwork::AddCallbackTarget(*this);
        Scene::LoadNow("test/WalledRound");
        RunFrames();
    }

    static GameManagerMultiPlayer& Match() { return *GameManagerMultiPlayer::Instance(); }
    static AIManager& Bots() { return *AIManager::Instance(); }
    static int Points(Team team) { return RoomExtensions::GetRoomScore(*QMNetwork::CurrentRoom(), team); }

    // Works on a copy of the list, so a caller may kill bots while walking through it. The
    // pointers hold only as long as the bots' bodies do.
    static std::vector<AIAgent*> Living(Team team) {
        std::vector<AIAgent*> bots(Bots().AllBots.begin(), Bots().AllBots.end());
        std::erase_if(bots, [team](const AIAgent* bot) { return bot->AITeam != team; });
        return bots;
    }

    // The name must be in the statistics, because the search result is used without a test.
    static const BotsStats& StatsOf(const std::string& name) {
        return *std::ranges::find(Bots().BotsStatistics, name, &BotsStats::Name);
    }

    // Tells whether the damage was accepted. A team mate or a bot under spawn protection refuses
    // it, and otherwise 1000 is enough to kill.
    static bool Shoot(AIAgent& victim, const GameManagerMultiPlayer::Actor& shooter) {
        return victim.Require<Ostrel::HealthScript>().Damage(
            DamageData{.Damage = 1000, .From = shooter->Name, .SourceActor = shooter});
    }

    void OnCustomPropertiesUpdate(const PropertyTable& changed) override {
        // Other properties of the room change too, and those updates carry no remaining time.
        if (const auto left = Extensions::GetKeyValue<int>(changed, PropertiesKeys::RoomTimeRemainKey))
            secondsShown.push_back(*left);
    }
    void OnPlayerPropertiesUpdate(Player&, const PropertyTable&) override {}

    std::vector<int> secondsShown;
};

TEST_F(Round, CountsDownAndEndsOnceLeavingNobody) {
    int ends = 0;
    // Subscribed before the round begins, so that no end can be missed.
    EventHandler::OnRoundEnd.Subscribe(this, [&] { ++ends; });
    Begin(8, 6);
    RunSeconds(5.5);
    EXPECT_TRUE(GameRuntime::GamePlaying());
    EXPECT_FALSE(Bots().AllBots.empty());

    RunSeconds(15);
    // Zero is announced twice, yet the round's end is raised only once.
    EXPECT_THAT(secondsShown, ElementsAre(6, 5, 4, 3, 2, 1, 0, 0));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(GameRuntime::GamePlaying());
    EXPECT_TRUE(Scene::FindAll<AIAgent>().empty());
    // After the end a spawn is refused. With no body to look from, the room's own camera has to be
    // on.
    EXPECT_FALSE(Match().SpawnPlayer(Team::Team1));
    EXPECT_FALSE(Match().LocalPlayer);
    EXPECT_TRUE(Match().RoomCamera->IsActiveAndEnabled());

    Scene::LoadNow("test/Empty");
    EXPECT_FALSE(GameRuntime::IsMultiplayer);
    EXPECT_FALSE(QMNetwork::CurrentRoom());
}

TEST_F(Round, EndsAtOnceWithNoRoomOrManager) {
    int ends = 0;
    EventHandler::OnRoundEnd.Subscribe(this, [&] { ++ends; });
    BootApp();
    Scene::LoadNow("test/Empty");
    Object& round = Object::Create("Round");
    const auto& clock = round.Add<MatchTimeManager>();
    const auto& logic = round.Add<TeamDeathMatch>();
    // Without a room the clock has no time to count and finishes within the first second. The game
    // mode then has no scores to compare and names no winner.
    RunSeconds(1);
    EXPECT_TRUE(clock.IsFinished());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(logic.GetWinnerTeam(), Team::None);
}

TEST_F(Round, IsWonOnlyByTheTeamAhead) {
    Begin(2);
    const struct {
        Team scorer, winner;
    } points[] = {{Team::Team2, Team::Team2}, {Team::Team1, Team::None}, {Team::Team1, Team::Team1}};
    for (const auto& [scorer, winner] : points) {
        // The points add up over the rows: 0:1, then 1:1, then 2:1. A tie has no winner, and the
        // local player wins with Team1.
        Match().SetPoint(1, GameMode::TDM, scorer);
        EXPECT_EQ(Scene::Find<TeamDeathMatch>()->GetWinnerTeam(), winner);
        EXPECT_EQ(Match().IsLocalPlayerWin(), winner == Team::Team1);
    }

    const LogCapture log;
    // A second game mode logs an error and leaves the first one in charge.
    Object::Create("Second").Add<TeamDeathMatch>();
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(Match().GameModeLogic.As<TeamDeathMatch>(), Scene::Find<TeamDeathMatch>());
}

TEST_F(Round, HandsOutSpawnPointsInTurnFromTheSecond) {
    Begin(2);
    std::string turns;
    for (int turn = 0; turn < 4; ++turn) turns += Match().GetAnTeamSpawnPoint(Team::Team2, true)->Name();
    EXPECT_EQ(turns, "BCAB");
}

TEST_F(Round, NeverGivesANameTwiceNorThePlayers) {
    EXPECT_EQ(std::set(GameText::RandomNames.begin(), GameText::RandomNames.end()).size(), 118u);
    Begin(2);
    std::set<std::string> names;
    for (int bot = 0; bot < 3000; ++bot) {
        // Each name enters the statistics before the next is drawn, so that it counts as taken.
        // With 118 names in the list, 3000 bots go far beyond it.
        Bots().BotsStatistics.push_back({.Name = Bots().GetRandomName()});
        names.insert(Bots().BotsStatistics.back().Name);
    }
    EXPECT_EQ(names.size(), 3000u);
    EXPECT_THAT(names, Not(Contains("AmberFox")));
}

TEST_F(Round, CreditsKillsAndBringsTheDeadBackInOrderUnderTheirNames) {
    Begin(8);
    // By now the room is full: three bots beside the player on Team1 and four on Team2.
    RunSeconds(26);
    const std::vector<AIAgent*> blue = Living(Team::Team1), red = Living(Team::Team2);
    ASSERT_EQ(blue.size(), 3u);
    ASSERT_EQ(red.size(), 4u);
    // The names are copied because the bodies they come from will be gone when they are needed.
    const std::string first = red[0]->AIName(), second = red[1]->AIName();
    const int firstTemplate = red[0]->Id;
    const Ref<AIAgent> corpse = red[0];

    EXPECT_FALSE(Shoot(*blue[0], Match().LocalActor)) << "a team mate";
    EXPECT_TRUE(Shoot(*red[0], Match().LocalActor));
    EXPECT_FALSE(Match().FindActor(first)->IsAlive);
    // One second between the two deaths lets the order of the returns be told apart.
    RunSeconds(1);
    EXPECT_TRUE(Shoot(*red[1], blue[0]->Actor()));
    // Damage without a source kills the bot, but neither team nor actor is credited.
    blue[1]->Require<Ostrel::HealthScript>().Damage(1000.0f);
    EXPECT_EQ(Points(Team::Team1), 2);
    EXPECT_EQ(Points(Team::Team2), 0) << "a blast has no owner";
    EXPECT_EQ(PlayerExtensions::GetKills(QMNetwork::LocalPlayer()), 1);
    EXPECT_EQ(StatsOf(blue[0]->AIName()).Kills, 1);
    EXPECT_EQ(StatsOf(first).Deaths, 1);

    // The first has now been dead for 5.5 s and is back, while the second, at 4.5 s, is still out.
    // After one more second both have returned, and so has the bot lost to the blast.
    RunSeconds(4.5);
    EXPECT_FALSE(corpse);
    EXPECT_FALSE(Match().FindActor(second)->IsAlive);
    ASSERT_TRUE(Match().FindActor(first)->IsAlive);
    auto& reborn = Match().FindActor(first)->Actor->Require<AIAgent>();
    // The bot comes back from the same template as well as under the same name.
    EXPECT_EQ(reborn.Id, firstTemplate);
    EXPECT_FALSE(Shoot(reborn, Match().LocalActor)) << "it is protected";

    RunSeconds(1);
    EXPECT_EQ(Bots().AllBots.size(), 7u);
    EXPECT_EQ(Bots().BotsStatistics.size(), 7u);
    EXPECT_EQ(Match().OtherActorsInScene.size(), 7u);
}

TEST_F(Round, BringsThePlayerBackUnlessTheTimeRunsOutFirst) {
    Begin(2, 20);
    const auto killPlayer = [] {
        const GameManagerMultiPlayer::Actor bot = Living(Team::Team2).at(0)->Actor();
        Match().LocalPlayer->Require<Trivex::FPHealth>().TakeDamage(
            DamageData{.Damage = 10'000, .From = bot->Name, .SourceActor = bot});
    };
    RunSeconds(6);
    const Ref<Object> firstBody = Match().LocalPlayer;
    EXPECT_FALSE(Match().RoomCamera->IsActiveAndEnabled());
    killPlayer();
    EXPECT_EQ(Points(Team::Team2), 1);

    // Stops 0.1 s short of the return, and the next wait goes 0.1 s past it.
    RunSeconds(4.9);
    EXPECT_FALSE(Match().IsLocalAlive());
    EXPECT_TRUE(Camera::Main()) << "the screen would be black";
    RunSeconds(0.2);
    EXPECT_TRUE(Match().IsLocalAlive());
    EXPECT_FALSE(firstBody);
    // The height is left out. The spawn may lie up to 2 units from the point, with a little room
    // for rounding.
    EXPECT_THAT(Math::Flat(Match().LocalPlayer->Position()), IsNear(Vec3(0, 0, -30), 2.01f));

    RunSeconds(6);
    // This death comes at about 17.1 s, so the return would fall at 22.1 s, after the round's 20 s
    // are over.
    killPlayer();
    RunSeconds(6);
    EXPECT_FALSE(Match().LocalPlayer);
    EXPECT_EQ(PlayerExtensions::GetDeaths(QMNetwork::LocalPlayer()), 2);
}

TEST_F(Round, GoesHomeWhenThePlayerIsDueBackDuringTheFade) {
    Begin(2);
    RunSeconds(6);
    const GameManagerMultiPlayer::Actor bot = Living(Team::Team2).at(0)->Actor();
    Match().LocalPlayer->Require<Trivex::FPHealth>().TakeDamage(
        DamageData{.Damage = 10'000, .From = bot->Name, .SourceActor = bot});
    // The player is due back in 0.2 s, within the way home's fade.
    RunSeconds(4.8);

    Match().Leave();
    // Covers the moment of the return as well as the whole fade, and neither may stop the other
    // scene from loading.
    RunSeconds(3);
    EXPECT_EQ(Scene::Name(), "Menu");
}

TEST_F(Round, DoesNotBringBackTheBotThatAnOddRoomHasNoSlotFor) {
    Begin(3);
    RunSeconds(16);
    for (AIAgent* bot : Living(Team::Team2)) Shoot(*bot, Match().LocalActor);
    EXPECT_EQ(Points(Team::Team1), 2);

    // Both bots stood on Team2 and one comes back. The statistics still list the two of them.
    RunSeconds(6);
    EXPECT_EQ(Living(Team::Team2).size(), 1u);
    EXPECT_EQ(Bots().BotsStatistics.size(), 2u);
}

TEST_F(Round, LeavesTheBotsOfAnotherSpawnerToIt) {
    Begin(4);
    RunSeconds(16);
    const std::size_t living = Bots().AllBots.size();
    // Made directly from a template, so the round has no record of having spawned it.
    const Ref<Object> stranger = &Instantiate(Content::Template("bots/RedFighter"), Vec3(0, 0, 20), Quat());
    RunSeconds(6);
    ASSERT_TRUE(Shoot(stranger->Require<AIAgent>(), Match().LocalActor));

    // Longer than the delay for a return, so the round has had its chance to remove or replace the
    // stranger.
    RunSeconds(6);
    EXPECT_TRUE(stranger) << "the round took its corpse away";
    EXPECT_EQ(Bots().AllBots.size(), living);
    EXPECT_EQ(Bots().BotsStatistics.size(), living);
}

}  // namespace
