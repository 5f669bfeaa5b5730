#pragma once

#include "framework/core/AppBase.h"
#include "framework/ui/UIScreenType.h"

class AdsController;
class BackendManager;
class DailyQuestManager;
class Inventory;
class Offers;
class ProfileData;
class RegionData;
class SocialManager;
class StatisticManager;
class Store;
struct SceneInfo;

namespace QMFramework {

class TalenetManager;

class DailyBonus;

enum class AppState { None, Main, Menus, Level, Splash };

/// The application shell, made once from the template "App". It boots the game, holds the player's settings, moves
/// between scenes, and leads to the services that live on its object.
///
/// App.cpp has the boot and the settings, AppSceneFlow.cpp the moves between scenes, AppCloudCopy.cpp the login and
/// what follows it, and AppWiring.cpp its calls into the rest of the game.
class App : public AppBase<App> {
public:
    /// The keys of the save's root.
    enum class SaveTag { User, Inventory, Ads, DailyBonus, Talents, Offers, Quests, SocialManager };

    /// The backend's key for the cloud copy of the save.
    static constexpr std::string_view BackendRootKey = "App";

    static void Describe(Engine::Type<App>& type);

    static inline Engine::Event<float> Progress;  ///< From 0 to 1, while the menu or a level loads.
    static inline Engine::Event<> MenuLoaded;     ///< Just before the menu scene becomes active.
    static inline Engine::Event<> LevelLoaded;    ///< The level waits for `ActivateScene`.
    static inline Engine::Event<> StartShowLoadingPopupEvent;
    static inline Engine::Event<> EndShowLoadingPopupEvent;
    /// A page that the device could not open, with its address, so that a screen can show it instead.
    static inline Engine::Event<const std::string&> PageNotOpened;

    static ProfileData& User() { return *Instance()->_userData; }
    static ::Inventory& Inventory();
    static ::Store& Store();
    static TalenetManager& Talents();
    static AdsController& Ads();
    static QMFramework::DailyBonus& DailyBonus();
    static ::Offers& Offers();
    static DailyQuestManager& Quests();
    static ::StatisticManager& StatisticManager();
    static ::SocialManager& SocialManager();
    static BackendManager& Backend();

    static AppState State() { return Instance()->_appState; }
    static void SetState(AppState state) { Instance()->_appState = state; }
    /// The scene of the next or current match, or null. Setting it takes a copy.
    static const SceneInfo* SelectedScene();
    static void SetSelectedScene(const SceneInfo* scene);

    static void GoToMenu(UIScreenType screen) { Instance()->GoToMenuInternal(screen); }
    /// Starts a level, by way of the loading scene. That calls the next two. Nothing happens while a start is under
    /// way.
    static void LoadingLevel();
    /// The campaign's level start: a level of a region, from 0, in that region's mission scene.
    static void LoadingMission(RegionData& region, int level);
    /// From a level start until the loading scene shows.
    static bool LevelStarting() { return Instance()->_levelStart != nullptr; }
    /// Loads the selected scene, and holds it.
    static void LoadingLevelScene();
    static void ActivateScene() { Instance()->SceneActivation(AppState::Level); }

    // The player's settings. A change takes effect at once and reaches the save.
    static bool MusicEnable() { return _musicEnabled; }
    static bool AudioEnabled() { return _audioEnabled; }
    static bool AssistTarget() { return _assistTarget; }
    static float Sensitivity() { return _sensitivity; }
    static bool AutoFire() { return _autoFire; }
    static bool AutoPickupWeapon() { return _autoPickupWeapon; }
    static int QualityLevel() { return _qualityLevel; }
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetMusicEnable(bool enabled);
    static void SetAudioEnabled(bool enabled);
    static void SetAssistTarget(bool enabled);
    static void SetSensitivity(float sensitivity);
    static void SetAutoFire(bool enabled);
    static void SetAutoPickupWeapon(bool enabled);
    /// Clamped to the levels there are.
    static void SetQualityLevel(int level);
    static void SetTargetFrameRate(int rate);

    static void ShowLoadingPopup(bool show) { (show ? StartShowLoadingPopupEvent : EndShowLoadingPopupEvent).Raise(); }
    static void OnProgress(float value) { Progress.Raise(value); }
    // Each opens its page in the system's browser, or else raises `PageNotOpened`.
    static void OpenPrivacyPolicy();
    static void OpenFeedBack();
    /// There are no privileges to unlock in a released game.
    static void UnlockSuperUser() {}

    bool IsTestMode() const { return false; }
    /// Whether this run began without a save.
    bool IsFirstSession() const { return _firstSession; }
    /// The campaign level that the player has reached in the first region.
    int CurrentLevelNumber() const;

    /// Logs in to the backend again, unless that is done or under way; the network's return does so too.
    static void RetryLogIn();

    /// Whether this game began anew and no login has read the cloud copy since.
    static bool CloudCopyUnread();
    static void SetCloudCopyUnread(bool unread);

    /// Loads a cloud copy over the running game, and returns whether it did. A bad one is logged and changes nothing.
    /// The held settings stay as they are until the next start.
    bool LoadCloudCopy(std::string_view text);

private:
    static void OpenPage(const std::string& address);

    void OnCreate() override;
    void LoadSettings();
    void ChooseLanguage() const;

    void GoToMenuInternal(UIScreenType screen);
    Engine::Sequence LoadSceneAsync(std::string scene, bool sceneActivation, AppState state);
    void SceneActivation(AppState state);

    SaveableTable Saveables() override;
    void NewGame() override;
    /// Has every change that must reach the save mark it dirty.
    void ConnectEvents();
    void OnTalentLevelChanged();
    void OnSocialLogon();
    /// Starts the ads and the login, and waits for neither.
    void InitializeComponent();
    /// Returns whether there is a level to start.
    static bool PrepareLevel();

    void OnFrame() override;
    void LogIn();
    void OnBackendLogined(bool ok, const std::string& error);
    void PullBackendData();
    void UpdateUserInfo();
    void CommitBackendData();

    static inline bool _musicEnabled = true;
    static inline bool _audioEnabled = true;
    static inline bool _assistTarget = true;
    static inline float _sensitivity = 0.9f;
    static inline bool _autoFire = true;
    static inline bool _autoPickupWeapon = false;
    static inline int _qualityLevel = 0;
    static inline int _targetFrameRate = 60;

    Engine::Ref<ProfileData> _userData;
    std::vector<std::string> _supportedLanguage;
    std::string _menuScene, _loadingScene;
    std::string _privacyPolicyPage, _feedbackPage;

    AppState _appState = AppState::Splash;
    bool _loggingIn = false, _loginFailed = false, _wasReachable = true;
    bool _firstSession = false;
    Engine::Ref<Engine::SceneLoad> _asyncOperation;  ///< The load that waits for its activation.
    Engine::Ref<Engine::SceneLoad> _levelStart;      ///< The loading scene's load, until it is shown.
};

}  // namespace QMFramework
