#pragma once

#include <memory>
#include <vector>

#include "match/room/IRoomCallback.h"
#include "match/room/Room.h"

/// Passes each change on to the client's callback targets, in the order they were added.
class RoomCallbackContainer : public IRoomCallback {
public:
    explicit RoomCallbackContainer(QMNetworkClient& client) : _client(client) {}

    void OnCustomPropertiesUpdate(const PropertyTable& propertiesThatChanged) override;
    void OnPlayerPropertiesUpdate(Player& targetPlayer, const PropertyTable& changedProps) override;

private:
    template <class Call>
    void Dispatch(Call call);

    QMNetworkClient& _client;
};

/// This machine's end of the room layer: the local player, the room it entered last, and who listens.
class QMNetworkClient {
public:
    using Targets = std::vector<Engine::Ref<Engine::Tracked>>;

    QMNetworkClient();
    QMNetworkClient(const QMNetworkClient&) = delete;

    Player& LocalPlayer() const { return *_localPlayer; }
    const std::string& NickName() const { return _localPlayer->NickName(); }
    void SetNickName(std::string nickName) { _localPlayer->SetNickName(std::move(nickName)); }

    /// Replaces the room that the client holds.
    Room& CreateRoom(std::string roomName, const RoomOptions& options);
    Room* CurrentRoom() const { return _currentRoom.get(); }

    IRoomCallback& RoomCallbackTargets() { return _roomCallbackTargets; }
    // These take effect at the next dispatch.
    void AddCallbackTarget(Engine::Tracked& target);
    void RemoveCallbackTarget(Engine::Tracked& target);
    /// Applies the queued changes and returns the targets.
    const Targets& UpdateCallbackTargets();

private:
    struct CallbackTargetChange {
        Engine::Ref<Engine::Tracked> Target;
        bool AddTarget;
    };

    static std::unique_ptr<Player> CreatePlayer(std::string actorName, int actorNumber, bool isLocal,
                                                const PropertyTable& actorProperties);

    RoomCallbackContainer _roomCallbackTargets{*this};
    std::unique_ptr<Player> _localPlayer;
    std::unique_ptr<Room> _currentRoom;
    std::vector<CallbackTargetChange> _callbackTargetChanges;
    Targets _callbackTargets;
};
