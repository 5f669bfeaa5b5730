/*
 * Drives the gallery scene with real mouse and keyboard events, sent by xdotool to the display
 * that the window fills. An action runs between two steps of the event pump and the frame loop,
 * and since the display may deliver late, results are polled with Eventually instead of being
 * checked at once.
 */
#include <chrono>

#include "engine/canvas/Label.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/render/Screen.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/Window.h"
#include "support/Testing.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

/// The gallery in a window that fills a virtual display, worked through that display's own mouse and keyboard.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        // Skipping here leaves _pump empty, which Step() would dereference, but a skip in SetUp
        // also keeps the test body from running.
        if (!std::getenv("KESTRAVA_SPARE_DISPLAY")) GTEST_SKIP() << "It moves the mouse, so CTest gives it a display.";

        Screen::SetSize(640, 360);
        Window::Open("Gallery");
        _pump.emplace();
        Scene::LoadNow("test/Gallery");
        Step();
    }

    template <class T>
    static T& Part(std::string_view name) {
        const Ref<Object> object = Scene::FindNamed(name);
        return *Ref<T>(object->FindInChildren<T>());
    }

    void Do(const std::string& actions) {
        // The frame before lets the window ask for the keyboard, if the game has begun to want it.
        Step();
        // The actions pass through a shell, so text with spaces needs its own quotes. A failed
        // assertion returns from Do alone, and the test goes on.
        ASSERT_EQ(std::system(("xdotool " + actions).c_str()), 0) << actions;
        Step();
    }

    /// To a place in a rectangle, from (0, 0) at its bottom left to (1, 1).
    void PointAt(std::string_view name, Vec2 place = Vec2(0.5f)) {
        const Rect bounds = Part<UIRect>(name).ScreenBounds();
        const glm::ivec2 point = bounds.min + bounds.size * place;
        // Screen bounds count y from the bottom and xdotool from the top: on the 360 high screen,
        // y = 36 becomes 324.
        Do(fmt::format("mousemove {} {}", point.x, Screen::Height() - point.y));
    }

    /// The display delivers events in its own time.
    bool Eventually(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!condition() && std::chrono::steady_clock::now() < deadline) Step();
        // The condition is asked once more after the loop, so it has to be one that stays true
        // once reached.
        return condition();
    }

private:
    void Step() {
        _pump->Run();
        Testing::RunFrames();
    }

    std::optional<EventPump> _pump;
};

}  // namespace

TEST_F(RealWindow, TheMouseAndKeyboardWorkTheControls) {
    PointAt("Battle");
    Do("click 1");
    EXPECT_TRUE(Eventually([] { return Part<Label>("Coins").Text() == "12,500"; }));

    PointAt("Handle");
    Do("mousedown 1");
    PointAt("Track", {0.8f, 0.5f});
    Do("mouseup 1");
    EXPECT_TRUE(Eventually([] { return Part<Slider>("Sensitivity").Value() == 8; }));

    const ScrollView& list = Part<ScrollView>("RankList");
    PointAt("RankList", {0.5f, 0.1f});
    Do("mousedown 1");
    // The drag goes up in three moves with frames between them, so the list sees motion and not
    // one jump.
    for (const float height : {0.3f, 0.6f, 0.9f}) PointAt("RankList", {0.5f, height});
    Do("mouseup 1");
    // Waiting until the list is at rest keeps leftover motion from mixing with the wheel clicks
    // that follow. In X, button 4 is the wheel turned up.
    EXPECT_TRUE(Eventually([&] { return list.NormalizedPosition().y < 0.5f && !list.IsMoving(); }));
    Do("click --repeat 6 --delay 1 4");
    EXPECT_TRUE(Eventually([&] { return list.NormalizedPosition().y == 1; }));

    const TextField& field = Part<TextField>("CallSign");
    PointAt("CallSign");
    Do("click 1");
    // This one is an assertion because keys typed before the field is editing would not reach it.
    ASSERT_TRUE(Eventually([&] { return field.IsEditing(); }));
    Do("type 'Kite 77'");
    EXPECT_TRUE(Eventually([&] { return field.Text() == "Kite 77"; }));
    Do("key BackSpace Return");
    EXPECT_TRUE(Eventually([&] { return !field.IsEditing(); }));
    EXPECT_EQ(field.Text(), "Kite 7");
}
