/*
 * Injects key, mouse and button changes, runs frames, and checks what game code then reads from
 * Input. Frames and fixed steps run at different rates, so a component counts what each of them
 * sees. The other tests cover axes fed from several sources, a release of everything at once, and
 * the mouse changing hands between the game and the pointer.
 */
#include "engine/input/InputEvents.h"
#include "support/Testing.h"

using namespace Engine;
using namespace Testing;

namespace {

class JumpCounter : public Component {
public:
    struct Seen {
        int presses = 0, releases = 0, held = 0;

        void Look() {
            presses += Input::WasPressed("Jump");
            releases += Input::WasReleased("Jump");
            held += Input::IsHeld("Jump");
        }
    };

    Seen frames, steps;

private:
    void OnFrame() override { frames.Look(); }
    void OnFixedStep() override { steps.Look(); }
};

// Both changes arrive before the next frame, so the key is already up when anyone looks. The press
// must still be seen, and count as held at least once.
void Tap(Key key) {
    Input::Inject(Input::KeyChange{key, true});
    Input::Inject(Input::KeyChange{key, false});
}

}  // namespace

TEST(Input, EachPressIsSeenOnceByFramesAndOnceByFixedSteps) {
    // At low rates one frame spans several fixed steps, which must not count a press twice. At
    // high rates a frame may pass without a step, which must not lose it. Each of the 5 rounds
    // presses once by key and once by button, hence 10.
    for (const double rate : {12.0, 30.0, 60.0, 144.0, 500.0}) {
        const auto& counter = Object::Create("Counter").Add<JumpCounter>();
        for (int round = 0; round < 5; ++round) {
            Tap(Key::Space);
            RunSeconds(0.17, rate);
            Input::SetButton("Jump", true);
            RunFrames(1, rate);
            Input::SetButton("Jump", false);
            RunSeconds(0.17, rate);
        }
        for (const JumpCounter::Seen& seen : {counter.frames, counter.steps}) {
            EXPECT_EQ(seen.presses, 10) << rate;
            EXPECT_EQ(seen.releases, 10) << rate;
            EXPECT_GE(seen.held, 10) << rate;
        }
    }
}

TEST(Input, PressesWhileGameTimeStandsDoNotActLater) {
    const auto& counter = Object::Create("Counter").Add<JumpCounter>();
    Time::SetScale(0);
    Tap(Key::Space);
    RunFrames(5);
    Time::SetScale(1);
    RunFrames(5);
    // Frames go on at a time scale of 0 and see the press, but fixed steps do not run, and must
    // not find it waiting once time moves again.
    EXPECT_EQ(counter.frames.presses, 1);
    EXPECT_EQ(counter.steps.presses, 0);
}

TEST(Input, AxesAddKeysToControlsAndMotionLastsOneFrame) {
    Input::Inject(Input::KeyChange{Key::A, true});
    RunFrames();
    {
        const Input::VirtualAxis stick("Horizontal");
        // The control is not clamped before the key is added: 1.5 - 1 = 0.5. Its share goes when
        // the VirtualAxis leaves scope.
        stick.Set(1.5f);
        EXPECT_EQ(Input::AxisValue("Horizontal"), 0.5f);
    }
    EXPECT_EQ(Input::AxisValue("Horizontal"), -1);

    Input::NudgeAxis("Mouse X", 2);
    Input::NudgeAxis("Mouse Y", 3);
    // Setting an axis replaces what it was nudged by in the same frame.
    Input::SetAxis("Mouse X", 0);
    EXPECT_EQ(Input::AxisValue("Mouse X"), 0);
    EXPECT_EQ(Input::AxisValue("Mouse Y"), 3);
    RunFrames();
    EXPECT_EQ(Input::AxisValue("Mouse Y"), 0);
}

TEST(Input, ReleasingAllLetsGoOfKeysAndOfWhatControlsHold) {
    Input::Inject(Input::KeyChange{Key::A, true});
    Input::SetButton("Fire", true);
    Input::SetAxis("Mouse X", 2);
    RunFrames();
    Input::Inject(Input::ReleaseAll{});
    RunFrames();
    EXPECT_FALSE(Input::IsHeld("Fire"));
    EXPECT_EQ(Input::AxisValue("Horizontal"), 0);
    EXPECT_EQ(Input::AxisValue("Mouse X"), 0);
}

TEST(Input, TheMouseLooksAndFiresOnlyWhileCaptured) {
    // The captured case comes first, so that Fire is already held when the popup frees the mouse
    // in the second.
    const struct {
        bool window, touchMode, captured;
    } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    const Tracked player;
    Object& popup = Object::Create("Popup");
    Input::WantMouseCaptured(player, true);
    for (const auto& [window, touchMode, captured] : cases) {
        popup.SetActive(window);
        Input::FreeMouseWhileActive(popup);
        Input::SetTouchMode(touchMode);
        Input::Inject(Input::MouseMotion{{40, 30}, {10, 0}});
        Input::Inject(Input::KeyChange{Key::MouseLeft, true});
        RunFrames();
        EXPECT_EQ(Input::IsMouseCaptured(), captured);
        EXPECT_EQ(Input::IsHeld("Fire"), captured) << "a held button lets go when the mouse is freed";
        EXPECT_EQ(Input::AxisValue("Mouse X") > 0, captured);
        EXPECT_EQ(Input::PointerChanges().empty(), captured);
    }
}
