/*
 * Routes the home buttons to screens through _control, starts a quick match and passes save
 * notices to their popup. A notice can arrive by event or be picked up when the window is enabled;
 * both lead to ShowSaveNotice.
 */
#include "screens/menu/UIHomeWindow.h"

#include "framework/app/App.h"
#include "framework/ui/UIControl.h"
#include "progression/talents/TalenetManager.h"
#include "screens/menu/UIPopupMessage.h"
#include "screens/menu/UISaveNoticePopup.h"

using namespace QMFramework;

REGISTER_TYPE(UIHomeWindow);

void UIHomeWindow::Describe(Engine::Type<UIHomeWindow>& type) {
    type.Base<UIWindow>()
        .Field("control", &UIHomeWindow::_control)
        .Field("saveNotice", &UIHomeWindow::_saveNotice)
        .Method("OnShop", &UIHomeWindow::OnShop)
        .Method("OnWeapon", &UIHomeWindow::OnWeapon)
        .Method("OnMap", &UIHomeWindow::OnMap)
        .Method("OnMapSelection", &UIHomeWindow::OnMapSelection)
        .Method("OnTalent", &UIHomeWindow::OnTalent)
        .Method("OnRanking", &UIHomeWindow::OnRanking)
        .Method("OnCases", &UIHomeWindow::OnCases)
        .Method("OnQuickStart", &UIHomeWindow::OnQuickStart);
}

void UIHomeWindow::OnCreate() {
    UIWindow::OnCreate();
    // Subscribed on creation, not on enabling, so repeated showings do not add further
    // subscriptions.
    App::NoticeRaised.Subscribe(this, &UIHomeWindow::ShowSaveNotice);
}

void UIHomeWindow::OnEnable() {
    UIWindow::OnEnable();
    ShowSaveNotice();
}

void UIHomeWindow::ShowSaveNotice() {
    // A notice raised while the home is hidden is not shown then; OnEnable asks again when the
    // window returns.
    if (_saveNotice && Owner().IsActiveInScene()) _saveNotice->ShowNext();
}

void UIHomeWindow::OnShop() {
    // The screen buttons use _control unchecked, so it must be assigned before they are pressed.
    _control->ShowScreen(UIScreenType::PackStore);
}

void UIHomeWindow::OnWeapon() {
    _control->ShowScreen(UIScreenType::Shop);
}

void UIHomeWindow::OnMap() {
    _control->ShowScreen(UIScreenType::Map);
}

void UIHomeWindow::OnMapSelection() {
    _control->ShowScreen(UIScreenType::MapSelection);
}

void UIHomeWindow::OnTalent() {
    // While talents are locked, the message takes the place of the screen.
    if (!App::Talents().Unlocked()) return UIPopupMessage::ShowKey("prop_main_talents_unlock");
    _control->ShowScreen(UIScreenType::Skills);
}

void UIHomeWindow::OnRanking() {
    _control->ShowScreen(UIScreenType::LeadBoard);
}

void UIHomeWindow::OnCases() {
    _control->ShowScreen(UIScreenType::Cases);
}

void UIHomeWindow::OnQuickStart() {
    // A second press while a level is starting must neither clear the chosen scene nor start
    // another load.
    if (App::LevelStarting()) return;
    // A map chosen on the map selection is for its own start button only.
    App::SetSelectedScene(nullptr);
    App::LoadingLevel();
}
