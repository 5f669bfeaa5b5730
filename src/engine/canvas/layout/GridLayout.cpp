/*
 * Measures and places children in a grid of equal cells. Shape settles the columns and rows, from
 * a fixed count or from the width, and Extent turns them into a size. The natural measures and
 * Arrange both use these two, so what is asked for and what is laid out follow the same rules.
 */
#include "engine/canvas/layout/GridLayout.h"

namespace Engine {

REGISTER_TYPE(GridLayout);

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<Layout>()
        .Field("cell", &GridLayout::_cell)
        .Field("spacing", &GridLayout::_spacing)
        .Field("columns", &GridLayout::_columns)
        .Field("rows", &GridLayout::_rows);
}

void GridLayout::SetCell(Vec2 cell) {
    if (cell == _cell) return;
    _cell = cell;
    Rectangle().Invalidate();
}

float GridLayout::NaturalWidth() const {
    const int count = static_cast<int>(Items().size());
    return Extent(Shape(count, Math::Infinity), _cell).x + _padding.Total().x;
}

float GridLayout::NaturalHeight(float width) const {
    const int count = static_cast<int>(Items().size());
    return Extent(Shape(count, width - _padding.Total().x), _cell).y + _padding.Total().y;
}

void GridLayout::Arrange(const Rect& area) const {
    const Rect inner = _padding.Shrink(area);
    const std::vector<Item> items = Items();
    const int count = static_cast<int>(items.size());
    if (count == 0) return;

    const glm::ivec2 shape = Shape(count, inner.size.x);
    // The size at which the cells exactly fill the room: 3 columns in 320 with a spacing of 10 get
    // (320 + 10) / 3 - 10 = 100.
    const Vec2 share = (inner.size + _spacing) / Vec2(shape) - _spacing;
    const Vec2 cell{_cell.x > 0 ? _cell.x : share.x, _cell.y > 0 ? _cell.y : share.y};
    const Vec2 origin = inner.min + (inner.size - Extent(shape, cell)) * _align.point;
    for (int index = 0; index < count; ++index) {
        const int column = _rows > 0 ? index / shape.y : index % shape.x;
        const int row = _rows > 0 ? index % shape.y : index / shape.x;
        // Rows are counted from the top while y grows upwards, so row 0 gets the highest place.
        items[index].Assign({origin + Vec2(column, shape.y - 1 - row) * (cell + _spacing), cell});
    }
}

glm::ivec2 GridLayout::Shape(int count, float width) const {
    // Rounds up: 7 children in lines of 3 take 6 / 3 + 1 = 3 lines.
    const auto linesOf = [count](int length) { return count == 0 ? 0 : (count - 1) / length + 1; };
    if (_rows > 0) return {linesOf(_rows), _rows};

    // A grid that is exactly as wide as its cells must not lose a column to rounding.
    constexpr float Slack = 0.01f;
    const int fitting = Math::FloorToInt((width + _spacing.x + Slack) / (_cell.x + _spacing.x));
    const int columns = _columns > 0 ? _columns : std::max(std::min(fitting, count), 1);
    return {columns, linesOf(columns)};
}

Vec2 GridLayout::Extent(glm::ivec2 shape, Vec2 cell) const {
    // The last cell has no spacing after it. No rows would give a negative height, hence the floor
    // of 0.
    return glm::max(Vec2(shape) * (cell + _spacing) - _spacing, Vec2(0));
}

}  // namespace Engine
