/*
 * Switches the dead body on and runs its countdown, after which it asks the match for a new player
 * body.
 */
#include "match/modes/RemoteBodyManager.h"

#include "match/modes/GameManagerMultiPlayer.h"
#include "match/modes/MultiPlayerGameData.h"
#include "match/room/QMNetwork.h"

using namespace Engine;

REGISTER_TYPE(RemoteBodyManager);

void RemoteBodyManager::SetLocalRagdoll() {
    Owner().SetActive(true);
    Start(RespawnCountdown());
}

Sequence RemoteBodyManager::RespawnCountdown() {
    co_await Seconds(MultiPlayerGameData::Instance()->PlayerRespawnTime);
    GameManagerMultiPlayer* manager = GameManagerMultiPlayer::Instance();
    // A refused spawn, as after the round's end, leaves this body in place.
    if (manager && manager->SpawnPlayer(PlayerExtensions::GetPlayerTeam(&QMNetwork::LocalPlayer()))) Destroy(Owner());
}
