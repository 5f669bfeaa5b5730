/*
 * Describes the field and the method that all graphics share.
 */
#include "engine/canvas/UIGraphic.h"

namespace Engine {

void UIGraphic::Describe(Type<UIGraphic>& type) {
    type.Field("blocksPointers", &UIGraphic::_blocksPointers).Method("SetAlpha", &UIGraphic::SetAlpha);
}

}  // namespace Engine
