// The menu root's calls into the rest of the game.

#include "framework/app/App.h"
#include "framework/ui/UIControl.h"
#include "screens/menu/UIExitGamePopup.h"
#include "screens/menu/UIFadeScreen.h"

using namespace Engine;

namespace QMFramework {

void UIControl::ShowQuitGame() {
    ShowPopup<UIExitGamePopup>();
}

void UIControl::Quit() {
    if (!_instance || !_instance->_fadeScreen) return App::Quit();
    _instance->_fadeScreen->FadeIn(false, App::Quit);
}

Sequence UIControl::StartSequence() {
    if (_fadeScreen) _fadeScreen->FadeOut(false);
    ShowScreen(_defaultScreen);
    co_await NextFrame();

    if (StartupScreen != UIScreenType::Home) ShowScreen(std::exchange(StartupScreen, UIScreenType::Home));
}

}  // namespace QMFramework
