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

/// Maps the points of one plane onto another: along straight lines kept parallel, or, when the first plane leans away,
/// as it is seen in perspective.
struct PlaneMap {
    glm::mat2 linear{1};
    Vec2 offset;
    /// How the plane leans: a point p comes out divided by 1 + dot(tilt, p). Zero for a parallel map.
    Vec2 tilt{0};

    /// An object's local pose as it shows on a flat screen.
    static PlaneMap Of(const Object& object);
    /// The plane z = 0 of `pose`, a space in pixels from the screen point `centre` with z into the screen, as an eye
    /// `focal` pixels in front of the screen sees it.
    static PlaneMap Seen(const Mat4& pose, float focal, Vec2 centre);

    Vec2 operator()(Vec2 point) const;
    PlaneMap operator*(const PlaneMap& inner) const;
    bool IsParallel() const { return tilt == Vec2(0); }
    bool IsFlat() const;
    /// A flat map's inverse takes every point to the origin.
    PlaneMap Inverse() const;
    /// How the map stretches the plane around a point: the images of its two unit steps there.
    glm::mat2 Stretch(Vec2 point) const;
    /// How much it magnifies along the axis that it magnifies most, at the origin.
    float Magnification() const { return std::max(glm::length(linear[0]), glm::length(linear[1])); }

    /// Lower left, upper left, upper right, lower right.
    std::array<Vec2, 4> Corners(const Rect& rect) const;
    Rect Bounds(const Rect& rect) const;

private:
    glm::mat3 Matrix() const;
    static PlaneMap FromMatrix(const glm::mat3& matrix);
};

/// Where a canvas object lies on the screen: through a flat map, or, on a canvas bound to a camera, through its pose
/// in front of that camera.
struct Placement {
    PlaneMap toScreen;
    Mat4 pose{1};     ///< In pixels from the screen's centre, z into the screen. Only kept on a camera-bound canvas.
    float focal = 0;  ///< Pixels from the camera to its canvas; 0 on a flat canvas.
    Vec2 centre;      ///< The screen point straight ahead of that camera.

    Placement Child(const Object& child) const;
    /// The same, after a scaling about a point of its own plane.
    Placement Scaled(float scale, Vec2 about) const;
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
