/*
 * Turns touches on the canvas into named inputs: a button holds one down, and a drag area nudges
 * two axes. Buttons with the same name share one count of holders.
 */
#include "engine/canvas/controls/TouchControls.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Global.h"
#include "engine/input/Input.h"

namespace Engine {
namespace {

struct Holders {
    std::map<std::string, int> countByInput;
};

}  // namespace

REGISTER_TYPE(TouchButton);
REGISTER_TYPE(LookArea);

void TouchButton::Describe(Type<TouchButton>& type) {
    type.Base<Control>().Field("input", &TouchButton::_input);
}

void TouchButton::OnPressChanged(bool pressed) {
    int& holders = Global<Holders>().countByInput[_input];
    // With two buttons of one name pressed, lifting one takes the count from 2 to 1 and the input
    // stays down.
    holders += pressed ? 1 : -1;
    Input::SetButton(_input, holders > 0);
    if (pressed) PlaySound();
}

void LookArea::Describe(Type<LookArea>& type) {
    type.Field("horizontal", &LookArea::_horizontal)
        .Field("vertical", &LookArea::_vertical)
        .Field("sensitivity", &LookArea::_sensitivity);
}

void LookArea::OnDrag(const PointerEvent& event) {
    // Pixels become canvas units before the sensitivity applies.
    const Vec2 motion = event.delta / Canvas::ScaleFactor() * _sensitivity;
    Input::NudgeAxis(_horizontal, motion.x);
    Input::NudgeAxis(_vertical, motion.y);
}

}  // namespace Engine
