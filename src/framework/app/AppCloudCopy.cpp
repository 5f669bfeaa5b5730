// The shell's login, and the cloud copy of the save.

#include "engine/core/Global.h"
#include "framework/app/App.h"
#include "framework/core/save/CustomPrefs.h"
#include "platform/Network.h"
#include "progression/profile/ProfileData.h"
#include "services/backend/BackendManager.h"

using namespace Engine;

namespace QMFramework {
namespace {

/// Held in the save from a new game until a login has read the cloud copy, so that the first launch to reach the
/// backend pulls that copy as a first session would, however many launches went by offline. Until then nothing is
/// uploaded over it.
constexpr std::string_view CloudCopyUnreadKey = "CloudCopyUnread";

}  // namespace

bool App::CloudCopyUnread() {
    return CustomPrefs::GetInt(CloudCopyUnreadKey) == 1;
}

void App::SetCloudCopyUnread(bool unread) {
    CustomPrefs::SetInt(CloudCopyUnreadKey, unread ? 1 : 0);
    SaveGame();
}

BackendManager& App::Backend() {
    return Global<BackendManager>();
}

void App::RetryLogIn() {
    App& app = *Instance();
    if (!app._loggingIn && !Backend().Authenticated()) app.LogIn();
}

void App::OnFrame() {
    const bool reachable = Platform::Network::IsReachable();
    if (reachable && !_wasReachable && _loginFailed) RetryLogIn();
    _wasReachable = reachable;
}

void App::LogIn() {
    _loggingIn = true;
    Backend().Login(UserId(), [app = Ref(this)](bool ok, const std::string& error) {
        if (app) app->OnBackendLogined(ok, error);
    });
}

void App::OnBackendLogined(bool ok, const std::string& error) {
    _loggingIn = false;
    _loginFailed = !ok;
    if (!ok) return Log::Info("{}", error);

    User().Profile().SetId(Backend().PlayerId());
    if (CloudCopyUnread()) {
        PullBackendData();
        UpdateUserInfo();
    } else if (std::cmp_less(Backend().DataVerion(), DataVersion())) {
        CommitBackendData();
    }
}

void App::PullBackendData() {
    const std::string key(BackendRootKey);
    Backend().ClientGetUserData(key, [app = Ref(this), key](bool ok, const std::string& error, const auto* values) {
        if (!ok) return Log::Warning("{}", error);
        if (!app) return;
        SetCloudCopyUnread(false);
        // Without a copy there, the game played so far is the one to keep.
        if (values && values->contains(key)) {
            app->LoadCloudCopy(values->at(key));
        } else if (std::cmp_less(Backend().DataVerion(), DataVersion())) {
            app->CommitBackendData();
        }
    });
}

void App::UpdateUserInfo() {
    Backend().ClientGetPlayerProfile([app = Ref(this)](bool ok, const std::string& error, const auto* values) {
        if (!ok) return Log::Warning("Update user info error:{}", error);
        if (app && values) User().Profile().Update(*values);
    });
}

void App::CommitBackendData() {
    const auto answer = [](bool ok, const std::string& error, std::uint32_t dataVersion) {
        if (!ok) return Log::Warning("{}", error);
        SetDataVersion(Math::Saturate(dataVersion));
    };
    Backend().ClientUpdateUserData(std::string(BackendRootKey), CreateDocument().Root.ToBase64String(), answer);
}

}  // namespace QMFramework
