// The shell's calls into the rest of the game.

#include "framework/app/App.h"
#include "framework/core/utilities/Collections.h"
#include "match/modes/MultiPlayerGameData.h"
#include "match/room/QMNetwork.h"

namespace QMFramework {

void App::NewGame() {
    _firstSession = true;
}

bool App::PrepareLevel() {
    if (!SelectedScene()) {
        const std::vector<SceneInfo>& scenes = MultiPlayerGameData::Instance()->AllScenes;
        if (scenes.empty()) return false;

        const SceneInfo next = ArrayExtension::Sample(scenes);
        SetSelectedScene(&next);
    }

    const SceneInfo& scene = *SelectedScene();
    const PropertyTable properties{{PropertiesKeys::RoomTimeKey, scene.RoomTime},
                                   {PropertiesKeys::RoomMaxPlayer, scene.MaxPlayer}};
    QMNetwork::CreateRoom("OfflineRoom", {scene.MaxPlayer, scene.SceneName, properties});
    return true;
}

}  // namespace QMFramework
