/*
 * Describes a map's fields for its asset, with `MaxPlayer` ranging from 1 to `MostPlayers`;
 * `IsMission` is left out, so code sets it.
 */
#include "match/modes/SceneInfo.h"

#include "engine/canvas/Sprite.h"
#include "match/room/Room.h"

void SceneInfo::Describe(Engine::Type<SceneInfo>& type) {
    type.Field("ShowName", &SceneInfo::ShowName)
        .Field("SceneName", &SceneInfo::SceneName)
        .Field("MaxPlayer", &SceneInfo::MaxPlayer, 1, MostPlayers)
        .Field("RoomTime", &SceneInfo::RoomTime)
        .Field("Preview", &SceneInfo::Preview)
        .Field("SceneView", &SceneInfo::SceneView);
}
