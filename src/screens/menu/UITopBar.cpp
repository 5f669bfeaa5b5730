/*
 * Shows the player's two currency amounts and routes the bar's buttons to menu screens, through
 * the bar's control when it has one and through App::GoToMenu otherwise. UpdateUI does the
 * drawing: the currency events, a change of screen, enabling and the frame check lead to it. The
 * lock and its snapshot are static, so the bars share them.
 */
#include "screens/menu/UITopBar.h"

#include "framework/app/App.h"
#include "framework/ui/UIAnimatedNumericalText.h"
#include "framework/ui/UIControl.h"
#include "progression/profile/ProfileData.h"
#include "screens/menu/UIPackStoreWindow.h"

using namespace Engine;
using namespace QMFramework;

REGISTER_TYPE(UITopBar);

namespace {

constexpr float CountSeconds = 1;

}  // namespace

UITopBar::Values::Values() : SoftCurrency(App::User().SoftCurrency()), HardCurrency(App::User().HardCurrency()) {}

void UITopBar::Describe(Type<UITopBar>& type) {
    type.Base<UIWindow>()
        .Field("control", &UITopBar::_control)
        .Field("softCurrencyText", &UITopBar::_softCurrencyText)
        .Field("hardCurrencyText", &UITopBar::_hardCurrencyText)
        .Field("homeObj", &UITopBar::_homeObj)
        .Field("exitGameObj", &UITopBar::_exitGameObj)
        .Field("packageObj", &UITopBar::_packageObj)
        .Field("coinPlus", &UITopBar::_coinPlus)
        .Method("OnOption", &UITopBar::OnOption)
        .Method("OnHome", &UITopBar::OnHome)
        .Method("OnPlayerInfo", &UITopBar::OnPlayerInfo)
        .Method("OnTalent", &UITopBar::OnTalent)
        .Method("OnRanking", &UITopBar::OnRanking)
        .Method("OnCoinPlus", &UITopBar::OnCoinPlus)
        .Method("OnPackage", &UITopBar::OnPackage)
        .Method("OnExit", &UITopBar::OnExit)
        .Method("OnBack", &UITopBar::OnBack);
}

void UITopBar::SetLocked(bool locked) {
    // Locking twice in a row ends here, so the snapshot of the first lock stays.
    if (locked == _locked) return;

    _locked = locked;
    // Constructing Values in place reads the profile at this moment, so the lock must come before
    // the change it is to hide.
    _lockedValues = locked ? std::optional<Values>(std::in_place) : std::nullopt;
    // A static method has no bar to draw, so the redraw is left to OnFrame.
    _dirty = true;
}

void UITopBar::OnEnable() {
    ProfileData& user = App::User();
    Listen(user.OnSoftCurrencyChanged, [this] { UpdateUI(); });
    Listen(user.OnHardCurrencyChanged, [this] { UpdateUI(); });
    if (_control) Listen(_control->ScreenChanged, &UITopBar::OnScreenChanged);
    UpdateUI();
}

void UITopBar::OnFrame() {
    if (std::exchange(_dirty, false)) UpdateUI();
}

void UITopBar::UpdateUI() {
    if (_locked && _lockedValues) {
        // Currency events still arrive while locked, but they only set the same frozen amounts
        // again, without counting.
        _softCurrencyText->SetNonAnimatedValue(_lockedValues->SoftCurrency);
        _hardCurrencyText->SetNonAnimatedValue(_lockedValues->HardCurrency);
    } else {
        _softCurrencyText->SetValue(App::User().SoftCurrency(), CountSeconds);
        _hardCurrencyText->SetValue(App::User().HardCurrency(), CountSeconds);
    }

    const UIScreen* screen = _control ? _control->CurrentScreen() : nullptr;
    // With no control there is no current screen, which counts as not being at home: the home
    // button shows and the exit button hides.
    const bool atHome = screen && screen->ScreenType() == UIScreenType::Home;
    if (_exitGameObj) _exitGameObj->SetActive(atHome);
    if (_homeObj) _homeObj->SetActive(!atHome);
}

void UITopBar::Show(UIScreenType screen) const {
    if (_control) return _control->ShowScreen(screen);
    App::GoToMenu(screen);
}

void UITopBar::OnBack() {
    if (_control) return _control->BackAction();
    App::GoToMenu(UIScreenType::Home);
}

void UITopBar::OnCoinPlus() {
    // Chosen before Show, so that it is in place by the time the store opens.
    UIPackStoreWindow::StoreType = UIPackStoreWindow::PackStoreType::Coin;
    Show(UIScreenType::PackStore);
}

void UITopBar::OnPackage() {
    UIPackStoreWindow::StoreType = UIPackStoreWindow::PackStoreType::Package;
    Show(UIScreenType::PackStore);
}
