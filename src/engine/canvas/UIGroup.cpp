/*
 * Describes groups and clips to the type system, and releases the controls below a group when it
 * is locked.
 */
#include "engine/canvas/UIGroup.h"

#include "engine/canvas/controls/Control.h"

namespace Engine {

REGISTER_TYPE(UIGroup);
REGISTER_TYPE(UIClip);

void UIGroup::Describe(Type<UIGroup>& type) {
    type.Field("alpha", &UIGroup::_alpha)
        .Field("interactable", &UIGroup::_interactable)
        .Field("blocksPointers", &UIGroup::_blocksPointers)
        .Method("SetAlpha", &UIGroup::SetAlpha)
        .Method("SetInteractable", &UIGroup::SetInteractable);
}

void UIGroup::SetInteractable(bool interactable) {
    // Goes on only when the value turns from true to false; unlocking or repeating a value
    // releases nothing.
    if (std::exchange(_interactable, interactable) == interactable || interactable) return;
    for (Control* control : Owner().FindAllInChildren<Control>()) control->Release();
}

}  // namespace Engine
