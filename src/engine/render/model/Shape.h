#pragma once

#include <functional>

#include "engine/content/Codec.h"
#include "engine/render/model/Faces.h"

namespace Engine {

class Model;

/// A colour as a shape names it: one of its model's slots, or else any colour that content can write.
struct Paint {
    /// Throws `ContentError` when it is neither.
    Color Resolve(const std::map<std::string, Color>& slots) const;

    Json written;
    std::string place;
};

/// One entry of a model: a solid, a group of shapes or another model, with how it is coloured, posed and copied.
struct Shape {
    std::function<Faces()> solid;
    std::vector<Shape> group;
    Ref<Model> model;
    std::map<std::string, Paint> slots;  ///< Overrides for `model`.

    std::optional<Paint> color;
    Ref<Material> material;
    float tone = 1;  ///< Multiplies the brightness.
    float vary = 0;  ///< The share by which the brightness of each copy may differ.
    Shade shade;
    std::vector<Vec3> omitted;  ///< Directions whose faces nobody will see.

    Mat4 pose{1};               ///< Scale and rotation.
    bool standsOnFoot = false;  ///< A copy's position is that of its lowest point.
    std::vector<Mat4> copies{Mat4(1)};
};

/// Reading finds every fault, but makes no faces.
template <>
struct Codec<Shape> {
    static void Read(const Reader& in, Shape& shape);
    static Json Write(const Shape&) { return "shape"; }
};

/// An amount, or `[amount, height]`.
template <>
struct Codec<Shade> {
    static void Read(const Reader& in, Shade& shade);
    static Json Write(const Shade& shade) { return Json::Array{shade.amount, shade.height}; }
};

}  // namespace Engine
