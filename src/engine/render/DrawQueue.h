#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"

namespace Engine {

class DrawList;
class StaticGeometry;
class Visual;
struct Lighting;

/// All there is to see.
struct Stage {
    std::span<Visual* const> visuals;
    const Lighting& lighting;
    const StaticGeometry* merged = nullptr;
};

/// Whether something casts a shadow. That of a `Still` thing is drawn once and kept.
enum class Shadow { None, Moving, Still };

/// Takes in what visuals want drawn for one view, drops what is out of sight, and orders the rest.
class DrawQueue {
public:
    /// A mesh that the graphics card may keep for as long as its owner lives; it must not change meanwhile.
    struct Solid {
        const Tracked* owner = nullptr;
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        Mat4 transform{1};
        Color tint;
        Color blink = Colors::Black;
        Shadow shadow = Shadow::None;
    };

    /// A solid, or with no mesh of its own a stretch of the loose triangles.
    struct Item : Solid {
        const Texture* texture = nullptr;
        Bounds bounds;
        std::uint32_t firstIndex = 0, indexCount = 0;
        float distance = 0;
    };

    const View& Viewpoint() const { return _view; }
    bool Sees(const Bounds& box) const { return _frustum.Touches(box); }

    void Add(const Solid& solid);
    /// Loose geometry for this picture only: four corners in the world, clockwise, for each quad. Their texture
    /// coordinates are taken as they are. Blended things are ordered by their anchors, and equal ones as they came.
    void AddQuads(const Material& material, std::span<const Vertex> corners, Vec3 anchor);
    /// A flat drawing, placed in the world. Its textures stand in for the material's, and its clips are ignored.
    void AddDrawing(const Material& material, const DrawList& drawing, const Mat4& transform);

    /// Starts afresh. Moving things cast shadows only within a distance of the viewpoint.
    void Collect(const Stage& stage, const View& view, float shadowDistance);

    /// Nearest first, so that little is shaded and then covered.
    std::span<const Item> Opaque() const { return _opaque; }
    /// Farthest first.
    std::span<const Item> Blended() const { return _blended; }
    std::span<const Item> StillCasters() const { return _stillCasters; }
    std::span<const Item> MovingCasters() const { return _movingCasters; }
    const Mesh& Loose() const { return _loose; }

private:
    void AddCaster(const Item& item);
    void AddVisible(Item item, Vec3 anchor);
    /// Queues the loose triangles from an index on.
    void AddLoose(const Material& material, const Texture* texture, const Bounds& bounds, Vec3 anchor,
                  std::size_t firstIndex);

    View _view;
    Frustum _frustum;
    Vec3 _sunDirection{0};
    float _shadowDistance = 0;
    std::vector<Item> _opaque, _blended, _stillCasters, _movingCasters;
    Mesh _loose;
};

}  // namespace Engine
