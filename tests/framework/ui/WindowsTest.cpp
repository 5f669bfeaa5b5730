/*
 * Tests how the window manager switches between sets of windows and how popups open and close. The
 * fixture spawns one tree with a manager, six windows and a popup, and writes each window's enter,
 * shown and left events to a shared log. Switch clears that log, asks for a new set and lets time
 * run, so a test reads only what happened since the last switch. A short time leaves a switch half
 * done, which the interruption tests rely on.
 */
#include "engine/Application.h"
#include "engine/input/Input.h"
#include "framework/ui/UIWindowManager.h"
#include "support/Testing.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;
using testing::ElementsAre;

namespace {

/// Slow, Fast and Next animate; Plain does not; Hollow has an empty slot, and Sudden shows immediately.
class Windows : public testing::Test {
protected:
    Windows() {
        // Doubled braces are literal ones for fmt. The tweener reports its end to the window
        // through onComplete, and without that call an animated window would never count as shown.
        // Each piece ends in a comma, so another child has to follow; Popup closes the list.
        const auto window = [](const char* name, float seconds, const char* fields) {
            return fmt::format(R"({{"name": "{}", "active": false, "components": {{"UIWindow": {{ {} }},
                "Tweener": {{"duration": {}, "onComplete": "UIWindow.OnTweenStepCompleted"}} }} }},)",
                               name, fields, seconds);
        };
        const char* animated = R"("tweeners": ["."])";
        root = &Spawn(R"({"children": [)" + window("Slow", 0.5f, animated) + window("Fast", 0.2f, animated) +
                      window("Next", 0.2f, animated) + window("Plain", 1, "") +
                      window("Hollow", 1, R"("tweeners": [null])") +
                      window("Sudden", 1, R"("tweeners": ["."], "showImmediately": true)") + R"(
            {"name": "Popup", "active": false, "components": {"UIPopupWindow": {"tween": ".", "openWithSound": false},
                "Tweener": {"onComplete": "UIPopupWindow.OnTweenStepCompleted"}}}],
            "components": {"UIWindowManager": {"windows": ["Sudden", "Hollow", "Plain", "Slow", "Fast"],
                "extraWindows": ["Next"], "popupWindows": ["Popup"]}}})");
        manager = root->Find<UIWindowManager>();
        popup = manager->GetPopup<UIPopupWindow>();
        // The list also holds the extra window, which comes last. The name is copied into each
        // callback because the local is gone when the event fires.
        for (UIWindow* each : manager->Windows()) {
            const std::string name = each->Owner().Name();
            each->OnWillShow.Subscribe(each, [=, this] { log.push_back("enter " + name); });
            each->OnShown.Subscribe(each, [=, this] { log.push_back("shown " + name); });
            each->OnDismissed.Subscribe(each, [=, this] { log.push_back("left " + name); });
        }
        // With time stopped for the game, the windows still have to animate.
        Time::SetScale(0);
    }

    // The order of the names is the order of the set handed to the manager. With less time than
    // the animations need, it returns in the middle of the switch.
    void Switch(std::initializer_list<const char*> names, double seconds = 1) {
        UIWindowManager::WindowList windows;
        for (const char* name : names) windows.push_back(root->FindChild(name)->Find<UIWindow>());
        log.clear();
        manager->ShowWindows(windows);
        RunSeconds(seconds);
    }

    Object* root;
    UIWindowManager* manager;
    UIPopupWindow* popup;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(Windows, OldOnesFinishLeavingBeforeNewOnesEnterLastToFirst) {
    // Both sets are worked through from the last to the first. Sudden and Hollow leave without a
    // delay, Fast takes 0.2 s and Slow 0.5 s, and only then do the new ones enter. Plain is shown
    // before Next because it has no animation to wait for.
    Switch({"Slow", "Fast", "Hollow", "Sudden"});
    Switch({"Plain", "Next"});
    EXPECT_THAT(log, ElementsAre("left Sudden", "left Hollow", "left Fast", "left Slow", "enter Next", "enter Plain",
                                 "shown Plain", "shown Next"));
}

TEST_F(Windows, ANewSwitchDropsTheOneUnderWay) {
    Switch({"Slow"});
    // At 0.1 s Slow is still leaving, so Next has not entered yet and is dropped without a trace
    // in the log.
    Switch({"Next"}, 0.1);
    Switch({"Fast"});
    EXPECT_THAT(log, ElementsAre("left Slow", "enter Fast", "shown Fast"));

    // Fast is halfway out when it is asked for again. It enters anew without ever having reported
    // that it left.
    Switch({"Next"}, 0.1);
    Switch({"Fast"});
    EXPECT_THAT(log, ElementsAre("enter Fast", "shown Fast"));

    // Fast is gone after 0.2 s, so at 0.3 s Next is halfway in. Dismissing it at once reports that
    // it left, and the missing "shown" proves that its entry was dropped.
    Switch({"Next"}, 0.3);
    manager->Windows().back()->Dismiss(true);
    RunSeconds(1);
    EXPECT_THAT(log, ElementsAre("left Fast", "enter Next", "left Next"));
}

TEST_F(Windows, PausingCompletesWhatIsAnimating) {
    Switch({"Slow"}, 0.1);
    // Slow needs 0.5 s and has had 0.1, so its "shown" comes from the suension alone, with no
    // frame run after it.
    Application::SetSuspended(true);
    EXPECT_THAT(log, ElementsAre("enter Slow", "shown Slow"));
}

TEST_F(Windows, APopupShownTwiceIsActiveOnceAndItsCloseCallbackRunsOnce) {
    int closed = 0, allDismissed = 0;
    manager->AllPopupDismissed.Subscribe(root, [&] { ++allDismissed; });
    // The capture is wanted throughout; an open popup only holds it back, and it returns without
    // being asked for again.
    Input::WantMouseCaptured(*root, true);
    popup->Show([&](UIPopupWindow&) { ++closed; });
    // The popup joins the active list only once frames run, not within Show.
    EXPECT_TRUE(manager->ActivePopupWindows().empty());
    RunSeconds(1);
    // Showing it again without a callback neither lists it twice nor drops the first callback.
    popup->Show();
    RunSeconds(1);
    EXPECT_EQ(manager->ActivePopupWindows().size(), 1u);
    EXPECT_FALSE(Input::IsMouseCaptured());

    popup->Dismiss();
    RunSeconds(1);
    EXPECT_TRUE(Input::IsMouseCaptured());
    EXPECT_EQ(allDismissed, 1);

    // Dismissed before a frame has run, it closes on the spot. The old callback has been used up,
    // so the count of closings stays at 1.
    popup->Show();
    popup->Dismiss();
    EXPECT_FALSE(popup->Showing()) << "there was nothing to animate";
    RunSeconds(1);
    EXPECT_TRUE(manager->ActivePopupWindows().empty());
    EXPECT_EQ(closed, 1);
}
