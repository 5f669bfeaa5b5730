#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "match/modes/Team.h"

namespace Engine {
class Object;
}

/// One participant of a team match, the local player or a bot. It is shared, because a bullet in flight still speaks
/// for a shooter whose body is gone.
struct MultiPlayer {
    std::string Name;  ///< Unique within a match.
    std::string CountryCode;
    Engine::Ref<Engine::Object> Actor;
    bool IsRealPlayer = true;
    bool IsAlive = true;
    ::Team Team = ::Team::None;
    Engine::Ref<Engine::Object> AimPosition;  ///< What others aim at.
};
