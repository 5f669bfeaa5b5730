#include "engine/canvas/UIGroup.h"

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

}  // namespace Engine
