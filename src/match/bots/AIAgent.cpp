/*
 * Holds what a match knows about a bot and hands it to the scripts that need it. `Init` passes the
 * team to the target script and listens for the brain's death, so name and team have to be set
 * before it. The name is the key under which the match finds the actor record and marks the bot
 * dead.
 */
#include "match/bots/AIAgent.h"

#include "match/bots/brain/BaseScript.h"
#include "match/bots/brain/TargetScript.h"
#include "match/hud/NameDrawer.h"
#include "match/modes/AIManager.h"
#include "match/modes/EventHandler.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "match/modes/MultiPlayer.h"
#include "match/room/QMNetwork.h"

using namespace Engine;

REGISTER_TYPE(AIAgent);

void AIAgent::Describe(Type<AIAgent>& type) {
    type.Field("AITeam", &AIAgent::AITeam)
        .Field("Id", &AIAgent::Id)
        .Field("targetScript", &AIAgent::_targetScript)
        .Field("baseScript", &AIAgent::_baseScript)
        .Field("nameDrawer", &AIAgent::_nameDrawer)
        .Readout("aiName", &AIAgent::_aiName);
}

AIAgent::AIAgent() : AITeam(Team::None) {}

void AIAgent::Init() {
    // References set in the scene win; only empty ones are looked up. The brain and the target
    // script must exist by the next lines, while the name plate may be missing.
    if (!_targetScript) _targetScript = Find<Ostrel::TargetScript>();
    if (!_baseScript) _baseScript = Find<Ostrel::BaseScript>();
    if (!_nameDrawer) _nameDrawer = Find<NameDrawer>();
    Listen(_baseScript->OnAIDeath, &AIAgent::AIDeath);

    // Team1 gets Team2 as its enemy; every other value, `None` included, gets Team1.
    _targetScript->enemyTeamsIDs = {static_cast<int>(AITeam == Team::Team1 ? Team::Team2 : Team::Team1)};
    _targetScript->SetNewTeam(static_cast<int>(AITeam));
    CheckNamePlate();
}

void AIAgent::CheckNamePlate() {
    if (!_nameDrawer) return;

    const bool thinking = _baseScript && _baseScript->IsActiveAndEnabled();
    _nameDrawer->SetEnabled(thinking);
    if (!thinking) return;

    _nameDrawer->SetName(_aiName, AITeam);
    // The feed shows the bot's country, and the plate must not contradict it.
    _nameDrawer->SetCountryCode(AICountryCode);
}

void AIAgent::SetAIName(std::string name) {
    // The object is renamed first, because the move below leaves `name` without a dependable
    // value.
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
    // A record once found is kept. If the match does not know the name yet, the result stays null
    // and the next call looks again.
    if (_actor || _aiName.empty()) return _actor;

    const GameManagerMultiPlayer* match = GameManagerMultiPlayer::Instance();
    _actor = match ? match->FindActor(_aiName) : BuildPlayer(true);
    return _actor;
}

std::shared_ptr<MultiPlayer> AIAgent::BuildPlayer(bool isAlive) const {
    return std::make_shared<MultiPlayer>(
        MultiPlayer{_aiName, AICountryCode, &Owner(), false, isAlive, AITeam, AimTarget()});
}

void AIAgent::AIDeath() {
    if (_nameDrawer) _nameDrawer->SetEnabled(false);
    if (AIManager* manager = AIManager::Instance()) manager->SetBotDeath(_aiName);
}

void AIAgent::OnDestroy() {
    // The departing bot is reported with a new record marked as not alive, so the record in
    // `_actor` is left unchanged.
    EventHandler::OnRemoteActorChange(_aiName, BuildPlayer(false), false);
}
