// The shell's calls into the rest of the game.

#include "framework/app/App.h"
#include "framework/core/utilities/Collections.h"
#include "match/modes/MultiPlayerGameData.h"
#include "match/room/QMNetwork.h"
#include "progression/items/Inventory.h"
#include "progression/items/WeaponData.h"
#include "progression/profile/ProfileData.h"
#include "progression/store/Store.h"
#include "progression/talents/TalenetManager.h"
#include "services/ads/AdsController.h"

namespace QMFramework {
namespace {

/// A component of the application object, looked up once.
template <class T>
T& Service() {
    static Engine::Ref<T> cached;
    if (!cached) cached = &App::Instance()->Require<T>();
    return *cached;
}

}  // namespace

::Inventory& App::Inventory() {
    return Service<::Inventory>();
}

::Store& App::Store() {
    return Service<::Store>();
}

TalenetManager& App::Talents() {
    return Service<TalenetManager>();
}

AdsController& App::Ads() {
    return Instance()->Owner().FindOrAdd<AdsController>();
}

App::SaveableTable App::Saveables() {
    return {{SaveTag::User, &User()}, {SaveTag::Inventory, &Inventory()}, {SaveTag::Talents, &Talents()}};
}

void App::NewGame() {
    _firstSession = true;
    Inventory().Initial();
}

void App::InitializeComponent() {
    Ads().Initialize([] { return User().AdsFree(); }, FirstSession, nullptr);
    LogIn();
}

void App::ConnectEvents() {
    const auto saveOn = [this](auto&... events) { (events.Subscribe(this, &App::SaveGame), ...); };
    saveOn(User().OnSoftCurrencyChanged, User().OnHardCurrencyChanged);
    saveOn(User().OnSelectedWeaponChanged, User().OnSecondaryWeaponChanged);
    saveOn(Inventory().ItemAmountChanged);
    Talents().TalentLevelChanged.Subscribe(this, &App::OnTalentLevelChanged);
}

void App::OnTalentLevelChanged() {
    for (WeaponData* weapon : Inventory().AllWeapons()) weapon->ResetParamMod();
    SaveGame();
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
