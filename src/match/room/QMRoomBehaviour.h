#pragma once

#include "engine/scene/Component.h"
#include "match/room/QMNetwork.h"

/// A component that is a callback target of the room while it is enabled. It hears of changes if it is an
/// `IRoomCallback`.
class QMRoomBehaviour : public Engine::Component {
protected:
    void OnEnable() override { QMNetwork::AddCallbackTarget(*this); }
    void OnDisable() override { QMNetwork::RemoveCallbackTarget(*this); }
};
