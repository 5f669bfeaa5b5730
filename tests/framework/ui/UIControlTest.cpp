/*
 * Drives the menu's screens and popups with injected key presses and checks where the player ends
 * up. OpenMenu loads the test scene afresh, and PressBack sends one full key press; both then run
 * a second so that the transitions can end. The tests cover the way back through visited screens,
 * what holds the back key, popups found by type and the delayed quit.
 */
#include "framework/ui/UIControl.h"

#include "engine/Application.h"
#include "engine/input/InputEvents.h"
#include "framework/ui/UIPopupManager.h"
#include "framework/ui/UIRatePopup.h"
#include "screens/menu/UIExitGamePopup.h"
#include "support/Testing.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;
using enum UIScreenType;

namespace {

UIControl& OpenMenu() {
    Scene::LoadNow("test/Screens");
    RunSeconds(1);
    return *UIControl::Instance();
}

void PressBack() {
    Input::Inject(Input::KeyChange{Key::Escape, true});
    Input::Inject(Input::KeyChange{Key::Escape, false});
    RunSeconds(1);
}

}  // namespace

TEST(UIControl, TheBackKeyRetracesTheWayAlsoAtTimeScaleZero) {
    // Showing Shop twice in a row adds one step, and Cases is passed over on the way back. Coming
    // back to Shop or Option after another screen leaves a single step, straight to Home.
    const struct {
        std::vector<UIScreenType> visited, wayBack;
    } cases[] = {
        {{Shop, Option}, {Shop, Home}},
        {{Shop, Shop, Cases, Option}, {Shop, Home}},
        {{Shop, Option, Shop}, {Home}},
        {{Shop, Option, Skills, Option}, {Home}},
    };
    for (const auto& [visited, wayBack] : cases) {
        UIControl& menu = OpenMenu();
        // Set after the menu has opened. The transitions must run on unscaled time, or a back
        // press in a paused game would never finish.
        Time::SetScale(0);
        for (const UIScreenType type : visited) menu.ShowScreen(type);
        for (const UIScreenType type : wayBack) {
            PressBack();
            EXPECT_EQ(menu.CurrentScreen()->ScreenType(), type);
            // Only the current screen's window may be found, so no earlier one was left open.
            EXPECT_THAT(Scene::FindAll<UIWindow>(), testing::ElementsAre(menu.CurrentScreen()->Windows()[0].Get()));
        }
        PressBack();
        EXPECT_TRUE(menu.GetPopup<UIExitGamePopup>()->Showing());
    }
}

TEST(UIControl, APopupOrTheGuardHoldsTheBackKey) {
    UIControl::StartupScreen = Shop;
    UIControl& menu = OpenMenu();
    // The startup screen holds for one opening and then falls back to Home.
    EXPECT_EQ(UIControl::StartupScreen, Home);

    // The first press is stopped by the guard and the second by the quit popup, so Shop is still
    // current after both.
    menu.CanGoBack = [] { return false; };
    PressBack();
    menu.CanGoBack = nullptr;
    menu.ShowQuitGame();
    RunSeconds(1);
    PressBack();
    EXPECT_EQ(menu.CurrentScreen()->ScreenType(), Shop);

    menu.GetPopup<UIExitGamePopup>()->Dismiss(true);
    PressBack();
    EXPECT_EQ(menu.CurrentScreen()->ScreenType(), Home);
}

TEST(UIPopupManager, ShowsPopupsByTypeAndSaysWhetherOneIsUp) {
    OpenMenu();
    const UIPopupManager& popups = *Scene::Find<UIPopupManager>();
    EXPECT_FALSE(popups.PopupShowing());

    popups.ShowPopup<UIRatePopup>();
    EXPECT_FALSE(popups.PopupShowing()) << "no popup of that type is listed";
    popups.ShowPopup<UIExitGamePopup>();
    EXPECT_TRUE(popups.PopupShowing());
}

TEST(UIControl, QuitsOnceTheFadeHasCoveredTheScreen) {
    OpenMenu();
    UIControl::Quit();
    // Five frames are too few for the fade, so quitting any earlier would show here.
    RunFrames(5);
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_TRUE(RunUntil(Application::IsQuitting, 2));
}
