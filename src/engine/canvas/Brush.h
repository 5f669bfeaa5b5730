#pragma once

#include "engine/canvas/Geometry.h"
#include "engine/render/DrawList.h"

namespace Engine {

/// Turns shapes in a rectangle's own space into triangles on the screen.
class Brush {
public:
    /// The points whose dot product with `normal` is at least `distance`.
    struct HalfPlane {
        Vec2 normal;
        float distance = 0;
    };

    /// What shapes are covered with: a texture stretched over `area`, times a vertical gradient.
    struct Paint {
        const Texture* texture = nullptr;
        Rect area;
        Rect uv{{0, 0}, {1, 1}};
        Color top, bottom;
    };

    Brush(DrawList& list, const PlaneMap& toScreen) : _list(list), _toScreen(toScreen) {}

    /// From now on only what lies in both shows. What several calls let through adds up.
    void AddStencil(const HalfPlane& first, const HalfPlane& second);
    void AddStencil(const HalfPlane& only) { AddStencil(only, HalfPlane()); }

    void Fill(const Paint& paint, const Rect& rect);
    /// With an edge that fades out over `feather`.
    void FillRounded(const Paint& paint, const Rect& rect, float radius, float feather);
    /// A band of this width along the inside of the edge.
    void OutlineRounded(const Paint& paint, const Rect& rect, float radius, float width, float feather);

private:
    struct Corner {
        Vec2 point;
        float coverage = 1;
    };
    using Polygon = std::vector<Corner>;

    Polygon Contour(const Rect& rect, float radius, float inset, float coverage) const;
    void AddBand(const Paint& paint, const Polygon& outer, const Polygon& inner);
    void AddConvex(const Paint& paint, std::span<const Corner> polygon);
    void AddFan(const Paint& paint, std::span<const Corner> polygon);
    static Polygon Cut(std::span<const Corner> polygon, const HalfPlane& plane);

    DrawList& _list;
    PlaneMap _toScreen;
    std::vector<std::array<HalfPlane, 2>> _stencils;
    std::vector<DrawList::Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace Engine
