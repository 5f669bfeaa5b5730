/*
 * Injects pointer and key events and runs a frame after each, so that the game gets to see a press
 * before its release.
 */
#include "drive/Gestures.h"

#include "engine/input/InputEvents.h"

using namespace Engine;

namespace Drive::Gestures {
namespace {

using enum Input::PointerPhase;

constexpr int DragFrames = 12;

void Touch(Driver& driver, Input::PointerPhase phase, Vec2 point) {
    Input::Inject(Input::PointerChange{phase, 0, point});
    driver.Step();
}

}  // namespace

void Tap(Driver& driver, Vec2 point) {
    Touch(driver, Down, point);
    Touch(driver, Up, point);
}

void Drag(Driver& driver, Vec2 start, Vec2 offset, double restSeconds) {
    Touch(driver, Down, start);
    // The last of the 12 moves lands on the full offset, so lifting there adds no movement. An
    // offset of 120 moves by 10 a frame.
    for (int frame = 1; frame <= DragFrames; ++frame)
        Touch(driver, Move, start + offset * (static_cast<float>(frame) / DragFrames));
    driver.Wait(restSeconds);
    Touch(driver, Up, start + offset);
}

void Press(Driver& driver, Key key) {
    for (const bool down : {true, false}) {
        Input::Inject(Input::KeyChange{key, down});
        driver.Step();
    }
}

}  // namespace Drive::Gestures
