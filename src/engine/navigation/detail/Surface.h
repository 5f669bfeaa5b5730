#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

struct dtNavMeshCreateParams;

namespace Engine::Navigation {

/// A point of the mesh, and the polygon that it lies in.
struct Spot {
    dtPolyRef polygon;
    Vec3 position;
};

/// A baked navigation mesh.
class Surface : public Tracked {
public:
    static constexpr unsigned short Walkable = 1;

    /// Throws `std::runtime_error` when the polygons make no mesh.
    explicit Surface(dtNavMeshCreateParams& polygons);

    /// Gives each vertex the height that `heightAt(vertex)` returns.
    void Drape(const std::function<float(Vec3)>& heightAt);
    void KeepReachableFrom(std::span<const Vec3> starts);
    /// Whether both ends of a link, counted as they were given, have found the mesh.
    bool IsLinked(std::size_t link) const;

    std::optional<Spot> Nearest(Vec3 point, float maxDistance) const;
    /// The floor under someone's feet or chest, or else the nearest spot.
    std::optional<Spot> Below(Vec3 point) const;
    std::vector<Vec3> Vertices() const;
    bool IsLink(dtPolyRef polygon) const;

    dtNavMeshQuery& Query() { return _query; }
    const dtQueryFilter& Filter() const { return _filter; }

private:
    const dtMeshTile& Tile() const { return *_mesh.getTile(0); }
    std::optional<Spot> NearestAround(Vec3 center, Vec3 reach) const;

    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
};

}  // namespace Engine::Navigation
