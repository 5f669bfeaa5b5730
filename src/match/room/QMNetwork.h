#pragma once

#include "match/room/QMNetworkClient.h"

/// The room layer. It has the shape of a multiplayer service, but is local and synchronous: one room at a time, with
/// the local player as its only member.
class QMNetwork {
public:
    static inline bool offlineMode = true;  ///< Only offline rooms exist; with this off, none can be made.

    /// Enters a new room with the local player's counters cleared. Refused while there is one.
    static bool CreateRoom(std::string roomName, const RoomOptions& roomOptions);
    static void LeaveRoom() { _offlineModeRoom = nullptr; }
    static Engine::Ref<Room> CurrentRoom() { return offlineMode ? _offlineModeRoom : Engine::Ref<Room>(); }

    static Player& LocalPlayer() { return NetworkClient().LocalPlayer(); }
    static std::vector<Player*> PlayerList();
    static const std::string& NickName() { return NetworkClient().NickName(); }
    static void SetNickName(std::string nickName) { NetworkClient().SetNickName(std::move(nickName)); }

    /// A target that is an `IRoomCallback` hears of every change from the next one on.
    static void AddCallbackTarget(Engine::Tracked& target) { NetworkClient().AddCallbackTarget(target); }
    static void RemoveCallbackTarget(Engine::Tracked& target) { NetworkClient().RemoveCallbackTarget(target); }

    static QMNetworkClient& NetworkClient();

private:
    static inline Engine::Ref<Room> _offlineModeRoom;
};
