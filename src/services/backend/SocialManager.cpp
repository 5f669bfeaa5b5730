/*
 * Handles the sign-in to the platform's game services and what depends on it. Authenticate asks
 * the provider, whose answer goes to the caller's callback and then to OnSigninCallback, which
 * sets the signed-in flag. Scores are sent only while that flag is set, and a leaderboard asked
 * for without it starts a sign-in. The saved state is just whether the first sign-in is still to
 * come.
 */
#include "services/backend/SocialManager.h"

#include "framework/app/App.h"
#include "platform/GameServices.h"
#include "progression/profile/ProfileData.h"
#include "services/promotion/PackageManager.h"

using namespace Engine;
using namespace QMFramework;
using Platform::GameServices;

REGISTER_TYPE(SocialManager);

void SocialManager::Describe(Type<SocialManager>& type) {
    type.Field("winsLeaderboard", &SocialManager::_winsLeaderboard)
        .Field("killsLeaderboard", &SocialManager::_killsLeaderboard)
        .Field("servicesPackage", &SocialManager::_servicesPackage)
        .Readout("signed", &SocialManager::_isSignedin);
}

void SocialManager::OnCreate() {
    Manager::OnCreate();
    Initialization();
}

void SocialManager::Initialization() {
    // Authenticate calls this as well, so the provider is activated before a sign-in whichever
    // runs first, and only once for this manager.
    if (!std::exchange(_isInitilized, true)) GameServices::Provider().Activate();
}

void SocialManager::Authenticate(bool silent, std::function<void(bool)> callback) {
    Initialization();
    if (silent && !PackageManager::IsPackageInstalled(_servicesPackage)) return;

    const auto prompt = silent ? GameServices::Prompt::Once : GameServices::Prompt::Always;
    // The answer may come after this manager is gone. The Ref is tested for that below, while the
    // caller's callback is called either way.
    GameServices::Provider().SignIn(prompt, [self = Ref(this), callback](GameServices::SignInStatus status) {
        const bool signedIn = status == GameServices::SignInStatus::Success;
        // Runs before OnSigninCallback, so on a first sign-in Signed() is still false inside the
        // callback.
        if (callback) callback(signedIn);
        if (self) self->OnSigninCallback(signedIn);
    });
}

void SocialManager::OnSigninCallback(bool signedIn) {
    if (!signedIn) return;

    _isSignedin = true;
    // The flag is cleared only when there is a user to take the name from; otherwise the next
    // sign-in tries again. Saving at once keeps a later run from replacing the name once more.
    if (const auto user = GameServices::Provider().LocalUser(); user && _isFirstLogin) {
        _isFirstLogin = false;
        App::User().Profile().SetDisplayName(user->name);
        App::SaveGame();
    }
    OnSocailSignedIn.Raise();
}

void SocialManager::Logout() {
    // exchange clears the flag and tells whether it was set, so a second call does nothing.
    if (std::exchange(_isSignedin, false)) GameServices::Provider().SignOut();
}

void SocialManager::SubmitScore(const std::string& leaderboardId, int score) const {
    if (!_isSignedin) return;

    GameServices::Provider().ReportScore(leaderboardId, score,
                                         [](bool ok) { Log::Debug("Submit scoree :{}", ok ? "True" : "False"); });
}

void SocialManager::SubmitTotals(int wins, int kills) const {
    SubmitScore(_winsLeaderboard, wins);
    SubmitScore(_killsLeaderboard, kills);
}

void SocialManager::ShowLeaderboard(const std::string& leaderboardId) {
    if (_isSignedin) return ShowLB(leaderboardId);

    Authenticate(false, [leaderboardId](bool signedIn) {
        // Calls ShowLB directly, because the signed-in flag is not set yet at this point and
        // ShowLeaderboard would start another sign-in.
        if (signedIn) ShowLB(leaderboardId);
    });
}

void SocialManager::ShowLB(const std::string& leaderboardId) {
    if (leaderboardId.empty()) return GameServices::Provider().ShowAllLeaderboards();
    GameServices::Provider().ShowLeaderboard(leaderboardId);
}

SaveValue SocialManager::Save(SaveDocument&) {
    return SaveObject{{SaveTag::IsFirstLogin, _isFirstLogin}};
}

void SocialManager::Load(const SaveValue& saved, SaveDocument&) {
    // Anything but an object leaves the flag at its default of true, so the first sign-in still
    // sets the name.
    if (saved.IsObject()) _isFirstLogin = saved[SaveTag::IsFirstLogin].AsBool();
}
