#include "match/modes/SceneInfo.h"

#include "engine/canvas/Sprite.h"

void SceneInfo::Describe(Engine::Type<SceneInfo>& type) {
    type.Field("ShowName", &SceneInfo::ShowName)
        .Field("SceneName", &SceneInfo::SceneName)
        .Field("MaxPlayer", &SceneInfo::MaxPlayer)
        .Field("RoomTime", &SceneInfo::RoomTime)
        .Field("Preview", &SceneInfo::Preview)
        .Field("SceneView", &SceneInfo::SceneView);
}
