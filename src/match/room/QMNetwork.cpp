/*
 * Lets the local player enter one offline room at a time. The network client owns the room and
 * `_offlineModeRoom` refers to it, so a room that was left lives on until the next `CreateRoom`
 * replaces it.
 */
#include "match/room/QMNetwork.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"

bool QMNetwork::CreateRoom(std::string roomName, const RoomOptions& roomOptions) {
    if (!offlineMode) {
        Engine::Log::Error("CreateRoom failed. Only offline room support at this time!");
        return false;
    }
    if (_offlineModeRoom) {
        Engine::Log::Error("CreateRoom failed. In offline mode you still have to leave a room to enter another.");
        return false;
    }

    _offlineModeRoom = &NetworkClient().CreateRoom(std::move(roomName), roomOptions);
    _offlineModeRoom->AddPlayer(LocalPlayer());
    // Empties the table directly, so callback targets are not told.
    LocalPlayer().ClearCustomProperties();
    return true;
}

std::vector<Player*> QMNetwork::PlayerList() {
    std::vector<Player*> players;
    if (const Room* room = CurrentRoom()) {
        // Ascending actor numbers, the order of the map.
        for (const auto& [actorNumber, player] : room->Players()) players.push_back(player);
    }
    return players;
}

QMNetworkClient& QMNetwork::NetworkClient() {
    return Engine::Global<QMNetworkClient>();
}
