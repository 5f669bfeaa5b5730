#pragma once

#include "engine/scene/Component.h"

/// The body that the local player leaves behind in a team match. It is inactive while the player lives, and counts down
/// to the respawn.
class RemoteBodyManager : public Engine::Component {
public:
    void SetLocalRagdoll();

private:
    Engine::Sequence RespawnCountdown();
};
