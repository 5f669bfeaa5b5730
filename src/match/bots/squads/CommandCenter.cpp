/*
 * Starts a squad attack when targets hold a defended area, and calls it off when they have left.
 * At intervals the command center looks for a captain near the attacking position who accepts the
 * command. That captain then shares out flanking routes and suppressing positions among the squad.
 * Only one command runs at a time, and it ends through the same captain.
 */
#include "match/bots/squads/CommandCenter.h"

#include "engine/core/Random.h"
#include "match/bots/brain/TargetScript.h"

using namespace Engine;

namespace Ostrel {

REGISTER_TYPE(FlankingRoute);

void FlankingRoute::Describe(Type<FlankingRoute>& type) {
    type.Field("route", &FlankingRoute::_route);
}

REGISTER_TYPE(CaptainScript);

void CaptainScript::Describe(Type<CaptainScript>& type) {
    type.Field("squadMembers", &CaptainScript::squadMembers)
        .Field("shouldCancelOrdersOnDeath", &CaptainScript::_shouldCancelOrdersOnDeath)
        .Method("OnAIDeath", &CaptainScript::OnAIDeath);
}

bool CaptainScript::AskForCaptain(const FlankingRoutes& flankingRoutes, const Route& suppressingPositions) {
    const auto* baseScript = Find<BaseScript>();
    // A captain without a `BaseScript`, or one that cannot start a command now, declines, and the
    // command center goes on to the next.
    if (!baseScript || !baseScript->CanStartCommand()) return false;

    DistributeOrders(flankingRoutes, suppressingPositions);
    return true;
}

void CaptainScript::DistributeOrders(const FlankingRoutes& flankingRoutes, const Route& suppressingPositions) {
    std::size_t flankers = 0, suppressors = 0;
    for (FormationFollower* member : squadMembers) {
        if (!member) continue;

        // Suppressors are taken only while flankers outnumber them. Four members able to do both,
        // with two positions, become flanker, suppressor, flanker, suppressor. Without routes
        // nobody flanks, so nobody suppresses either.
        if (flankers > suppressors && suppressors < suppressingPositions.size() && member->canSuppress) {
            // An empty position is still used up, and its member gets no order.
            if (const Object* spot = suppressingPositions[suppressors++]) member->Suppress(*spot);
        } else if (member->canFlank && !flankingRoutes.empty()) {
            // Routes are picked at random and may repeat, so several members can share one.
            if (const FlankingRoute* route = Random::Pick(flankingRoutes)) member->Flank(route->GetRoute());
            ++flankers;
        }
    }
}

void CaptainScript::EndOrders() {
    for (FormationFollower* member : squadMembers) {
        if (member) member->EndOrders();
    }
}

void CaptainScript::OnAIDeath() {
    if (_shouldCancelOrdersOnDeath) EndOrders();
}

REGISTER_TYPE(SquadMemberSetter);

void SquadMemberSetter::Describe(Type<SquadMemberSetter>& type) {
    type.Field("captain", &SquadMemberSetter::_captain).Field("squadMembers", &SquadMemberSetter::_squadMembers);
}

void SquadMemberSetter::OnCreate() {
    // This replaces the captain's whole list rather than adding to it.
    if (_captain) _captain->squadMembers = _squadMembers;
}

REGISTER_TYPE(CommandCenter);

void CommandCenter::Describe(Type<CommandCenter>& type) {
    type.Field("attackingStartingPos", &CommandCenter::_attackingStartingPos)
        .Field("defendingStartingPos", &CommandCenter::_defendingStartingPos)
        .Field("flankingRoutes", &CommandCenter::_flankingRoutes)
        .Field("suppressingPositions", &CommandCenter::_suppressingPositions)
        .Field("targetTeams", &CommandCenter::_targetTeams)
        .Field("commandTeams", &CommandCenter::_commandTeams)
        .Field("checkInterval", &CommandCenter::_checkInterval)
        .Field("targetAreaRadius", &CommandCenter::_targetAreaRadius)
        .Field("commandAreaRadius", &CommandCenter::_commandAreaRadius)
        .Readout("currentlyCommanding", &CommandCenter::_currentlyCommanding);
}

void CommandCenter::OnFrame() {
    _timeTillNextCheck -= Time::Delta();
    // The timer is not reset on this return, so while a reference is missing the check is tried
    // again in every frame.
    if (_timeTillNextCheck >= 0 || !ControllerScript::currentController || !_attackingStartingPos ||
        !_defendingStartingPos)
        return;

    _currentlyCommanding ? TryToEndCommand() : TryToStartCommand();
    _timeTillNextCheck = _checkInterval;
}

// The caller must have made sure that the controller and the defending position exist, as OnFrame
// does.
bool CommandCenter::IsAreaHeld() const {
    return ControllerScript::currentController->TargetOnTeamsInRadius(_targetTeams, _targetAreaRadius,
                                                                      _defendingStartingPos->Position());
}

void CommandCenter::TryToStartCommand() {
    if (!IsAreaHeld()) return;

    const ControllerScript& registry = *ControllerScript::currentController;
    for (const Target& attacker :
         registry.GetCurrentAIsWithinRadius(_commandTeams, _commandAreaRadius, _attackingStartingPos->Position())) {
        auto* captain = attacker.targetScript->Find<CaptainScript>();
        // The first captain to accept ends the search. If none does, nothing is stored and the
        // search is repeated after the next interval.
        if (!captain || !captain->AskForCaptain(_flankingRoutes, _suppressingPositions)) continue;

        _currentCaptain = captain;
        _currentlyCommanding = true;
        return;
    }
}

void CommandCenter::TryToEndCommand() {
    // While the area is held the command stays in force, so no second captain is asked.
    if (IsAreaHeld()) return;

    _currentlyCommanding = false;
    // The command is over even if the captain is null by now; then there is no one to pass the end
    // of orders on.
    if (_currentCaptain) _currentCaptain->EndOrders();
}

}  // namespace Ostrel
