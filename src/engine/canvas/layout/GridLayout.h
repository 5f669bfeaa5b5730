#pragma once

#include "engine/canvas/layout/Layout.h"

namespace Engine {

/// Puts children into cells of one size, row by row from the top left.
class GridLayout final : public Layout {
public:
    static void Describe(Type<GridLayout>& type);

    GridLayout() : Layout({0.5f, 1}) {}

    float NaturalWidth() const override;
    float NaturalHeight(float width) const override;
    void Arrange(const Rect& area) const override;

    Vec2 Cell() const { return _cell; }
    void SetCell(Vec2 cell);

private:
    /// The columns and rows that this many children take when the grid is this wide inside its padding.
    glm::ivec2 Shape(int count, float width) const;
    Vec2 Extent(glm::ivec2 shape, Vec2 cell) const;

    Vec2 _cell{100};  ///< Along an axis where this is 0, the cells share the room.
    Vec2 _spacing;
    int _columns = 0;  ///< 0 for as many as fit.
    int _rows = 0;     ///< If given, the grid grows to the right, column by column.
};

}  // namespace Engine
