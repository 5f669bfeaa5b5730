#include "framework/app/Splash.h"

#include "framework/app/App.h"

using namespace Engine;

namespace QMFramework {

REGISTER_TYPE(Splash);

Sequence Splash::Run() {
    co_await Seconds(1);
    App::Create();
    co_await NextFrame();
    LeaveForMenu();
}

void Splash::LeaveForMenu() {
    if (App::State() == AppState::Splash) App::GoToMenu(UIScreenType::Home);
}

}  // namespace QMFramework
