/*
 * Collects the children that a layout places, in sibling order, and measures their height with
 * margins included.
 */
#include "engine/canvas/layout/Layout.h"

namespace Engine {

void Layout::Describe(Type<Layout>& type) {
    type.Field("padding", &Layout::_padding).Field("align", &Layout::_align);
}

float Layout::Item::Height(float width) const {
    const Vec2 margins = _rect->_margins.Total();
    // The margins come off the width first, so the contents are measured at the width they will
    // really have.
    return _rect->WantedHeight(width - margins.x) + margins.y;
}

std::vector<Layout::Item> Layout::Items() const {
    std::vector<Item> items;
    for (int index = 0; index < Owner().ChildCount(); ++index) {
        const Object& child = Owner().Child(index);
        const auto* rect = child.Find<UIRect>();
        if (child.IsActive() && rect && !rect->_ignoresLayout) items.emplace_back(*rect);
    }
    return items;
}

}  // namespace Engine
