#pragma once

#include "engine/content/Type.h"

namespace Engine {
class Sprite;
}

/// A map that a match can be played on, or the scene of a campaign region.
struct SceneInfo {
    static void Describe(Engine::Type<SceneInfo>& type);

    bool operator==(const SceneInfo&) const = default;

    std::string ShowName;
    std::string SceneName;
    std::uint8_t MaxPlayer = 8;  ///< Bots included.
    int RoomTime = 300;          ///< Seconds of a round.
    Engine::Ref<Engine::Sprite> Preview, SceneView;
    bool IsMission = false;  ///< A mission runs without a room.
};
