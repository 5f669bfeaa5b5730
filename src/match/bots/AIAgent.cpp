#include "match/bots/AIAgent.h"

#include "match/bots/brain/BaseScript.h"
#include "match/bots/brain/TargetScript.h"
#include "match/modes/EventHandler.h"
#include "match/room/QMNetwork.h"

using namespace Engine;

REGISTER_TYPE(AIAgent);

void AIAgent::Describe(Type<AIAgent>& type) {
    type.Field("AITeam", &AIAgent::AITeam)
        .Field("Id", &AIAgent::Id)
        .Field("targetScript", &AIAgent::_targetScript)
        .Field("baseScript", &AIAgent::_baseScript)
        .Readout("aiName", &AIAgent::_aiName);
}

void AIAgent::Init() {
    if (!_targetScript) _targetScript = Find<Ostrel::TargetScript>();
    if (!_baseScript) _baseScript = Find<Ostrel::BaseScript>();

    _targetScript->enemyTeamsIDs = {static_cast<int>(AITeam == Team::Team1 ? Team::Team2 : Team::Team1)};
    _targetScript->SetNewTeam(static_cast<int>(AITeam));
}

void AIAgent::SetAIName(std::string name) {
    Owner().SetName(name);
    _aiName = std::move(name);
}

bool AIAgent::IsTeamMate() const {
    return AITeam == PlayerExtensions::GetPlayerTeam(&QMNetwork::LocalPlayer());
}

Object* AIAgent::AimTarget() const {
    return _targetScript ? _targetScript->targetObjectTransform.Get() : nullptr;
}

const std::shared_ptr<MultiPlayer>& AIAgent::Actor() {
    if (!_actor && !_aiName.empty()) _actor = BuildPlayer(true);
    return _actor;
}

std::shared_ptr<MultiPlayer> AIAgent::BuildPlayer(bool isAlive) const {
    return std::make_shared<MultiPlayer>(
        MultiPlayer{_aiName, AICountryCode, &Owner(), false, isAlive, AITeam, AimTarget()});
}

void AIAgent::OnDestroy() {
    EventHandler::OnRemoteActorChange(_aiName, BuildPlayer(false), false);
}
