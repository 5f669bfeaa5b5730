/*
 * Owns the local player and the latest room, and delivers property changes to the callback
 * targets. Adding or removing a target just queues the change; `UpdateCallbackTargets` applies the
 * queue when a dispatch begins.
 */
#include "match/room/QMNetworkClient.h"

#include <algorithm>
#include <utility>

using namespace Engine;

template <class Call>
void RoomCallbackContainer::Dispatch(Call call) {
    // A copy: a target that changes a property starts a nested dispatch, which updates the list.
    const QMNetworkClient::Targets targets = _client.UpdateCallbackTargets();
    // A target removed during these calls is still in the copy, while one added now waits for the
    // next dispatch.
    for (const Ref<Tracked>& target : targets) {
        if (auto* callback = target.As<IRoomCallback>()) Guarded(target, [&] { call(*callback); });
    }
}

void RoomCallbackContainer::OnCustomPropertiesUpdate(const PropertyTable& propertiesThatChanged) {
    Dispatch([&](IRoomCallback& target) { target.OnCustomPropertiesUpdate(propertiesThatChanged); });
}

void RoomCallbackContainer::OnPlayerPropertiesUpdate(Player& targetPlayer, const PropertyTable& changedProps) {
    Dispatch([&](IRoomCallback& target) { target.OnPlayerPropertiesUpdate(targetPlayer, changedProps); });
}

QMNetworkClient::QMNetworkClient() : _localPlayer(CreatePlayer("", -1, true, {})) {}

Room& QMNetworkClient::CreateRoom(std::string roomName, const RoomOptions& options) {
    // The new room is complete before the assignment destroys the old one, which ends any plain
    // reference to that.
    return *(_currentRoom = std::make_unique<Room>(*this, std::move(roomName), options));
}

void QMNetworkClient::AddCallbackTarget(Tracked& target) {
    _callbackTargetChanges.push_back({&target, true});
}

void QMNetworkClient::RemoveCallbackTarget(Tracked& target) {
    _callbackTargetChanges.push_back({&target, false});
}

const QMNetworkClient::Targets& QMNetworkClient::UpdateCallbackTargets() {
    // Changes apply in the order they were queued: with A and B listed, removing and re-adding A
    // gives B, A. Adding a listed target again changes nothing.
    for (const auto& [target, add] : std::exchange(_callbackTargetChanges, {})) {
        if (!add) std::erase(_callbackTargets, target);
        if (add && std::ranges::count(_callbackTargets, target.Get(), &Ref<Tracked>::Get) == 0)
            _callbackTargets.push_back(target);
    }
    std::erase(_callbackTargets, nullptr);
    return _callbackTargets;
}

std::unique_ptr<Player> QMNetworkClient::CreatePlayer(std::string actorName, int actorNumber, bool isLocal,
                                                      const PropertyTable& actorProperties) {
    return std::make_unique<Player>(std::move(actorName), actorNumber, isLocal, actorProperties);
}
