// The shell's calls into the rest of the game.

#include "framework/app/App.h"
#include "framework/core/utilities/Collections.h"
#include "match/modes/MultiPlayerGameData.h"
#include "match/room/QMNetwork.h"
#include "progression/daily/DailyBonus.h"
#include "progression/items/Inventory.h"
#include "progression/items/WeaponData.h"
#include "progression/offers/Offers.h"
#include "progression/profile/ProfileData.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/store/Store.h"
#include "progression/talents/TalenetManager.h"
#include "services/ads/AdsController.h"
#include "services/backend/SocialManager.h"
#include "services/backend/StatisticManager.h"

namespace QMFramework {
namespace {

/// A component of the application object, looked up once.
template <class T>
T& Service() {
    static Engine::Ref<T> cached;
    // Each T has its own static. The test runs on every call, so a Ref that is empty, at first or
    // because its component is gone, leads to a new look-up instead of a dangling reference.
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
    // Asks the owner at each call, with no cached Ref, and adds the component if it is not there
    // yet.
    return Instance()->Owner().FindOrAdd<AdsController>();
}

DailyBonus& App::DailyBonus() {
    return Service<QMFramework::DailyBonus>();
}

::Offers& App::Offers() {
    return Service<::Offers>();
}

DailyQuestManager& App::Quests() {
    return Service<DailyQuestManager>();
}

::StatisticManager& App::StatisticManager() {
    return Service<::StatisticManager>();
}

::SocialManager& App::SocialManager() {
    return Instance()->Owner().FindOrAdd<::SocialManager>();
}

int App::CurrentLevelNumber() const {
    const RegionList& regions = User().Regions();
    // The first region stands for the campaign; the count is checked first, so an empty list gives
    // 0 and is never indexed.
    return regions.Count() > 0 ? regions[0].CurrentLevel() : 0;
}

App::SaveableTable App::Saveables() {
    return {{SaveTag::User, &User()},
            {SaveTag::Inventory, &Inventory()},
            {SaveTag::DailyBonus, &DailyBonus()},
            {SaveTag::Talents, &Talents()},
            {SaveTag::Offers, &Offers()},
            {SaveTag::Quests, &Quests()},
            {SaveTag::SocialManager, &SocialManager()}};
}

void App::NewGame() {
    _firstSession = true;
    User().Initialize();
    Inventory().Initial();
    // Comes last because it also calls SaveGame, by which time the fresh profile and inventory are
    // in place. The flag makes the next successful login pull the cloud copy rather than upload
    // this new game over it.
    SetCloudCopyUnread(true);
}

void App::InitializeComponent() {
    // Whether the player is free of ads is passed as a function, not a value, so the ads can ask
    // again after it changes.
    Ads().Initialize([] { return User().AdsFree(); }, FirstSession, CurrentLevel);
    LogIn();
}

void App::ConnectEvents() {
    // Takes any number of events of different types, and the fold subscribes SaveGame to each in
    // turn.
    const auto saveOn = [this](auto&... events) { (events.Subscribe(this, &App::SaveGame), ...); };
    saveOn(User().OnSoftCurrencyChanged, User().OnHardCurrencyChanged);
    saveOn(User().OnSelectedWeaponChanged, User().OnSecondaryWeaponChanged);
    saveOn(User().Regions().LevelWin, User().Regions().RegionUnlocked);
    saveOn(User().Profile().OnAvatarChanged, User().Profile().OnDisplayNameChanged);
    saveOn(Inventory().ItemAmountChanged, Quests().QuestScheduled);
    // Not in the list above, because weapons must be reset before the save; that handler does
    // both.
    Talents().TalentLevelChanged.Subscribe(this, &App::OnTalentLevelChanged);
    SocialManager().OnSocailSignedIn.Subscribe(this, &App::OnSocialLogon);
}

void App::OnSocialLogon() {
    // Sends whole totals at sign-in, so wins and kills from before it are counted too.
    SocialManager().SubmitTotals(User().Statistics().Wins(), User().Statistics().Kills());
}

void App::OnTalentLevelChanged() {
    // Which talent changed is not known here, so every weapon is reset. LoadCloudCopy relies on
    // this as well, after a load.
    for (WeaponData* weapon : Inventory().AllWeapons()) weapon->ResetParamMod();
    SaveGame();
}

// Called before the loading scene is loaded, so false stops the start with nothing to undo. That
// happens only when no scene is selected and there are none to pick from.
bool App::PrepareLevel() {
    if (!SelectedScene()) {
        const std::vector<SceneInfo>& scenes = MultiPlayerGameData::Instance()->AllScenes;
        if (scenes.empty()) return false;

        // A newcomer meets each map once, in order.
        const int played = User().Statistics().PlayedCount();
        // With five scenes, a count of 3 picks scenes[3], the fourth, and from 5 on the pick is a
        // sample. The lower bound keeps a negative count from being used as an index.
        const SceneInfo next =
            played >= 0 && played < std::ssize(scenes) ? scenes[played] : ArrayExtension::Sample(scenes);
        SetSelectedScene(&next);
    }

    QMNetwork::SetNickName(User().Profile().DisplayName());
    QMNetwork::LocalPlayer().SetCountryCode(User().Profile().CountryCode());

    // Never null here: either a scene was selected already or the block above has just set one.
    const SceneInfo& scene = *SelectedScene();
    if (scene.IsMission) {
        // A mission is played without a room, so one left from an earlier match must not stay
        // open.
        QMNetwork::LeaveRoom();
        return true;
    }
    // The player limit goes in twice, as a property that can be read from the room and as the
    // room's own limit below.
    const PropertyTable properties{{PropertiesKeys::RoomTimeKey, scene.RoomTime},
                                   {PropertiesKeys::RoomMaxPlayer, scene.MaxPlayer}};
    QMNetwork::CreateRoom("OfflineRoom", {scene.MaxPlayer, scene.SceneName, properties});
    return true;
}

}  // namespace QMFramework
