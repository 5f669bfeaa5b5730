/*
 * Lets scripts use keys, text, and named buttons and axes. `key` and `type` inject events and run
 * the frames to take them in, while `hold`, `release` and `axis` run none and leave that to later
 * commands.
 */
#include "drive/Gestures.h"
#include "engine/core/Names.h"
#include "engine/input/InputEvents.h"

using namespace Engine;

namespace Drive {
namespace {

void PressKey(Driver& driver, const Arguments& arguments) {
    const std::optional<Key> key = ParseEnum<Key>(arguments[0]);
    if (!key) throw Failure("there is no such key");

    Gestures::Press(driver, *key);
}

// Text with blanks has to be quoted in the script to arrive as one argument.
void TypeText(Driver& driver, const Arguments& arguments) {
    Input::Inject(Input::TextEntry{arguments[0]});
    driver.Step();
}

void Hold(Driver&, const Arguments& arguments) {
    Input::SetButton(arguments[0], true);
}

void Release(Driver&, const Arguments& arguments) {
    Input::SetButton(arguments[0], false);
}

void SetAxis(Driver&, const Arguments& arguments) {
    Input::SetAxis(arguments[0], static_cast<float>(arguments.Number(1)));
}

}  // namespace

DRIVE_COMMAND(PressKey, "key NAME");
DRIVE_COMMAND(TypeText, "type TEXT");
DRIVE_COMMAND(Hold, "hold BUTTON");
DRIVE_COMMAND(Release, "release BUTTON");
DRIVE_COMMAND(SetAxis, "axis NAME V");

}  // namespace Drive
