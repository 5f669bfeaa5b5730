/*
 * Shows the player's own profile and lets them rename themselves, copy their id, change the avatar
 * and sign in or out of game services. UpdateUI repaints the whole window from the profile, the
 * social manager and the statistics, and events and handlers lead back to it instead of patching
 * single labels. The only state kept here between repaints is _copied, which lasts until the
 * window is disabled.
 */
#include "screens/profile/UIPlayerInfoWindow.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/canvas/text/Utf8.h"
#include "engine/core/Format.h"
#include "engine/sdl/Clipboard.h"
#include "framework/app/App.h"
#include "framework/ui/UIParts.h"
#include "progression/profile/ProfileData.h"
#include "screens/menu/UIPopupMessage.h"
#include "screens/profile/UISelectedAvatarPopup.h"
#include "services/backend/SocialManager.h"

using namespace Engine;
using QMFramework::App;
using UIParts::SetText;

REGISTER_TYPE(UIPlayerInfoWindow);

void UIPlayerInfoWindow::Describe(Type<UIPlayerInfoWindow>& type) {
    type.Base<UIWindow>()
        .Field("txtId", &UIPlayerInfoWindow::_txtId)
        .Field("inputName", &UIPlayerInfoWindow::_inputName)
        .Field("txtNameLenght", &UIPlayerInfoWindow::_txtNameLenght)
        .Field("imgAvater", &UIPlayerInfoWindow::_imgAvater)
        .Field("copiedObject", &UIPlayerInfoWindow::_copiedObject)
        .Field("selectAvatarPopup", &UIPlayerInfoWindow::_selectAvatarPopup)
        .Field("kdRatioSlider", &UIPlayerInfoWindow::_kdRatioSlider)
        .Field("kdRatioValue", &UIPlayerInfoWindow::_kdRatioValue)
        .Field("wlRatioSlider", &UIPlayerInfoWindow::_wlRatioSlider)
        .Field("wlRatioValue", &UIPlayerInfoWindow::_wlRatioValue)
        .Field("totalBattleValue", &UIPlayerInfoWindow::_totalBattleValue)
        .Field("maxKillsValue", &UIPlayerInfoWindow::_maxKillsValue)
        .Field("totalVictoriesValue", &UIPlayerInfoWindow::_totalVictoriesValue)
        .Field("killsValue", &UIPlayerInfoWindow::_killsValue)
        .Field("deathsValue", &UIPlayerInfoWindow::_deathsValue)
        .Field("headshotsValue", &UIPlayerInfoWindow::_headshotsValue)
        .Field("headshotsRatioValue", &UIPlayerInfoWindow::_headshotsRatioValue)
        .Field("doubleKillsValue", &UIPlayerInfoWindow::_doubleKillsValue)
        .Field("tripleKillsValue", &UIPlayerInfoWindow::_tripleKillsValue)
        .Field("quaKillsValue", &UIPlayerInfoWindow::_quaKillsValue)
        .Field("pentaKillsValue", &UIPlayerInfoWindow::_pentaKillsValue)
        .Field("rampageValue", &UIPlayerInfoWindow::_rampageValue)
        .Field("logoutPopup", &UIPlayerInfoWindow::_logoutPopup)
        .Field("txtGameServices", &UIPlayerInfoWindow::_txtGameServices)
        .Field("signInKey", &UIPlayerInfoWindow::_signInKey)
        .Field("signOutKey", &UIPlayerInfoWindow::_signOutKey)
        .Readout("copied", &UIPlayerInfoWindow::_copied)
        .Method("UpdateUI", &UIPlayerInfoWindow::UpdateUI)
        .Method("OnEndEditorName", &UIPlayerInfoWindow::OnEndEditorName)
        .Method("OnEditName", &UIPlayerInfoWindow::OnEditName)
        .Method("OnCopyClicked", &UIPlayerInfoWindow::OnCopyClicked)
        .Method("OnChangeAvatar", &UIPlayerInfoWindow::OnChangeAvatar)
        .Method("OnGameServicesConnect", &UIPlayerInfoWindow::OnGameServicesConnect);
}

void UIPlayerInfoWindow::OnEnable() {
    PlayerProfile& profile = App::User().Profile();
    Listen(profile.OnAvatarChanged, &UIPlayerInfoWindow::UpdateUI);
    Listen(profile.OnDisplayNameChanged, &UIPlayerInfoWindow::UpdateUI);
    Listen(App::SocialManager().OnSocailSignedIn, &UIPlayerInfoWindow::UpdateUI);
    // Closing the logout popup may have changed the sign-in state. The social event above covers
    // signing in, so this refresh is what brings the button's text up to date after signing out.
    if (_logoutPopup) Listen(_logoutPopup->OnDismissed, &UIPlayerInfoWindow::UpdateUI);
    UpdateUI();
}

void UIPlayerInfoWindow::OnDisable() {
    // Otherwise the "copied" mark would still be showing the next time the window opens.
    _copied = false;
}

void UIPlayerInfoWindow::UpdateUI() {
    const PlayerProfile& profile = App::User().Profile();
    // Until the profile has an id of its own, the app's user id stands in for it.
    SetText(_txtId, profile.Id().empty() ? App::Instance()->UserId() : profile.Id());
    // Puts the stored name back over whatever was typed, which is how a refused or empty name is
    // undone.
    if (_inputName) _inputName->SetText(profile.DisplayName());
    if (_imgAvater) _imgAvater->SetSprite(profile.Avatar());
    // Brings the length counter in line with the name just set, without relying on the field to
    // report the change.
    OnEditName(profile.DisplayName());
    if (_copiedObject) _copiedObject->SetActive(_copied);
    if (_txtGameServices) {
        // The text names what a press will do: sign out when signed in, sign in otherwise.
        _txtGameServices->SetText((App::SocialManager().Signed() ? _signOutKey : _signInKey).Text());
    }
    ShowStatistics();
}

void UIPlayerInfoWindow::ShowStatistics() {
    const StatisticsData& statistics = App::User().Statistics();
    const int kills = statistics.Kills(), deaths = statistics.Deaths();
    const int played = statistics.PlayedCount(), wins = statistics.Wins();

    // With no deaths the ratio is shown as 0, which avoids dividing by zero. For example, 3 kills
    // and 2 deaths give 1.5.
    const float ratio = deaths > 0 ? static_cast<float>(kills) / static_cast<float>(deaths) : 0;
    SetText(_kdRatioValue, fmt::format("{:.1f}", ratio));
    if (_kdRatioSlider) _kdRatioSlider->SetFillAmount(ratio);

    // Whole percent, rounded down: 2 wins in 3 matches give 200 / 3 = 66. The product is computed
    // as long long because wins * 100 would overflow a 32-bit int above about 21 million wins.
    const int winRate = played > 0 ? static_cast<int>(static_cast<long long>(wins) * 100 / played) : 0;
    // Uses the rounded percent, so the bar and the label agree: 66 fills 0.66.
    if (_wlRatioSlider) _wlRatioSlider->SetFillAmount(static_cast<float>(winRate) * 0.01f);
    SetText(_wlRatioValue, fmt::format("{}%", winRate));

    SetText(_totalBattleValue, std::to_string(played));
    SetText(_totalVictoriesValue, std::to_string(wins));
    SetText(_maxKillsValue, std::to_string(statistics.MaxKills()));
    SetText(_killsValue, std::to_string(kills));
    SetText(_deathsValue, std::to_string(deaths));
    SetText(_headshotsValue, std::to_string(statistics.Headshots()));
    // Also rounded down to a whole percent, so 1 headshot in 3 kills reads "33%". Without kills a
    // fixed text avoids the division.
    SetText(_headshotsRatioValue,
            kills <= 0 ? "0.0%" : fmt::format("{}%", static_cast<long long>(statistics.Headshots()) * 100 / kills));
    SetText(_doubleKillsValue, std::to_string(statistics.DoubleKills()));
    SetText(_tripleKillsValue, std::to_string(statistics.TripleKills()));
    SetText(_quaKillsValue, std::to_string(statistics.FourKills()));
    SetText(_pentaKillsValue, std::to_string(statistics.FiveKills()));
    SetText(_rampageValue, std::to_string(statistics.SixKills()));
}

// Counts decoded characters, not bytes: an accented letter that takes two bytes in UTF-8 counts
// once. This only shows the length against NameLimit and does not shorten the name.
void UIPlayerInfoWindow::OnEditName(const std::string& name) {
    SetText(_txtNameLenght, fmt::format("{}/{}", Utf8::Decode(name).size(), NameLimit));
}

void UIPlayerInfoWindow::OnEndEditorName(const std::string& name) {
    // An empty name is never sent; the repaint restores the stored one.
    if (name.empty()) return UpdateUI();

    App::User().Profile().UpdateName(name, [window = Ref(this)](bool ok, const std::string&) {
        // Success needs nothing here, as the window already listens for OnDisplayNameChanged. If
        // the window has gone by the time of a refusal, no message appears either.
        if (ok || !window) return;
        UIPopupMessage::ShowKey("profile_name_refused");
        window->UpdateUI();
    });
}

void UIPlayerInfoWindow::OnCopyClicked() {
    _copied = true;
    if (_txtId) Clipboard::SetText(_txtId->Text());
    UpdateUI();
}

void UIPlayerInfoWindow::OnChangeAvatar() {
    if (_selectAvatarPopup) _selectAvatarPopup->Show();
}

void UIPlayerInfoWindow::OnGameServicesConnect() {
    SocialManager& social = App::SocialManager();
    // Signing in starts straight away, while a signed-in player only gets the logout popup.
    // Nothing here signs them out.
    if (!social.Signed()) return social.Authenticate(false);
    if (_logoutPopup) _logoutPopup->Show();
}
