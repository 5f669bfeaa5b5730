#pragma once

#include "framework/core/Singleton.h"
#include "match/modes/Team.h"

class AIAgent;

/// One place in a team. It is free while both names are empty; the local player takes none.
struct PlayersSlot {
    std::string Player, Bot;
};

/// A bot's line on the scoreboard, which outlasts its bodies.
struct BotsStats {
    std::string Name, CountryCode;
    int Kills = 0, Deaths = 0, Score = 0, Assists = 0;
    ::Team Team = ::Team::None;
};

/// Fills both teams of a match with bots, keeps their scores, brings the dead back, and removes them all at the end.
class AIManager : public QMFramework::Singleton<AIManager> {
public:
    static void Describe(Engine::Type<AIManager>& type);

    /// Also scores a point for the killer's team. Like the next, it ignores an unknown name.
    void SetBotKill(std::string_view killer);
    void SetBotDeath(std::string_view killed);
    /// Queues its respawn.
    void OnBotDeath(AIAgent& agent);

    /// Brings this dead bot back in a new body, or with none lets a new bot join the team.
    void SpawnBot(const AIAgent* agent, Team team = Team::None);
    /// Respawns the bot that has been dead longest, and removes its corpse.
    void SpawnPendingBot();

    /// Whether the bot has a slot in the team. It takes a free one if need be.
    bool CheckPlayerSlot(const AIAgent& agent, Team team);
    bool HasSpaceInTeamForBot(Team team) const;
    /// One that nobody in the match has.
    std::string GetRandomName();

    std::vector<BotsStats> BotsStatistics;           ///< In the order of joining.
    std::vector<Engine::Ref<AIAgent>> AllBots;       ///< The living.
    std::vector<Engine::Ref<AIAgent>> SpawningBots;  ///< The dead, in the order of death.
    std::vector<PlayersSlot> Team1PlayerSlots, Team2PlayerSlots;
    std::vector<std::string> BotsNames;  ///< Those not given yet.

private:
    void OnCreate() override;

    void FirstSpawn();
    Engine::Sequence FillTeam(Team team, int bots);
    void Join(Team team);
    void Respawn(const AIAgent& dead);
    /// Null when the team lacks such a template or a spawn point.
    AIAgent* Place(Team team, int templateId, bool nextPointInTurn) const;
    void Enter(AIAgent& bot);
    void OnRoundEnd();

    BotsStats* StatsOf(std::string_view name);

    int _numberOfBots = 5;  ///< The room's players, the local one included.
};
