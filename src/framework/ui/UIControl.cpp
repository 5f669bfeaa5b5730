/*
 * Moves the menu between screens and remembers the way back in `_screenStack`. `ShowScreen` and
 * `GoBack` both settle the stack first and then go through `Enter`, which sets the current screen,
 * shows its windows and raises `ScreenChanged`. `OnCreate` indexes the screens by type, and until
 * then a request by type falls to the default screen. The escape key is polled each frame and ends
 * in `BackAction`.
 */
#include "framework/ui/UIControl.h"

#include "engine/input/Input.h"
#include "screens/menu/UIFadeScreen.h"

using namespace Engine;

namespace QMFramework {

REGISTER_TYPE(UIControl);

void UIControl::Describe(Type<UIControl>& type) {
    type.Field("defaultScreen", &UIControl::_defaultScreen)
        .Field("screens", &UIControl::_screens)
        .Field("windowManager", &UIControl::_windowManager)
        .Field("fadeScreen", &UIControl::_fadeScreen)
        .Readout("currentScreen",
                 [](const UIControl& control) {
                     return control._currentScreen ? EnumName(control._currentScreen->ScreenType()) : "";
                 })
        .Method<void (UIControl::*)(UIScreenType)>("ShowScreen", &UIControl::ShowScreen)
        .Method("GoBack", &UIControl::GoBack)
        .Method("BackAction", &UIControl::BackAction)
        .Method("ShowQuitGame", &UIControl::ShowQuitGame);
}

void UIControl::ShowScreen(UIScreen* screen) {
    if (!screen || screen->Windows().empty() || screen == _currentScreen) return;

    // With A and B on the stack and C current, showing A erases both, so a step back from A leads
    // to neither B nor C.
    const auto onTheWayBack = std::find(_screenStack.begin(), _screenStack.end(), screen);
    if (onTheWayBack != _screenStack.end()) {
        _screenStack.erase(onTheWayBack, _screenStack.end());
    } else if (_currentScreen && _currentScreen->CanBack()) {
        _screenStack.push_back(_currentScreen);
    }
    Enter(*screen);
    // `GoBack` enters its screen without being counted.
    CountScreenChange();
}

void UIControl::ShowScreen(UIScreenType screenType) {
    const auto found = _screensByType.find(screenType);
    ShowScreen(found != _screensByType.end() ? found->second : _defaultScreen);
}

void UIControl::GoBack() {
    if (CanGoBack && !CanGoBack()) return;

    // With no way back left, the default screen is entered.
    UIScreen* screen = _screenStack.empty() ? _defaultScreen : _screenStack.back();
    if (!_screenStack.empty()) _screenStack.pop_back();
    if (screen) Enter(*screen);
}

void UIControl::BackAction() {
    if (!_windowManager->ActivePopupWindows().empty()) return;

    const bool atHome =
        _currentScreen == _defaultScreen || (_currentScreen && _currentScreen->ScreenType() == UIScreenType::Home);
    if (atHome) return ShowQuitGame();
    GoBack();
}

void UIControl::OnCreate() {
    _instance = this;
    // The scale is global, so one left by another scene must not carry over into the menu.
    Time::SetScale(1);
    for (UIScreen* screen : _screens) {
        if (screen) Register(*screen);
    }
}

void UIControl::OnFrame() {
    if (Input::WasReleased(Key::Escape)) BackAction();
}

void UIControl::Register(UIScreen& screen) {
    Ref<UIScreen>& registered = _screensByType[screen.ScreenType()];
    if (registered) {
        // The first screen of a type keeps the entry; a later one can still be shown by pointer.
        return Log::Debug("Contain same screen type of:{}({},{}) ", EnumName(screen.ScreenType()),
                          screen.Owner().Name(), registered->Owner().Name());
    }
    registered = &screen;
}

void UIControl::Enter(UIScreen& screen) {
    _currentScreen = &screen;
    _windowManager->ShowWindows(screen.Windows());
    ScreenChanged.Raise(screen);
}

}  // namespace QMFramework
