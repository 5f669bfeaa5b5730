/*
 * Passes pointer events to bound actions, and drops them while it is not interactable. Its press
 * handlers replace those of Control without calling them, so it never counts as pressed.
 */
#include "engine/canvas/controls/PointerActions.h"

namespace Engine {

REGISTER_TYPE(PointerActions);

void PointerActions::Describe(Type<PointerActions>& type) {
    type.Base<Control>()
        .Field("onDown", &PointerActions::_onDown)
        .Field("onUp", &PointerActions::_onUp)
        .Field("onClick", &PointerActions::_onClick)
        .Field("onBeginDrag", &PointerActions::_onBeginDrag)
        .Field("onDrag", &PointerActions::_onDrag)
        .Field("onEndDrag", &PointerActions::_onEndDrag);
}

bool PointerActions::Calls(std::string_view method) const {
    // Pointers, so that no Action is copied.
    const std::array actions{&_onDown, &_onUp, &_onClick, &_onBeginDrag, &_onDrag, &_onEndDrag};
    return std::ranges::any_of(actions, [method](const Action* action) { return action->Calls(method); });
}

void PointerActions::OnPointerClick(const PointerEvent& event) {
    if (!IsInteractable()) return;

    PlaySound();
    _onClick.Invoke(event);
    // Subscribers hear only that it happened; bound calls are also handed the event.
    OnClick.Raise();
}

void PointerActions::Run(const Action& action, const PointerEvent& event) const {
    if (IsInteractable()) action.Invoke(event);
}

}  // namespace Engine
