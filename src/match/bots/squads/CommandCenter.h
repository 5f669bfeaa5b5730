#pragma once

#include "match/bots/squads/Orders.h"

namespace Ostrel {

/// One way round a defended area.
class FlankingRoute : public Engine::Component {
public:
    static void Describe(Engine::Type<FlankingRoute>& type);

    const Route& GetRoute() const { return _route; }

private:
    Route _route;
};

using FlankingRoutes = std::vector<Engine::Ref<FlankingRoute>>;
using Squad = std::vector<Engine::Ref<FormationFollower>>;

/// Lets its bot lead a squad, whose members flank and suppress by turns.
class CaptainScript : public Engine::Component {
public:
    static void Describe(Engine::Type<CaptainScript>& type);

    /// Takes command unless its bot is busy.
    bool AskForCaptain(const FlankingRoutes& flankingRoutes, const Route& suppressingPositions);
    void DistributeOrders(const FlankingRoutes& flankingRoutes, const Route& suppressingPositions);
    void EndOrders();

    Squad squadMembers;

private:
    void OnAIDeath();

    bool _shouldCancelOrdersOnDeath = false;
};

/// Fills a captain's squad from another object.
class SquadMemberSetter : public Engine::Component {
public:
    static void Describe(Engine::Type<SquadMemberSetter>& type);

private:
    void OnCreate() override;

    Engine::Ref<CaptainScript> _captain;
    Squad _squadMembers;
};

/// Watches a defended area. While enemies are in it, a captain from the gathering area leads an attack on it.
class CommandCenter : public Engine::Component {
public:
    static void Describe(Engine::Type<CommandCenter>& type);

private:
    void OnFrame() override;
    bool IsAreaHeld() const;
    void TryToStartCommand();
    void TryToEndCommand();

    Engine::Ref<Engine::Object> _attackingStartingPos, _defendingStartingPos;
    FlankingRoutes _flankingRoutes;
    Route _suppressingPositions;
    std::vector<int> _targetTeams, _commandTeams;
    float _checkInterval = 1;                               ///< Seconds.
    float _targetAreaRadius = 20, _commandAreaRadius = 50;  ///< Metres.

    float _timeTillNextCheck = 1;
    bool _currentlyCommanding = false;
    Engine::Ref<CaptainScript> _currentCaptain;
};

}  // namespace Ostrel
