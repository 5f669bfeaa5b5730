/*
 * Owns a Detour mesh of one tile and finds the spots on it that belong to points in the world.
 * Lookups end in `NearestAround`, which `Nearest` calls with growing boxes and `Below` with boxes
 * at the feet and further down. `KeepReachableFrom` clears the flags of polygons that cannot be
 * reached, and the filter then hides these from later lookups and searches. Link polygons follow
 * the ground polygons in the tile, from index `offMeshBase` on.
 */
#include "engine/navigation/detail/Surface.h"

#include <recastnavigation/DetourNavMeshBuilder.h>

#include <utility>

namespace Engine::Navigation {
namespace {

constexpr int MaxSearchNodes = 8192;

Vec3 VertexAt(const float* coordinates, int index) {
    return {coordinates[3 * index], coordinates[3 * index + 1], coordinates[3 * index + 2]};
}

}  // namespace

Surface::Surface(dtNavMeshCreateParams& polygons) {
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&polygons, &data, &size)) throw std::runtime_error("the level has too many corners");
    // With this flag the mesh owns `data` once `init` succeeds; after a failure it is still ours
    // to free.
    if (dtStatusFailed(_mesh.init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        throw std::runtime_error("the level has too many polygons");
    }
    if (dtStatusFailed(_query.init(&_mesh, MaxSearchNodes))) throw std::bad_alloc();
}

void Surface::Drape(const std::function<float(Vec3)>& heightAt) {
    const dtMeshTile& tile = Tile();
    for (const auto& [coordinates, count] :
         {std::pair(tile.verts, tile.header->vertCount), std::pair(tile.detailVerts, tile.header->detailVertCount)}) {
        // Each vertex takes three floats, so the height of vertex 2 is at index 7. Detail vertices
        // need it too, as Detour reads surface heights from them.
        for (int index = 0; index < count; ++index) coordinates[3 * index + 1] = heightAt(VertexAt(coordinates, index));
    }
}

void Surface::KeepReachableFrom(std::span<const Vec3> starts) {
    std::vector<dtPolyRef> open;
    for (const Vec3& start : starts) {
        // The starts must be looked up before the flags are cleared below, because the filter
        // passes no polygon without flags.
        if (const std::optional<Spot> spot = Below(start)) open.push_back(spot->polygon);
    }

    const dtMeshTile& tile = Tile();
    for (dtPoly& polygon : std::span(tile.polys, tile.header->polyCount)) polygon.flags = 0;
    while (!open.empty()) {
        dtPoly& polygon = tile.polys[_mesh.decodePolyIdPoly(open.back())];
        open.pop_back();
        // A polygon can be queued by several neighbours; skipping those already marked is what
        // ends the loop.
        if (std::exchange(polygon.flags, Walkable) == Walkable) continue;

        for (unsigned link = polygon.firstLink; link != DT_NULL_LINK; link = tile.links[link].next) {
            open.push_back(tile.links[link].ref);
        }
    }
}

bool Surface::IsLinked(std::size_t link) const {
    const dtMeshTile& tile = Tile();
    for (const dtOffMeshConnection& connection : std::span(tile.offMeshCons, tile.header->offMeshConCount)) {
        if (connection.userId != link) continue;

        // A link's polygon has one entry for each end that is joined to the ground, so it takes
        // two.
        const unsigned first = tile.polys[connection.poly].firstLink;
        return first != DT_NULL_LINK && tile.links[first].next != DT_NULL_LINK;
    }
    return false;
}

std::optional<Spot> Surface::Nearest(Vec3 point, float maxDistance) const {
    // Small searches are much cheaper, and most succeed.
    for (const float radius : {1.0f, 4.0f, 16.0f, Math::Infinity}) {
        const float reach = std::min(radius, maxDistance);
        const std::optional<Spot> spot = NearestAround(point, Vec3(reach));
        // A box reaches further at its corners than along its axes, so a spot found there may be
        // farther than one just outside. Only a spot within `reach` is surely the nearest. With a
        // limit of 10 m, the tries are 1, 4 and 10.
        if (spot && Math::Distance(spot->position, point) <= reach) return spot;
        if (reach < radius) break;
    }
    return std::nullopt;
}

std::optional<Spot> Surface::Below(Vec3 point) const {
    constexpr float Beside = 0.6f, Chest = 1.2f, Deepest = 2.2f, Highest = 0.4f;
    for (const float depth : {0.0f, Chest}) {
        // A point 1.9 m above the floor is out of the first box, which reaches 1.2 m down, but
        // within the second, which spans 0 to 2.4 m below it.
        const std::optional<Spot> spot = NearestAround(point - Axis::Up * depth, {Beside, Chest, Beside});
        if (!spot) continue;

        const Vec3 offset = point - spot->position;
        if (Math::Length(Math::Flat(offset)) <= Beside && offset.y >= -Highest && offset.y <= Deepest) return spot;
    }
    return Nearest(point, Math::Infinity);
}

std::optional<Spot> Surface::NearestAround(Vec3 center, Vec3 reach) const {
    if (!Math::IsFinite(center) || !(reach.x >= 0)) return std::nullopt;

    // Detour walks every tile that the box covers, also where there is none, so the box must stay near the mesh.
    constexpr float Far = 200;
    const Vec3 low = VertexAt(Tile().header->bmin, 0), high = VertexAt(Tile().header->bmax, 0);
    center = glm::clamp(center, low - Far, high + Far);
    // The reach still covers the whole mesh if it was infinite: for a mesh from 0 to 50, a centre
    // at 1000 becomes 250 and the reach 251.
    reach = glm::min(reach, glm::max(center - low, high - center) + 1.0f);

    Spot spot{};
    _query.findNearestPoly(&center.x, &reach.x, &_filter, &spot.polygon, &spot.position.x);
    return spot.polygon ? std::optional(spot) : std::nullopt;
}

std::vector<Vec3> Surface::Vertices() const {
    const dtMeshTile& tile = Tile();
    std::vector<Vec3> vertices;
    std::vector<bool> isListed(tile.header->vertCount);
    for (const dtPoly& polygon : std::span(tile.polys, tile.header->offMeshBase)) {
        // Polygons without flags give an empty span, so ground that cannot be reached adds no
        // vertices.
        for (const unsigned short corner : std::span(polygon.verts, polygon.flags ? polygon.vertCount : 0)) {
            if (!isListed[corner]) vertices.push_back(VertexAt(tile.verts, corner));
            isListed[corner] = true;
        }
    }
    return vertices;
}

bool Surface::IsLink(dtPolyRef polygon) const {
    return static_cast<int>(_mesh.decodePolyIdPoly(polygon)) >= Tile().header->offMeshBase;
}

}  // namespace Engine::Navigation
