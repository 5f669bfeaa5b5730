/*
 * Runs the life of the bots in a match. The match start sizes the team slots and starts one
 * filling sequence per team, and each bot that joins gets a name, a scoreboard line, a slot and a
 * body. A death moves the body from AllBots to SpawningBots, and a delayed call later replaces it
 * with a new one. The name is what ties bodies, slots and scores together, so it must be unique
 * and is copied to each new body. The round's end cancels what is pending before it removes the
 * bodies.
 */
#include "match/modes/AIManager.h"

#include <ranges>

#include "engine/core/Random.h"
#include "match/bots/AIAgent.h"
#include "match/kills/KillFeedManager.h"
#include "match/modes/EventHandler.h"
#include "match/modes/Flags.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "match/modes/GameText.h"
#include "match/modes/MatchOrder.h"
#include "match/modes/MultiPlayerGameData.h"
#include "match/room/QMNetwork.h"

using namespace Engine;

namespace {

constexpr int GeneratedNamePercent = 41;

float RespawnTime() {
    return MultiPlayerGameData::Instance()->PlayerRespawnTime;
}

}  // namespace

REGISTER_TYPE(AIManager);

void AIManager::Describe(Type<AIManager>& type) {
    type.Order(MatchOrder::Managers).Readout("living", [](const AIManager& manager) {
        return static_cast<int>(manager.AllBots.size());
    });
}

void AIManager::OnCreate() {
    // A copy, because GetRandomName removes names as they are given out and the shared list must
    // stay whole.
    BotsNames.assign(GameText::RandomNames.begin(), GameText::RandomNames.end());
    _numberOfBots = QMNetwork::CurrentRoom()->MaxPlayers();
    EventHandler::OnMatchStart.Subscribe(this, &AIManager::FirstSpawn);
    EventHandler::OnRoundEnd.Subscribe(this, &AIManager::OnRoundEnd);
}

void AIManager::FirstSpawn() {
    Team1PlayerSlots.resize(_numberOfBots / 2);
    Team2PlayerSlots.resize(_numberOfBots / 2);

    // One place is left for the local player, in Team1. In a room of 10 each team has 5 slots, and
    // 9 / 2 gives 4 bots to Team1 and 5 to Team2.
    const int teamMates = (_numberOfBots - 1) / 2;
    Start(FillTeam(Team::Team1, teamMates));
    Start(FillTeam(Team::Team2, teamMates + 1));
}

Sequence AIManager::FillTeam(Team team, int bots) {
    for (; bots > 0; --bots) {
        // The waits follow one another, so the bots trickle in. With a respawn time of 10 seconds
        // each comes 5 to 10 seconds after the one before.
        co_await Seconds(Random::Range(RespawnTime() / 2, RespawnTime()));
        SpawnBot(nullptr, team);
    }
}

// The team matters only for a new bot; a dead one returns to its own team.
void AIManager::SpawnBot(const AIAgent* agent, Team team) {
    agent ? Respawn(*agent) : Join(team);
}

void AIManager::Join(Team team) {
    AIAgent* bot = Place(team, MultiPlayerGameData::AnyBot, false);
    if (!bot) return;

    // The name comes first because the statistics, the slot and the join message all use it. It
    // must also be drawn before the line is added below, since GetRandomName turns down names that
    // already have one.
    bot->SetAIName(GetRandomName());
    bot->AICountryCode = Flags::GetRandomCountryCode();
    BotsStatistics.push_back({.Name = bot->AIName(), .CountryCode = bot->AICountryCode, .Team = team});
    CheckPlayerSlot(*bot, team);
    if (KillFeedManager* feed = KillFeedManager::Instance())
        feed->SendTeamHighlightMessageEvent(bot->AIName(), bot->AICountryCode, GameManagerMultiPlayer::JoinMessage,
                                            team);
    Enter(*bot);
}

void AIManager::Respawn(const AIAgent& dead) {
    if (dead.AITeam == Team::None) return Log::Error("This bot has not team");
    // Normally the bot's name still holds its slot. If it has lost it and no other is free, the
    // bot leaves the match along with its scoreboard line.
    if (!CheckPlayerSlot(dead, dead.AITeam)) {
        std::erase_if(BotsStatistics, [&](const BotsStats& stats) { return stats.Name == dead.AIName(); });
        return;
    }

    AIAgent* bot = Place(dead.AITeam, dead.Id, true);
    if (!bot) return;

    bot->SetAIName(dead.AIName());
    bot->AICountryCode = dead.AICountryCode;
    Enter(*bot);
}

AIAgent* AIManager::Place(Team team, int templateId, bool nextPointInTurn) const {
    const Object* original = MultiPlayerGameData::Instance()->GetBot(team, templateId);
    const Object* point = GameManagerMultiPlayer::Instance()->GetAnTeamSpawnPoint(team, nextPointInTurn);
    if (!original || !point) {
        // When both are missing, the message names the spawn point.
        Log::Warning("A bot of {} cannot spawn without a {}", EnumName(team), point ? "template" : "spawn point");
        return nullptr;
    }

    auto& bot = Instantiate(*original, point->Position(), point->Rotation()).Require<AIAgent>();
    bot.AITeam = team;
    return &bot;
}

// Expects the name, country and team to be set already, as they are announced here. Being listed
// in AllBots is what later lets OnBotDeath queue the bot for a respawn.
void AIManager::Enter(AIAgent& bot) {
    bot.Init();
    EventHandler::OnRemoteActorChange(bot.AIName(), bot.BuildPlayer(true), true);
    AllBots.push_back(&bot);
}

bool AIManager::CheckPlayerSlot(const AIAgent& agent, Team team) {
    if (team != Team::Team1 && team != Team::Team2) return true;

    std::vector<PlayersSlot>& slots = team == Team::Team1 ? Team1PlayerSlots : Team2PlayerSlots;
    // A returning bot is recognised by name, so it keeps its slot and does not take a second one.
    if (std::ranges::count(slots, agent.AIName(), &PlayersSlot::Bot) > 0) return true;
    if (!HasSpaceInTeamForBot(team)) return false;

    const auto free =
        std::ranges::find_if(slots, [](const PlayersSlot& slot) { return slot.Player.empty() && slot.Bot.empty(); });
    if (free == slots.end()) return false;

    free->Bot = agent.AIName();
    return true;
}

// Looks only at players, so a slot held by a bot still counts as space. CheckPlayerSlot therefore
// searches again for a slot with both names empty.
bool AIManager::HasSpaceInTeamForBot(Team team) const {
    return std::ranges::any_of(team == Team::Team1 ? Team1PlayerSlots : Team2PlayerSlots,
                               [](const PlayersSlot& slot) { return slot.Player.empty(); });
}

std::string AIManager::GetRandomName() {
    std::optional<int> lastListed;
    std::string name;
    do {
        // Draws of 0 to 40 out of 0 to 99 take a generated name, as does an empty list.
        if (Random::Range(0, 100) < GeneratedNamePercent || BotsNames.empty()) {
            name = MultiPlayerGameData::Instance()->GetPlayerRandomName();
        } else {
            lastListed = Random::Range(0, static_cast<int>(BotsNames.size()));
            name = BotsNames[*lastListed];
        }
    } while (name.empty() || name == QMNetwork::NickName() || StatsOf(name));

    // The list does not change inside the loop, so the index still holds. If a generated name was
    // accepted after a listed one, the listed one had just been turned down and is dropped as
    // well.
    if (lastListed) BotsNames.erase(BotsNames.begin() + *lastListed);
    return name;
}

void AIManager::SetBotKill(std::string_view killer) {
    BotsStats* stats = StatsOf(killer);
    if (!stats) return;

    ++stats->Kills;
    GameManagerMultiPlayer::Instance()->SetPoint(1, GameMode::TDM, stats->Team);
}

void AIManager::SetBotDeath(std::string_view killed) {
    if (BotsStats* stats = StatsOf(killed)) ++stats->Deaths;
}

// The pointer leads into BotsStatistics and holds only until a line is added or removed.
BotsStats* AIManager::StatsOf(std::string_view name) {
    const auto found = std::ranges::find(BotsStatistics, name, &BotsStats::Name);
    return found == BotsStatistics.end() ? nullptr : &*found;
}

void AIManager::OnBotDeath(AIAgent& agent) {
    // A bot that another spawner placed is not the round's to bring back.
    if (std::erase(AllBots, &agent) == 0) return;
    SpawningBots.push_back(&agent);
    // Each death starts its own timer. As long as the respawn time stays the same, the timers run
    // out in the order of death, so taking the front of the queue picks the right bot.
    After(RespawnTime(), [this] { SpawnPendingBot(); });
}

void AIManager::SpawnPendingBot() {
    if (SpawningBots.empty()) return;

    const Ref<AIAgent> dead = SpawningBots.front();
    SpawningBots.erase(SpawningBots.begin());
    // The body may have been destroyed while it waited; its turn is then used up and nobody
    // respawns.
    if (!dead) return;

    // The corpse goes last, because the respawn reads its name, country, team and template id.
    SpawnBot(dead);
    Destroy(dead->Owner());
}

void AIManager::OnRoundEnd() {
    // Pending respawns and team filling stop first, or they could add bots after the lists are
    // cleared. Statistics and slots are kept.
    CancelDelayedCalls();
    StopAllSequences();

    const auto remove = [](AIAgent* bot) { Destroy(bot ? &bot->Owner() : nullptr); };
    std::ranges::for_each(std::views::reverse(AllBots), remove);
    std::ranges::for_each(SpawningBots, remove);
    AllBots.clear();
    SpawningBots.clear();
}
