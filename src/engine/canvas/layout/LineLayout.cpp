/*
 * Lays children out along one axis, 0 for a row and 1 for a column. Measure finds widths before
 * heights, ShareOut divides spare length among the children that grow, and Extent sums the result.
 * Arrange then turns these sizes into slots.
 */
#include "engine/canvas/layout/LineLayout.h"

namespace Engine {

REGISTER_TYPE(RowLayout);
REGISTER_TYPE(ColumnLayout);

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Base<Layout>().Field("spacing", &LineLayout::_spacing);
}

float LineLayout::NaturalWidth() const {
    std::vector<Vec2> sizes;
    for (const Item& item : Items()) sizes.emplace_back(item.Width(), 0);
    return Extent(sizes).x + _padding.Total().x;
}

float LineLayout::NaturalHeight(float width) const {
    return Extent(Measure(Items(), width - _padding.Total().x)).y + _padding.Total().y;
}

void LineLayout::Arrange(const Rect& area) const {
    const Rect inner = _padding.Shrink(area);
    const std::vector<Item> items = Items();
    std::vector<Vec2> sizes = Measure(items, inner.size.x);
    // A row has shared out its widths within Measure. A column can share its height only now, when
    // the area's height is known.
    if (_axis == 1) ShareOut(items, sizes, inner.size.y);

    const int across = 1 - _axis;
    const float length = Extent(sizes)[_axis];
    const float start = inner.min[_axis] + (inner.size[_axis] - length) * _align.point[_axis];
    float covered = 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        Rect slot{.size = sizes[index]};
        if (items[index].Stretches(across)) slot.size[across] = inner.size[across];
        slot.min[across] = inner.min[across] + (inner.size[across] - slot.size[across]) * _align.point[across];
        // A row runs with x, but a column starts at the top while y grows upwards, so its offset
        // is taken from the far end: in a length of 100, a first child 30 high starts at 70.
        slot.min[_axis] = start + (_axis == 0 ? covered : length - covered - slot.size.y);
        items[index].Assign(slot);
        covered += slot.size[_axis] + _spacing;
    }
}

std::vector<Vec2> LineLayout::Measure(const std::vector<Item>& items, float width) const {
    std::vector<Vec2> sizes;
    for (const Item& item : items) sizes.emplace_back(_axis == 1 && item.Stretches(0) ? width : item.Width(), 0);
    if (_axis == 0) ShareOut(items, sizes, width);

    // Heights come last, because text wraps to the width it is given.
    for (std::size_t index = 0; index < items.size(); ++index) sizes[index].y = items[index].Height(sizes[index].x);
    return sizes;
}

void LineLayout::ShareOut(const std::vector<Item>& items, std::vector<Vec2>& sizes, float length) const {
    float shares = 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index].Grow() <= 0) continue;

        shares += items[index].Grow();
        // A growing child gives up its own size, so that the extent below holds just the fixed
        // sizes and the spacing.
        sizes[index][_axis] = 0;
    }
    const float spare = std::max(length - Extent(sizes)[_axis], 0.0f);
    for (std::size_t index = 0; index < items.size(); ++index) {
        // With a length of 300, a spacing of 10, one fixed child of 100 and two that grow by 1 and
        // 3, the spare 180 splits into 45 and 135. Without growing children `shares` stays 0 and
        // is never divided by.
        if (items[index].Grow() > 0) sizes[index][_axis] = spare * items[index].Grow() / shares;
    }
}

Vec2 LineLayout::Extent(const std::vector<Vec2>& sizes) const {
    Vec2 extent;
    for (const Vec2& size : sizes) {
        extent[_axis] += size[_axis] + _spacing;
        extent[1 - _axis] = std::max(extent[1 - _axis], size[1 - _axis]);
    }
    // The loop adds a spacing after each item, and the last has no neighbour to keep away.
    if (!sizes.empty()) extent[_axis] -= _spacing;
    return extent;
}

}  // namespace Engine
