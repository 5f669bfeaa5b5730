/*
 * Creates the App after a second, then opens the menu, waiting up to 30 seconds for promotions
 * that are still loading.
 */
#include "framework/app/Splash.h"

#include "framework/app/App.h"
#include "services/promotion/Crosspromotion.h"

using namespace Engine;

namespace QMFramework {
namespace {

constexpr float LongestPromotionWait = 30;  ///< Seconds.

}  // namespace

REGISTER_TYPE(Splash);

Sequence Splash::Run() {
    co_await Seconds(1);
    App::Create();
    co_await NextFrame();

    if (Crosspromotion::IsVaild() && !Crosspromotion::Instance()->IsLoaded()) {
        Crosspromotion::Instance()->Loaded.Subscribe(this, &Splash::OnPromotionsLoaded);
        co_await Seconds(LongestPromotionWait);
    }
    LeaveForMenu();
}

void Splash::OnPromotionsLoaded() {
    Crosspromotion::Instance()->Loaded.Unsubscribe(this);
    LeaveForMenu();
}

void Splash::LeaveForMenu() {
    // GoToMenu changes the state at once, so whichever comes second, the event or the end of the
    // wait, does nothing.
    if (App::State() == AppState::Splash) App::GoToMenu(UIScreenType::Home);
}

}  // namespace QMFramework
