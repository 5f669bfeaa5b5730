/*
 * Creates a room from the scene's own settings when none exists. Its hook order puts this ahead of
 * the managers, which read the room as they are created.
 */
#include "match/room/OfflineRoom.h"

#include "match/modes/GameMode.h"
#include "match/modes/MatchOrder.h"
#include "match/room/QMNetwork.h"
#include "match/room/Room.h"

REGISTER_TYPE(OfflineRoom);

void OfflineRoom::Describe(Engine::Type<OfflineRoom>& type) {
    type.Order(MatchOrder::Room)
        .Field("gameMode", &OfflineRoom::_gameMode)
        .Field("GameTime", &OfflineRoom::_gameTime)
        .Field("MaxPlayer", &OfflineRoom::_maxPlayer, 1, MostPlayers);
}

// Defined here because the header only forward-declares `GameMode` and cannot name `TDM`.
OfflineRoom::OfflineRoom() : _gameMode(GameMode::TDM) {}

void OfflineRoom::OnCreate() {
    // Leaves before the nickname is touched, so an existing room's player keeps theirs.
    if (QMNetwork::CurrentRoom()) return Engine::DestroyNow(this);

    QMNetwork::SetNickName("OfflinePlayer");
    const PropertyTable properties{{PropertiesKeys::GameModeKey, Engine::EnumName(_gameMode)},
                                   {PropertiesKeys::RoomTimeKey, _gameTime}};
    QMNetwork::CreateRoom("Offline Room", {.MaxPlayers = _maxPlayer, .CustomRoomProperties = properties});
}
