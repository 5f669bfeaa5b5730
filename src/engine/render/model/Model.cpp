/*
 * Turns a tree of shapes into meshes, one per material, when they are first asked for. Build walks
 * the tree from the outside in, handing down colours and material by value, and gathers the faces
 * on the way back up. Assemble stores the result and stamps it with the frame number at every
 * access; ForgetUnused later compares that stamp. OnEnable refuses models that include themselves,
 * without which Build would never end.
 */
#include "engine/render/model/Model.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace Engine {
namespace {

// Searches nested groups as well, but does not enter included models; Includes does that itself.
bool AnyShape(const std::vector<Shape>& shapes, const std::function<bool(const Shape&)>& test) {
    return std::ranges::any_of(shapes, [&](const Shape& shape) { return test(shape) || AnyShape(shape.group, test); });
}

/// From -1 to 1, unrelated from one copy to the next, and the same in every run.
float Scatter(std::size_t copy) {
    // Copy 0 would otherwise hash to 0 and come out as -1.
    std::uint32_t bits = static_cast<std::uint32_t>(copy + 1) * 0x9E3779B1u;
    bits = (bits ^ bits >> 15) * 0x85EBCA6Bu;
    return static_cast<float>(bits >> 16) / 0x8000 - 1;
}

/// The models whose parts are built.
struct Assembled {
    std::vector<Ref<const Model>> models;
};

Faces Copies(const Faces& original, const Shape& shape) {
    Mat4 lift(1);
    // Brings the lowest point to height 0. The lift stands on the right of the product below, so
    // it applies before the copy's own placement.
    if (shape.standsOnFoot) lift[3].y = -BoundsOf(original).min.y;

    Faces all;
    for (std::size_t index = 0; index < shape.copies.size(); ++index) {
        Faces copy = original;
        Transform(copy, shape.copies[index] * lift);
        Brighten(copy, shape.tone * (1 + shape.vary * Scatter(index)));
        Append(all, std::move(copy));
    }
    return all;
}

}  // namespace

REGISTER_TYPE(Model);

void Model::Describe(Type<Model>& type) {
    type.StoredIn("models")
        .Field("shapes", &Model::_shapes)
        .Field("colors", &Model::_colors)
        .Field("material", &Model::_material)
        .Field("shade", &Model::_shade);
}

const std::vector<Model::Part>& Model::Parts() const {
    return Assemble().parts;
}

const Tracked& Model::PartsOwner() const {
    return Assemble();
}

// Counts as a use in this frame, like any call that reaches Assemble.
Bounds Model::LocalBounds() const {
    Bounds bounds;
    for (const Part& part : Parts()) bounds.Include(part.mesh.bounds);
    return bounds;
}

int Model::TriangleCount() const {
    int count = 0;
    for (const Part& part : Parts()) count += part.mesh.TriangleCount();
    return count;
}

void Model::ForgetUnused() {
    std::erase_if(Global<Assembled>().models, [](const Ref<const Model>& model) {
        if (!model || !model->_assembly) return true;
        // Must run after the frame's drawing and before the frame number advances, or parts still
        // in use are dropped. References from Parts end here.
        if (model->_assembly->lastUsed == Time::FrameCount()) return false;

        model->_assembly.reset();
        return true;
    });
}

void Model::OnEnable() {
    if (_shapes.empty()) throw ContentError("a model needs at least one shape");
    if (std::vector<const Model*> visited; Includes(*this, visited)) throw ContentError("the model includes itself");
    for (const Shape& shape : _shapes) Check(shape);
}

void Model::Check(const Shape& shape) const {
    // The colour is discarded; resolving it now brings a bad one to light at loading instead of in
    // the first Build.
    if (shape.color) shape.color->Resolve(_colors);
    for (const auto& [slot, paint] : shape.slots) {
        paint.Resolve(_colors);
        if (!shape.model->_colors.contains(slot)) {
            throw ContentError(fmt::format("{} has no colour slot \"{}\"", shape.model->LogName(), slot));
        }
    }
    for (const Shape& member : shape.group) Check(member);
}

const Model::Assembly& Model::Assemble() const {
    if (!_assembly) {
        _assembly = std::make_unique<Assembly>();
        std::vector<Part>& parts = _assembly->parts;
        for (const Face& face : Build(Style())) {
            auto part = std::ranges::find_if(parts, [&](const Part& other) { return other.material == face.material; });
            // Inserting may move the parts, so the iterator is replaced by the one returned.
            if (part == parts.end()) part = parts.insert(part, {face.material});
            AddToMesh(face, part->mesh);
        }
        Global<Assembled>().models.emplace_back(this);
    }
    _assembly->lastUsed = Time::FrameCount();
    return *_assembly;
}

bool Model::Includes(const Model& other, std::vector<const Model*>& visited) const {
    // Stops the walk on models reached twice, including loops that do not pass through `other`.
    if (std::ranges::count(visited, this) > 0) return false;

    visited.push_back(this);
    return AnyShape(_shapes, [&](const Shape& shape) {
        return shape.model && (&*shape.model == &other || shape.model->Includes(other, visited));
    });
}

Faces Model::Build(Style style) const {
    // Inserting leaves existing keys alone, so a colour from the including model wins over this
    // model's own.
    style.slots.insert(_colors.begin(), _colors.end());
    if (_material) style.material = _material;

    Faces faces;
    for (const Shape& shape : _shapes) Append(faces, Build(shape, style));
    DarkenFoot(faces, _shade);
    return faces;
}

Faces Model::Build(const Shape& shape, Style style) {
    if (shape.color) style.color = shape.color->Resolve(style.slots);
    if (shape.material) style.material = shape.material;

    Faces faces;
    if (shape.solid) {
        faces = shape.solid();
        Coat(faces, style.color, style.material);
    } else if (shape.model) {
        Style inner = style;
        // Resolved against the outer slots, not those being filled, so two slots can be swapped:
        // with a red and b blue outside, a set to "b" and b set to "a" give blue and red.
        for (const auto& [slot, paint] : shape.slots) inner.slots[slot] = paint.Resolve(style.slots);
        faces = shape.model->Build(std::move(inner));
    }
    for (const Shape& member : shape.group) Append(faces, Build(member, style));

    // Directions are in the shape's own axes, hence before the pose. The shade follows the pose,
    // so it finds the foot as turned, and precedes the copies, so each has its own.
    for (const Vec3& direction : shape.omitted) Omit(faces, direction);
    Transform(faces, shape.pose);
    DarkenFoot(faces, shape.shade);
    return Copies(faces, shape);
}

}  // namespace Engine
