/*
 * Boots the game and keeps the player's settings. OnCreate loads the save first, then the
 * settings, the language, the services and last the event handlers. Each settings setter goes
 * through Change, which updates the held value, stores it and saves, but only if it differs;
 * setters with an engine side pass the value on just in that case. LoadSettings uses the same
 * setters, so loading and changing a setting take one path.
 */
#include "framework/app/App.h"

#include "engine/content/Localization.h"
#include "engine/render/Quality.h"
#include "framework/audio/Music.h"
#include "framework/core/save/CustomPrefs.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "progression/profile/ProfileData.h"

using namespace Engine;

namespace QMFramework {
namespace {

/// The settings' keys in `CustomPrefs`.
enum class Setting {
    MusicEnabled,
    AudioEnabled,
    Aim,
    Sensitivity,
    AutoFire,
    AutoPickupWeapon,
    QualityLevel,
    TargetFrameRate
};

/// Holds and stores a setting's value, and returns whether it is a new one.
template <class Value>
bool Change(Setting setting, Value& held, Value value) {
    // The exchange returns the old value while the new one takes its place: with 60 held, 30 is
    // stored and returns true, and a second 30 returns false without a save.
    if (std::exchange(held, value) == value) return false;

    if constexpr (std::is_floating_point_v<Value>) {
        CustomPrefs::SetFloat(setting, value);
    } else {
        CustomPrefs::SetInt(setting, value);
    }
    App::SaveGame();
    return true;
}

bool StoredFlag(Setting setting, bool fallback) {
    // Flags are stored as integers by Change, and only 1 counts as on. The fallback becomes 1 or 0
    // on the way in, so a missing key gives it back unchanged.
    return CustomPrefs::GetInt(setting, fallback) == 1;
}

}  // namespace

REGISTER_TYPE(App);

void App::Describe(Type<App>& type) {
    type.Field("userData", &App::_userData)
        .Field("supportedLanguage", &App::_supportedLanguage)
        .Field("menuScene", &App::_menuScene)
        .Field("loadingScene", &App::_loadingScene)
        .Field("privacyPolicyPage", &App::_privacyPolicyPage)
        .Field("feedbackPage", &App::_feedbackPage)
        .Readout("state", &App::_appState)
        .Readout("firstSession", &App::_firstSession);
}

void App::OnCreate() {
    Application::SetRunsInBackground(false);
    AppBase::OnCreate();
    _userData->Prepare();
    LoadGame();
    LoadSettings();
    ChooseLanguage();
    InitializeComponent();
    // Subscribed after the load, so that events raised while the save is read do not ask for a
    // save in turn.
    ConnectEvents();
}

void App::LoadSettings() {
    // Only a stored "off" does anything here, since the music is held as enabled: it differs, and
    // so mutes. The fallbacks of the flags match the values held at first, so a missing key stores
    // nothing.
    SetMusicEnable(StoredFlag(Setting::MusicEnabled, true));
    SetAudioEnabled(StoredFlag(Setting::AudioEnabled, true));
    SetAssistTarget(StoredFlag(Setting::Aim, true));
    SetSensitivity(CustomPrefs::GetFloat(Setting::Sensitivity, _sensitivity));
    SetAutoFire(StoredFlag(Setting::AutoFire, true));
    SetAutoPickupWeapon(StoredFlag(Setting::AutoPickupWeapon, false));
    // The held level starts at 0, so without a stored key an engine level of 2 counts as a change
    // and is written to the save.
    SetQualityLevel(CustomPrefs::GetInt(Setting::QualityLevel, Quality::Level()));
    SetTargetFrameRate(CustomPrefs::GetInt(Setting::TargetFrameRate, 60));

    // The engine does not start at the values held at first, and a setter passes on only a change.
    Quality::SetLevel(_qualityLevel);
    Application::SetTargetFrameRate(_targetFrameRate);
}

void App::ChooseLanguage() const {
    const std::string language = Platform::Device::Language();
    // The name must match an entry of the list exactly; with an empty list the choice is always
    // English.
    Localization::SetLanguage(std::ranges::count(_supportedLanguage, language) > 0 ? language : "English");
}

void App::SetMusicEnable(bool enabled) {
    if (Change(Setting::MusicEnabled, _musicEnabled, enabled)) Music::SetMute(!enabled);
}

void App::SetAudioEnabled(bool enabled) {
    Change(Setting::AudioEnabled, _audioEnabled, enabled);
}

void App::SetAssistTarget(bool enabled) {
    Change(Setting::Aim, _assistTarget, enabled);
}

void App::SetSensitivity(float sensitivity) {
    Change(Setting::Sensitivity, _sensitivity, sensitivity);
}

void App::SetAutoFire(bool enabled) {
    Change(Setting::AutoFire, _autoFire, enabled);
}

void App::SetAutoPickupWeapon(bool enabled) {
    Change(Setting::AutoPickupWeapon, _autoPickupWeapon, enabled);
}

void App::SetQualityLevel(int level) {
    // Clamped before Change, so that neither the held nor the stored level is out of range: with
    // three levels, 7 becomes 2, and is no change if 2 is already held.
    level = std::clamp(level, 0, Quality::LevelCount - 1);
    if (Change(Setting::QualityLevel, _qualityLevel, level)) Quality::SetLevel(level);
}

void App::SetTargetFrameRate(int rate) {
    if (Change(Setting::TargetFrameRate, _targetFrameRate, rate)) Application::SetTargetFrameRate(rate);
}

void App::OpenPrivacyPolicy() {
    OpenPage(Instance()->_privacyPolicyPage);
}

void App::OpenFeedBack() {
    OpenPage(Instance()->_feedbackPage);
}

void App::OpenPage(const std::string& address) {
    if (!Platform::Links::Open(address)) PageNotOpened.Raise(address);
}

bool App::LoadCloudCopy(std::string_view text) {
    std::optional<SaveObject> root;
    try {
        // Decoded into a local object, so a failure here leaves the running game untouched. Only
        // runtime errors are caught; any other exception goes on to the caller.
        root = SaveObject::FromBase64String(text);
    } catch (const std::runtime_error& failure) {
        Log::Warning("The cloud copy of the save is unusable: {}", failure.what());
    }
    if (!root) return false;

    SaveDocument document;
    Load(*root, document);
    // Loading raises no events, though any talent may have changed.
    OnTalentLevelChanged();
    return true;
}

}  // namespace QMFramework
