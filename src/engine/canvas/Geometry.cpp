#include "engine/canvas/Geometry.h"

#include "engine/scene/Object.h"

namespace Engine {
namespace {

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
    in.Fail("expected one of:" + names);
}

bool IsPair(const Reader& in) {
    return in.Value().IsArray() && in.ItemCount() == 2;
}

/// Four numbers, of which a pair stands for both halves.
Vec4 ReadFour(const Reader& in) {
    return IsPair(in) ? Vec4(in.As<Vec2>(), in.As<Vec2>()) : in.As<Vec4>();
}

}  // namespace

Affine Affine::Of(const Object& object) {
    const glm::mat2 turn(glm::mat3_cast(object.LocalRotation()));
    const Vec3 scale = object.LocalScale();
    return {{turn[0] * scale.x, turn[1] * scale.y}, Vec2(object.LocalPosition())};
}

Affine Affine::Inverse() const {
    const glm::mat2 inverse = IsFlat() ? glm::mat2(0) : glm::inverse(linear);
    return {inverse, inverse * -offset};
}

std::array<Vec2, 4> Affine::Corners(const Rect& rect) const {
    const Affine& map = *this;
    const Vec2 max = rect.Max();
    return {map(rect.min), map({rect.min.x, max.y}), map(max), map({max.x, rect.min.y})};
}

Rect Affine::Bounds(const Rect& rect) const {
    const auto [a, b, c, d] = Corners(rect);
    const Vec2 min = glm::min(glm::min(a, b), glm::min(c, d));
    return {min, glm::max(glm::max(a, b), glm::max(c, d)) - min};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    const Vec2 size = glm::min(a.Max(), b.Max()) - min;
    return {min, size.x > 0 && size.y > 0 ? size : Vec2(0)};
}

void Codec<Anchors>::Read(const Reader& in, Anchors& value) {
    const Vec4 corners = in.Value().IsString() ? ReadNamedAnchors(in) : ReadFour(in);
    value = {{corners.x, corners.y}, {corners.z, corners.w}};
}

void Codec<Alignment>::Read(const Reader& in, Alignment& value) {
    const auto anchors = in.As<Anchors>();
    if (anchors.min != anchors.max) in.Fail("expected a single point");
    value.point = anchors.min;
}

void Codec<Insets>::Read(const Reader& in, Insets& value) {
    const Vec4 edges = ReadFour(in);
    value = {{edges[0], edges[3]}, {edges[2], edges[1]}};
}

Json Codec<Insets>::Write(const Insets& value) {
    return Codec<Vec4>::Write({value.low.x, value.high.y, value.high.x, value.low.y});
}

}  // namespace Engine
