/*
 * Checks the order of a kill's bookkeeping: counts, feed line, score and event. The fixture joins
 * a room and listens both as a room callback and as a subscriber to OnLocalKill. What it hears
 * goes through Note, which compares the feed with its state at the last Expect. A test therefore
 * calls Expect first, deals the fatal damage and then compares the journal. No frame runs in
 * between, so the whole order has to come out of the damage call itself.
 */
#include "engine/canvas/Label.h"
#include "engine/scene/Scene.h"
#include "match/bots/AIAgent.h"
#include "match/bots/combat/HealthScript.h"
#include "match/modes/AIManager.h"
#include "match/modes/DamageData.h"
#include "match/modes/EventHandler.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "match/room/QMNetwork.h"
#include "player/controller/FPHealth.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Testing;
using Journal = std::vector<std::string>;

namespace {

constexpr const char* Local = "AmberFox";

/// A round on a bare floor, where nobody dies unless the test kills them, and every bot has joined. Each step of a
/// kill's bookkeeping that can be heard leaves a line in the journal, which tells whether the feed showed the kill yet.
class CreditedKill : public testing::Test, public Tracked, public IRoomCallback {
protected:
    void SetUp() override {
        BootApp();
        QMNetwork::SetNickName(Local);
        QMNetwork::CreateRoom("Room", {8, "", {{PropertiesKeys::RoomTimeKey, 300}}});
        QMNetwork::AddCallbackTarget(*this);
        Scene::LoadNow("test/WalledRound");
        RunSeconds(26);
        EventHandler::OnLocalKill.Subscribe(this,
                                            [this](const KillInfo& kill) { Note("kill event of " + kill.Killed); });
    }

    static std::vector<AIAgent*> Living(Team team) {
        // Copies the list, so that the indices a test uses hold even if AllBots changes as bots
        // die.
        std::vector<AIAgent*> bots(AIManager::Instance()->AllBots.begin(), AIManager::Instance()->AllBots.end());
        std::erase_if(bots, [team](const AIAgent* bot) { return bot->AITeam != team; });
        return bots;
    }

    /// Starts a new journal, for a kill whose feed line has this name in it.
    void Expect(std::string named) {
        const std::vector<Object*>& lines = Scene::FindNamed("Lines")->Children();
        // The newest line comes first. Remembering it tells a new line from an old one that
        // happens to have the same name in it.
        _lineBefore = lines.empty() ? nullptr : lines[0];
        _named = std::move(named);
        journal.clear();
    }

    bool FeedShowsTheKill() const {
        const std::vector<Object*>& lines = Scene::FindNamed("Lines")->Children();
        return !lines.empty() && lines[0] != _lineBefore.Get() &&
               lines[0]->FindInChildren<Label>()->Text().find(_named) != std::string::npos;
    }

    void Note(const std::string& step) {
        journal.push_back(step + (FeedShowsTheKill() ? " after the line" : " before the line"));
    }

    void OnCustomPropertiesUpdate(const PropertyTable& changed) override {
        // One update gives one entry, even if both teams' scores are in it.
        if (changed.contains(PropertiesKeys::Team1Score) || changed.contains(PropertiesKeys::Team2Score)) Note("point");
    }
    void OnPlayerPropertiesUpdate(Player&, const PropertyTable& changed) override {
        if (changed.contains(PropertiesKeys::KillsKey)) Note("kill");
        if (changed.contains(PropertiesKeys::DeathsKey)) Note("death");
    }

    Journal journal;

private:
    Ref<Object> _lineBefore;
    std::string _named;
};

TEST_F(CreditedKill, CountsShowsScoresAndRaisesABotsDeathInTurnForWhoeverShotIt) {
    const std::vector<AIAgent*> red = Living(Team::Team2), blue = Living(Team::Team1);
    // Each case below kills a bot of its own, so four cases need four.
    ASSERT_EQ(red.size(), 4u);
    const auto stranger = std::make_shared<MultiPlayer>(MultiPlayer{.Name = "Stranger", .Team = Team::Team1});
    // The player's own kill is counted first, then shown, then scored and raised as an event. A
    // bot's kill scores before it is shown and leaves no kill entry. A shooter who was never added
    // to the match, or none at all, leaves neither an entry nor a line.
    const struct {
        GameManagerMultiPlayer::Actor shooter;  ///< None for a blast.
        bool showsInFeed;
        Journal expected;
    } cases[] = {
        {GameManagerMultiPlayer::Instance()->LocalActor,
         true,
         {"kill before the line", "point after the line", "kill event of " + red[0]->AIName() + " after the line"}},
        {blue[0]->Actor(), true, {"point before the line"}},
        {stranger, false, {}},
        {nullptr, false, {}},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& [shooter, showsInFeed, expected] = cases[index];
        AIAgent& victim = *red[index];
        Expect(victim.AIName());
        auto& health = victim.Require<Ostrel::HealthScript>();
        if (shooter) {
            EXPECT_TRUE(health.Damage(DamageData{.Damage = 1000, .From = shooter->Name, .SourceActor = shooter}));
        } else {
            // With no shooter to name, the damage goes in as a bare number through the other
            // overload.
            health.Damage(1000.0f);
        }
        EXPECT_FALSE(health.IsAlive());
        EXPECT_EQ(journal, expected) << index;
        EXPECT_EQ(FeedShowsTheKill(), showsInFeed) << index;
    }
}

TEST_F(CreditedKill, ShowsThePlayersDeathBeforeTheKillerBotScores) {
    const GameManagerMultiPlayer::Actor killer = Living(Team::Team2).at(0)->Actor();
    // The victim is the player here, so the line is recognised by the killer's name.
    Expect(killer->Name);
    GameManagerMultiPlayer::Instance()->LocalPlayer->Require<Trivex::FPHealth>().TakeDamage(
        DamageData{.Damage = 10'000, .From = killer->Name, .SourceActor = killer});
    // The line comes before the point here, the other way round from a bot's kill of another bot.
    EXPECT_EQ(journal, (Journal{"death before the line", "point after the line"}));
    EXPECT_EQ(RoomExtensions::GetRoomScore(*QMNetwork::CurrentRoom(), Team::Team2), 1);
}

}  // namespace
