#pragma once

#include <array>

#include "engine/content/Codec.h"

// The small values that place things on a canvas. Y is up throughout.
namespace Engine {

/// The part of its parent that a rectangle is tied to, from (0, 0) at the bottom left to (1, 1) at the top right.
struct Anchors {
    Vec2 min{0.5f}, max{0.5f};

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    bool operator==(const Anchors&) const = default;
};

/// Where something sits in a larger space, from (0, 0) at the bottom left to (1, 1) at the top right.
struct Alignment {
    Vec2 point{0.5f};
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    Vec2 low;   ///< Left and bottom.
    Vec2 high;  ///< Right and top.

    Vec2 Total() const { return low + high; }
    Rect Shrink(const Rect& rect) const { return {rect.min + low, rect.size - Total()}; }
};

/// Maps the points of one plane onto another.
struct Affine {
    glm::mat2 linear{1};
    Vec2 offset;

    /// An object's local pose as it shows on a flat screen.
    static Affine Of(const Object& object);

    Vec2 operator()(Vec2 point) const { return linear * point + offset; }
    Affine operator*(const Affine& inner) const { return {linear * inner.linear, (*this)(inner.offset)}; }
    bool IsFlat() const { return std::abs(glm::determinant(linear)) < 1e-12f; }
    /// A flat map's inverse takes every point to the origin.
    Affine Inverse() const;
    /// How much it magnifies along the axis that it magnifies most.
    float Magnification() const { return std::max(glm::length(linear[0]), glm::length(linear[1])); }

    /// Lower left, upper left, upper right, lower right.
    std::array<Vec2, 4> Corners(const Rect& rect) const;
    Rect Bounds(const Rect& rect) const;
};

/// What two rectangles share; its size is zero if that is nothing.
Rect Intersection(const Rect& a, const Rect& b);

/// A name ("top-left", "center", "fill", "top-stretch", "stretch-x"), `[x, y]` or `[minX, minY, maxX, maxY]`.
template <>
struct Codec<Anchors> {
    static void Read(const Reader& in, Anchors& value);
    static Json Write(const Anchors& value) { return Codec<Vec4>::Write({value.min, value.max}); }
};

/// A name ("top-left", "center") or `[x, y]`.
template <>
struct Codec<Alignment> {
    static void Read(const Reader& in, Alignment& value);
    static Json Write(const Alignment& value) { return Codec<Vec2>::Write(value.point); }
};

/// One number, `[horizontal, vertical]` or `[left, top, right, bottom]`.
template <>
struct Codec<Insets> {
    static void Read(const Reader& in, Insets& value);
    static Json Write(const Insets& value);
};

}  // namespace Engine
