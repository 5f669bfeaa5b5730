#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Mesh.h"
#include "engine/render/model/Shape.h"

namespace Engine {

class Material;

/// A rigid thing to draw, written as a list of coloured shapes; see docs/content.md.
class Model : public Asset {
public:
    static void Describe(Type<Model>& type);

    /// All the shapes of one material.
    struct Part {
        Ref<Material> material;  ///< None for shapes that name none.
        Mesh mesh;
    };

    /// Built at the first call; they never change or move afterwards.
    const std::vector<Part>& Parts() const;
    /// Builds the parts too.
    Bounds LocalBounds() const;
    int TriangleCount() const;

private:
    /// What a shape takes over from the groups and models around it.
    struct Style {
        std::map<std::string, Color> slots;
        Color color;
        Ref<Material> material;
    };

    void OnEnable() override;
    void Check(const Shape& shape) const;
    bool Includes(const Model& other, std::vector<const Model*>& visited) const;

    Faces Build(Style style) const;
    static Faces Build(const Shape& shape, Style style);

    std::vector<Shape> _shapes;
    std::map<std::string, Color> _colors;  ///< Slots that shapes name, and that other models may override.
    Ref<Material> _material;
    Shade _shade;
    mutable std::optional<std::vector<Part>> _parts;
};

}  // namespace Engine
