/*
 * Holds the player's public identity and keeps it in step with the backend in both directions. The
 * setters for name and avatar change local values and raise their events; UpdateName and
 * UpdateAvatar send a request first, and reach those setters through OnceAccepted when it
 * succeeds. Update writes the backend's values straight into the fields and raises one event, and
 * Load fills the fields without raising any.
 */
#include "progression/profile/PlayerProfile.h"

#include "engine/core/Strings.h"
#include "framework/app/App.h"
#include "platform/GameServices.h"
#include "progression/profile/ProfileData.h"
#include "services/backend/BackendManager.h"

using namespace Engine;
using namespace QMFramework;

void PlayerProfile::SetDisplayName(const std::string& name) {
    if (name.empty() || name == _displayName) return;

    _displayName = name;
    OnDisplayNameChanged.Raise();
}

void PlayerProfile::SetAvatarIndex(int avatar) {
    // The exchange gives back the old index, so setting 3 over 3 raises nothing.
    if (std::exchange(_avatar, avatar) != avatar) OnAvatarChanged.Raise();
}

Sprite* PlayerProfile::Avatar() const {
    if (_avatar == GameServicesAvatar) {
        const auto user = Platform::GameServices::Provider().LocalUser();
        if (user && user->picture) return user->picture;
    }
    // With no user or picture, GetAvatar receives -1 and falls back to the first avatar.
    return App::User().GetAvatar(_avatar);
}

void PlayerProfile::UpdateAvatar(int avatar, Callback callback) {
    App::Backend().ClientUpdateUserAvatarUrl(
        std::to_string(avatar), OnceAccepted([this, avatar] { SetAvatarIndex(avatar); }, std::move(callback)));
}

void PlayerProfile::UpdateName(const std::string& name, Callback callback) {
    App::Backend().ClientUpdateUserDisplayName(
        name, OnceAccepted([this, name] { SetDisplayName(name); }, std::move(callback)));
}

// The returned handler checks self before apply, because apply captures a bare this. The caller's
// callback runs even if the profile has gone or the request failed.
PlayerProfile::Callback PlayerProfile::OnceAccepted(std::function<void()> apply, Callback callback) {
    return [self = Ref(this), apply, callback](bool ok, const std::string& error) {
        if (!ok) Log::Warning("{}", error);
        if (ok && self) apply();
        if (callback) callback(ok, error);
    };
}

void PlayerProfile::Update(const std::map<std::string, std::string>& info) {
    if (const auto url = info.find("AvatarUrl"); url != info.end()) {
        // The field carries the index as text: "3" becomes 3, while a value that is no number
        // sends the local index to the backend.
        if (const std::optional<int> avatar = Strings::ParseInt(url->second)) {
            _avatar = *avatar;
        } else {
            UpdateAvatar(_avatar);
        }
    }
    if (const auto name = info.find("DisplayName"); name != info.end()) {
        if (name->second.empty()) {
            UpdateName(_displayName);
        } else {
            _displayName = name->second;
        }
    }
    if (const auto country = info.find("CountryCode"); country != info.end()) _countryCode = country->second;
    OnUserInfoUpdated.Raise();
}

SaveValue PlayerProfile::Save(SaveDocument&) {
    SaveObject saved;
    if (!_id.empty()) saved.Set(SaveTag::Id, _id);
    if (!_displayName.empty()) saved.Set(SaveTag::DisplayName, _displayName);
    saved.Set(SaveTag::Avatar, _avatar);
    if (!_countryCode.empty()) saved.Set(SaveTag::CountryCode, _countryCode);
    return saved;
}

void PlayerProfile::Load(const SaveValue& saved, SaveDocument&) {
    saved.Read(SaveTag::Id, _id);
    saved.Read(SaveTag::DisplayName, _displayName);
    saved.Read(SaveTag::Avatar, _avatar);
    saved.Read(SaveTag::CountryCode, _countryCode);
}
