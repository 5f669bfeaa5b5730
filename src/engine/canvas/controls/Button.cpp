/*
 * Runs a click in fixed order: sound, bound calls, subscribers. While it is not interactable,
 * nothing runs.
 */
#include "engine/canvas/controls/Button.h"

namespace Engine {

REGISTER_TYPE(Button);

void Button::Describe(Type<Button>& type) {
    type.Base<Control>().Field("onClick", &Button::_onClick).Method("Click", &Button::Click);
}

void Button::Click() {
    if (!IsInteractable()) return;

    PlaySound();
    _onClick.Invoke();
    OnClick.Raise();
}

}  // namespace Engine
