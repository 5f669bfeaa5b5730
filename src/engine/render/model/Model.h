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

    /// Built at the first call; they never change or move until `ForgetUnused` lets them go.
    const std::vector<Part>& Parts() const;
    /// What the graphics card's copies of the parts belong to. The parts built anew have another.
    const Tracked& PartsOwner() const;
    /// Builds the parts too.
    Bounds LocalBounds() const;
    int TriangleCount() const;

    /// Lets go of the parts of every model that this frame has not used, as the scene that used them has gone. They
    /// are built again when next asked for.
    static void ForgetUnused();

private:
    /// What a shape takes over from the groups and models around it.
    struct Style {
        std::map<std::string, Color> slots;
        Color color;
        Ref<Material> material;
    };

    /// The parts as built.
    struct Assembly : Tracked {
        std::vector<Part> parts;
        std::int64_t lastUsed = 0;  ///< A frame number.
    };

    void OnEnable() override;
    void Check(const Shape& shape) const;
    bool Includes(const Model& other, std::vector<const Model*>& visited) const;

    const Assembly& Assemble() const;

    Faces Build(Style style) const;
    static Faces Build(const Shape& shape, Style style);

    std::vector<Shape> _shapes;
    std::map<std::string, Color> _colors;  ///< Slots that shapes name, and that other models may override.
    Ref<Material> _material;
    Shade _shade;
    mutable std::unique_ptr<Assembly> _assembly;
};

}  // namespace Engine
