// The shell's moves between scenes: to the menu, and through the loading scene into a round or a mission.

#include "engine/core/Global.h"
#include "framework/app/App.h"
#include "framework/ui/UIControl.h"
#include "match/modes/SceneInfo.h"
#include "progression/profile/ProfileData.h"

using namespace Engine;

namespace QMFramework {
namespace {

struct Selection {
    std::optional<SceneInfo> scene;
};

}  // namespace

const SceneInfo* App::SelectedScene() {
    const std::optional<SceneInfo>& scene = Global<Selection>().scene;
    return scene ? &*scene : nullptr;
}

void App::SetSelectedScene(const SceneInfo* scene) {
    Global<Selection>().scene = scene ? std::optional(*scene) : std::nullopt;
}

void App::GoToMenuInternal(UIScreenType screen) {
    // The campaign is entered again through its map; a team match must never start a mission scene.
    if (SelectedScene() && SelectedScene()->IsMission) SetSelectedScene(nullptr);
    UIControl::StartupScreen = screen;
    _appState = AppState::Menus;
    Start(LoadSceneAsync(_menuScene, true, AppState::Menus));
}

void App::LoadingLevel() {
    App& app = *Instance();
    if (LevelStarting()) return;
    if (!PrepareLevel()) return Log::Error("There is no level scene to start");

    app._levelStart = Scene::Load(app._loadingScene);
    SaveGame();
}

void App::LoadingMission(RegionData& region, int level) {
    User().Regions().SetSelected(&region);
    region.SetSelecetdLevel(level);
    const SceneInfo scene{.ShowName = region.Title(),
                          .SceneName = region.SceneName(),
                          .Preview = region.SceneThumbnail(),
                          .SceneView = region.SceneThumbnail(),
                          .IsMission = true};
    SetSelectedScene(&scene);
    LoadingLevel();
}

void App::LoadingLevelScene() {
    if (!SelectedScene()) return Log::Error("There is no level scene to load");

    App& app = *Instance();
    app.Start(app.LoadSceneAsync(SelectedScene()->SceneName, false, AppState::Level));
}

Sequence App::LoadSceneAsync(std::string scene, bool sceneActivation, AppState state) {
    const Ref<SceneLoad> load = _asyncOperation = Scene::Load(std::move(scene));
    load->AllowActivation(false);
    while (load && load->Progress() < SceneLoad::Ready) {
        OnProgress(load->Progress());
        co_await NextFrame();
    }
    // It failed, which the engine has logged, or a newer load took its place.
    if (!load) co_return;

    OnProgress(1);
    if (sceneActivation) SceneActivation(state);
    Log::Debug("{}", EnumName(state));
    (state == AppState::Level ? LevelLoaded : MenuLoaded).Raise();
}

void App::SceneActivation(AppState state) {
    _appState = state;
    if (SceneLoad* load = std::exchange(_asyncOperation, nullptr)) load->AllowActivation();
}

}  // namespace QMFramework
