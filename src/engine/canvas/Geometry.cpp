/*
 * Maps points from a rectangle's plane to the screen, and reads anchors, alignments and insets
 * from data. A parallel map is a matrix and an offset; any other also divides by a depth that
 * `tilt` makes vary over the plane, and is combined and inverted as a 3 by 3 matrix. A placement
 * with a focal length carries its full 3D pose down to its children, since a plane map no longer
 * knows their depth. Maps that cannot be inverted or normalised become all zero.
 */
#include "engine/canvas/Geometry.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Object.h"

namespace Engine {
namespace {

// Lower corner first, then upper, with y growing upwards.
const std::pair<std::string_view, Vec4> NamedAnchors[] = {
    {"top-left", {0, 1, 0, 1}},     {"top", {0.5f, 1, 0.5f, 1}},          {"top-right", {1, 1, 1, 1}},
    {"left", {0, 0.5f, 0, 0.5f}},   {"center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"right", {1, 0.5f, 1, 0.5f}},
    {"bottom-left", {0, 0, 0, 0}},  {"bottom", {0.5f, 0, 0.5f, 0}},       {"bottom-right", {1, 0, 1, 0}},
    {"top-stretch", {0, 1, 1, 1}},  {"stretch-x", {0, 0.5f, 1, 0.5f}},    {"bottom-stretch", {0, 0, 1, 0}},
    {"left-stretch", {0, 0, 0, 1}}, {"stretch-y", {0.5f, 0, 0.5f, 1}},    {"right-stretch", {1, 0, 1, 1}},
    {"fill", {0, 0, 1, 1}}};

Vec4 ReadNamedAnchors(const Reader& in) {
    std::string names;
    for (const auto& [name, corners] : NamedAnchors) {
        if (name == in.AsString()) return corners;
        names += ' ' + std::string(name);
    }
    // Relies on `Fail` not returning.
    in.Fail("expected one of:" + names);
}

bool IsPair(const Reader& in) {
    return in.Value().IsArray() && in.ItemCount() == 2;
}

/// Four numbers, of which a pair stands for both halves.
Vec4 ReadFour(const Reader& in) {
    // The pair [0.5, 1] reads as (0.5, 1, 0.5, 1).
    return IsPair(in) ? Vec4(in.As<Vec2>(), in.As<Vec2>()) : in.As<Vec4>();
}

}  // namespace

PlaneMap PlaneMap::Of(const Object& object) {
    // Only the x and y parts of the turned axes are kept, so a lean of 60 degrees about x halves
    // the height.
    const glm::mat2 turn(glm::mat3_cast(object.LocalRotation()));
    const Vec3 scale = object.LocalScale();
    return {{turn[0] * scale.x, turn[1] * scale.y}, Vec2(object.LocalPosition())};
}

PlaneMap PlaneMap::Seen(const Mat4& pose, float focal, Vec2 centre) {
    // A point p of the space shows at centre + p.xy * focal / (focal + p.z).
    const auto column = [&](const glm::vec4& axis, float depth) {
        return Vec3(focal * Vec2(axis) + centre * (depth + axis.z), depth + axis.z);
    };
    // The pose's z axis is left out because points of the plane have z = 0. The third row adds up
    // to focal + z, the divisor in the formula: with focal 500, a point at x = 100 and z = 500
    // shows 50 pixels from the centre.
    return FromMatrix({column(pose[0], 0), column(pose[1], 0), column(pose[3], focal)});
}

Vec2 PlaneMap::operator()(Vec2 point) const {
    const Vec2 mapped = linear * point + offset;
    if (IsParallel()) return mapped;

    const float depth = 1 + glm::dot(tilt, point);
    // A point at or behind the eye would come out mirrored through the division, so it goes to 0
    // instead.
    return depth > 0 ? mapped / depth : Vec2(0);
}

PlaneMap PlaneMap::operator*(const PlaneMap& inner) const {
    // `inner` is applied first, here and in the matrix product.
    if (IsParallel() && inner.IsParallel()) return {linear * inner.linear, (*this)(inner.offset)};
    return FromMatrix(Matrix() * inner.Matrix());
}

bool PlaneMap::IsFlat() const {
    return std::abs(IsParallel() ? glm::determinant(linear) : glm::determinant(Matrix())) < 1e-12f;
}

PlaneMap PlaneMap::Inverse() const {
    // Nothing can be recovered from a flat map. The zero map sends every point to 0, so callers
    // that must tell the difference need `IsFlat`.
    if (IsFlat()) return {glm::mat2(0), Vec2(0)};
    if (IsParallel()) {
        const glm::mat2 inverse = glm::inverse(linear);
        return {inverse, inverse * -offset};
    }
    return FromMatrix(glm::inverse(Matrix()));
}

// How far the screen point moves per unit step along each axis, by the quotient rule. With an
// identity `linear`, no offset and tilt (1, 0), the point (1, 0) has depth 2 and maps to 0.5, so x
// stretches by (1 - 0.5) / 2 = 0.25.
glm::mat2 PlaneMap::Stretch(Vec2 point) const {
    if (IsParallel()) return linear;

    const float depth = 1 + glm::dot(tilt, point);
    if (depth <= 0) return glm::mat2(0);
    const Vec2 mapped = (*this)(point);
    return {(linear[0] - mapped * tilt.x) / depth, (linear[1] - mapped * tilt.y) / depth};
}

glm::mat3 PlaneMap::Matrix() const {
    return {Vec3(linear[0], tilt.x), Vec3(linear[1], tilt.y), Vec3(offset, 1)};
}

PlaneMap PlaneMap::FromMatrix(const glm::mat3& matrix) {
    const float scale = matrix[2].z;
    if (std::abs(scale) < 1e-12f) return {glm::mat2(0), Vec2(0)};

    // Multiplying the whole matrix by a number does not change the map, so the last entry can be
    // brought to the 1 that `Matrix` and the depth formula assume.
    const glm::mat3 unit = matrix / scale;
    return {{Vec2(unit[0]), Vec2(unit[1])}, Vec2(unit[2]), {unit[0].z, unit[1].z}};
}

Placement Placement::Child(const Object& child) const {
    if (focal <= 0) return {toScreen * PlaneMap::Of(child)};

    const Mat4 childPose = pose * Math::Compose(child.LocalPosition(), child.LocalRotation(), child.LocalScale());
    return {PlaneMap::Seen(childPose, focal, centre), childPose, focal, centre};
}

// `about` stays where it is: scaling by 2 about 10 gives an offset of -10, so 10 stays 10 and 12
// becomes 14.
Placement Placement::Scaled(float scale, Vec2 about) const {
    if (focal <= 0) return {toScreen * PlaneMap{glm::mat2(scale), about * (1 - scale)}};

    const Mat4 scaled = pose * glm::translate(Mat4(1), Vec3(about, 0)) * glm::scale(Mat4(1), Vec3(scale, scale, 1)) *
                        glm::translate(Mat4(1), Vec3(-about, 0));
    return {PlaneMap::Seen(scaled, focal, centre), scaled, focal, centre};
}

std::array<Vec2, 4> PlaneMap::Corners(const Rect& rect) const {
    const PlaneMap& map = *this;
    const Vec2 max = rect.Max();
    // In order around the edge, starting at `min` and going up first.
    return {map(rect.min), map({rect.min.x, max.y}), map(max), map({max.x, rect.min.y})};
}

Rect PlaneMap::Bounds(const Rect& rect) const {
    const auto [a, b, c, d] = Corners(rect);
    const Vec2 min = glm::min(glm::min(a, b), glm::min(c, d));
    return {min, glm::max(glm::max(a, b), glm::max(c, d)) - min};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    const Vec2 size = glm::min(a.Max(), b.Max()) - min;
    // Rectangles that are apart or merely touch give a size of zero, never a negative one.
    return {min, size.x > 0 && size.y > 0 ? size : Vec2(0)};
}

void Codec<Anchors>::Read(const Reader& in, Anchors& value) {
    const Vec4 corners = in.Value().IsString() ? ReadNamedAnchors(in) : ReadFour(in);
    value = {{corners.x, corners.y}, {corners.z, corners.w}};
}

void Codec<Alignment>::Read(const Reader& in, Alignment& value) {
    const auto anchors = in.As<Anchors>();
    // Names such as "top" pass, while "fill" spans an area and is refused.
    if (anchors.min != anchors.max) in.Fail("expected a single point");
    value.point = anchors.min;
}

void Codec<Insets>::Read(const Reader& in, Insets& value) {
    const Vec4 edges = ReadFour(in);
    // Data lists left, top, right, bottom, so `low` takes the left and bottom. The pair [8, 4]
    // means 8 at both sides and 4 above and below. `Write` must keep the same order.
    value = {{edges[0], edges[3]}, {edges[2], edges[1]}};
}

Json Codec<Insets>::Write(const Insets& value) {
    return Codec<Vec4>::Write({value.low.x, value.high.y, value.high.x, value.low.y});
}

}  // namespace Engine
