#pragma once

#include "engine/canvas/layout/Layout.h"

namespace Engine {

/// Puts children one after another. Along the line each has its own size or that of its contents, and those that grow
/// share what is left. Across it a child that stretches fills the line, and any other is aligned.
class LineLayout : public Layout {
public:
    static void Describe(Type<LineLayout>& type);

    float NaturalWidth() const override;
    float NaturalHeight(float width) const override;
    void Arrange(const Rect& area) const override;

protected:
    LineLayout(int axis, Vec2 align) : Layout(align), _axis(axis) {}

private:
    /// The size that each item asks for when the line is this wide inside its padding.
    std::vector<Vec2> Measure(const std::vector<Item>& items, float width) const;
    void ShareOut(const std::vector<Item>& items, std::vector<Vec2>& sizes, float length) const;
    /// What the items take up together.
    Vec2 Extent(const std::vector<Vec2>& sizes) const;

    int _axis;
    float _spacing = 0;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0, {0, 0.5f}) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1, {0.5f, 1}) {}
};

}  // namespace Engine
