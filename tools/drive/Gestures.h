#pragma once

#include "drive/Driver.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"

/// What a hand does, as real input events over the frames that it takes. Points are screen pixels, y up.
namespace Drive::Gestures {

void Tap(Driver& driver, Engine::Vec2 point);
/// The finger stays at the end for `restSeconds` before it lifts; with none, it flings.
void Drag(Driver& driver, Engine::Vec2 start, Engine::Vec2 offset, double restSeconds);
void Press(Driver& driver, Engine::Key key);

}  // namespace Drive::Gestures
