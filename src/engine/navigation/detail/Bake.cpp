/*
 * Turns placed solids into voxels, these into open floor, the floor into polygons, and the
 * polygons and links into a Detour surface. Baker keeps the working data as members, and each
 * stage reads what the one before it left there, so their order in Baker::Bake is fixed. A stage
 * that fails throws, and no partial surface is returned. Links whose ends miss the mesh are merely
 * logged. Solids, links and settings are borrowed and must outlive the bake.
 */
#include "engine/navigation/detail/Bake.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/NavLink.h"
#include "engine/navigation/detail/Surface.h"
#include "engine/physics/detail/Solid.h"

namespace Engine::Navigation {
namespace {

using Physics::Solid;

constexpr float CellHeight = 0.05f;
// Limits the columns of the grid. At 0.15 m per cell, 600 by 600 m is 4000 * 4000 = 16 million,
// which just fits.
constexpr float MostCells = 16e6f;
constexpr float SmallestIsland = 2;   ///< Square metres; the lid of a crate is no place to walk.
constexpr float SmallestRegion = 9;   ///< Square metres; smaller ones join a neighbour.
constexpr float LongestEdge = 12;     ///< Metres.
constexpr float OutlineError = 1.1f;  ///< Cells.
constexpr float HeightSampleStep = 0.9f, HeightError = 0.06f;  ///< Metres.
constexpr float LinkReach = 0.8f;                              ///< Metres from the end of a link to the mesh.

// Pairs a Recast allocation with its own free function, so that a throw halfway releases what has
// been made.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded, std::string_view step) {
    if (!succeeded) throw std::runtime_error(fmt::format("the navigation mesh could not be baked: {} failed", step));
}

/// How far a vertical ray from a point goes before it meets the solid.
std::optional<float> DistanceTo(const Solid& solid, Vec3 from, Vec3 direction, float reach) {
    const std::optional<Physics::Impact> impact = solid.Cast({from, from}, direction, reach);
    return impact ? std::optional(impact->distance) : std::nullopt;
}

/// The links as the parallel lists that Detour takes.
struct LinkLists {
    // Entries match by index across the lists. `ends` has six floats per link, start first, so
    // link 2 takes 12 to 17; the others have one entry each.
    explicit LinkLists(std::span<NavLink* const> links)
        : reaches(links.size(), LinkReach),
          flags(links.size(), Surface::Walkable),
          areas(links.size(), RC_WALKABLE_AREA) {
        for (const NavLink* link : links) {
            for (const Vec3& end : {link->Owner().Position(), link->End()->Position()}) {
                ends.insert(ends.end(), {end.x, end.y, end.z});
            }
            directions.push_back(link->IsTwoWay() ? DT_OFFMESH_CON_BIDIR : 0);
            // The size before the push is the link's own index, so the numbers run 0, 1, 2 in the
            // order of the links.
            numbers.push_back(static_cast<unsigned>(numbers.size()));
        }
    }

    // Detour gets bare pointers into these lists, so they must live until the surface has been
    // built from `mesh`.
    void AddTo(dtNavMeshCreateParams& mesh) const {
        mesh.offMeshConVerts = ends.data();
        mesh.offMeshConRad = reaches.data();
        mesh.offMeshConFlags = flags.data();
        mesh.offMeshConAreas = areas.data();
        mesh.offMeshConDir = directions.data();
        mesh.offMeshConUserID = numbers.data();
        mesh.offMeshConCount = static_cast<int>(numbers.size());
    }

    std::vector<float> ends, reaches;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas, directions;
    std::vector<unsigned> numbers;
};

/// Takes solids through Recast's stages: voxels, open floor, polygons.
class Baker {
public:
    Baker(std::span<const Solid* const> solids, const BakeSettings& settings);

    std::unique_ptr<Surface> Bake(std::span<NavLink* const> links);

private:
    void Voxelize();
    void AddSurface(const Solid& solid);
    void FillInside(const Solid& solid);
    void FindFloor();
    void TracePolygons();
    std::unique_ptr<Surface> Assemble(const LinkLists& links);
    /// The voxels leave the mesh a little above the ground, where feet would float.
    float GroundHeight(Vec3 vertex) const;

    // Rounds up, so that a radius of 0.4 m at 0.15 m per cell gives 3 cells. The small subtraction
    // keeps rounding error from adding a cell to exact multiples: 0.3 m stays 2.
    int Cells(float metres) const { return Math::CeilToInt(metres / _settings.cellSize - 1e-3f); }
    // Divides by the cell size twice, once here and once in Cells: 9 square metres / 0.0225 = 400
    // cells.
    int SquareCells(float squareMetres) const { return Cells(squareMetres / _settings.cellSize); }

    std::span<const Solid* const> _solids;
    const BakeSettings& _settings;
    // Headroom rounds up, so 1.8 m is 36 cells. The initializer reads `_settings`, which must
    // therefore be declared above it.
    const int _headroom = Math::CeilToInt(_settings.height / CellHeight - 1e-3f);
    const int _step = Math::RoundToInt(_settings.stepHeight / CellHeight);
    Bounds _bounds;

    rcContext _context{false};
    Owned<rcHeightfield> _voxels{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> _floor{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> _heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

Baker::Baker(std::span<const Solid* const> solids, const BakeSettings& settings)
    : _solids(solids), _settings(settings) {
    // Recast needs at least 3 cells of headroom, so a height of 0.1 m, which is 2 cells, is
    // refused.
    if (settings.cellSize <= 0 || settings.radius < 0 || _headroom < 3 || _step < 0) {
        throw std::runtime_error("the measures of the navigation mesh must be above zero");
    }
    if (solids.empty()) throw std::runtime_error("there is nothing to walk on");

    for (const Solid* solid : solids) _bounds.Include(solid->bounds);
    _bounds.max.y += settings.height;
    const Vec3 cells = _bounds.Size() / Vec3(settings.cellSize, CellHeight, settings.cellSize);
    // Recast's spans store their heights in a few bits, which limits the vertical cells separately
    // from the columns.
    if (cells.x * cells.z > MostCells || cells.y > RC_SPAN_MAX_HEIGHT) {
        throw std::runtime_error("the level is too large for the cells of the navigation mesh");
    }
}

std::unique_ptr<Surface> Baker::Bake(std::span<NavLink* const> links) {
    Voxelize();
    FindFloor();
    TracePolygons();

    // The temporary lists last until the end of this statement, which covers their use in
    // Assemble.
    std::unique_ptr<Surface> surface = Assemble(LinkLists(links));
    // The callback borrows this baker, so it is good only while the bake runs.
    surface->Drape([this](Vec3 vertex) { return GroundHeight(vertex); });
    for (std::size_t index = 0; index < links.size(); ++index) {
        if (!surface->IsLinked(index)) Log::Error("{}: an end is off the navigation mesh", links[index]->LogName());
    }
    return surface;
}

void Baker::Voxelize() {
    Check(rcCreateHeightfield(&_context, *_voxels, Cells(_bounds.Size().x), Cells(_bounds.Size().z), &_bounds.min.x,
                              &_bounds.max.x, _settings.cellSize, CellHeight),
          "making the voxels");
    // All solids are filled before any surface goes in, so the walkable marks of surfaces are
    // merged into the fills and not the other way round.
    for (const Solid* solid : _solids) FillInside(*solid);
    for (const Solid* solid : _solids) AddSurface(*solid);

    // This filter adds walkable marks, on low things that one can step onto, while the next two
    // take marks away. Run later, it could bring back spans that they had ruled out.
    rcFilterLowHangingWalkableObstacles(&_context, _step, *_voxels);
    rcFilterLedgeSpans(&_context, _headroom, _step, *_voxels);
    rcFilterWalkableLowHeightSpans(&_context, _headroom, *_voxels);
}

void Baker::AddSurface(const Solid& solid) {
    std::vector<Vec3> corners = solid.shape->Triangles();
    for (Vec3& corner : corners) corner = solid.placement.ToWorld(corner);

    // The extra 0.1 degrees lets a slope exactly at the limit pass despite rounding: at 45 degrees
    // the normal's upward share is 0.7071, against a threshold of 0.7059.
    const float flattestWall = std::cos((_settings.slopeLimit + 0.1f) * Math::DegToRad);
    std::vector<unsigned char> areas;
    for (std::size_t first = 0; first < corners.size(); first += 3) {
        const Vec3 out = Math::Cross(corners[first + 1] - corners[first], corners[first + 2] - corners[first]);
        // Scaling the threshold by the length saves normalizing. A triangle without area compares
        // 0 with 0 and is not walkable.
        areas.push_back(out.y > flattestWall * Math::Length(out) ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
    Check(rcRasterizeTriangles(&_context, &corners[0].x, areas.data(), static_cast<int>(areas.size()), *_voxels, _step),
          "filling the voxels");
}

/// Triangles alone would leave a container hollow, with a floor to stand on inside.
void Baker::FillInside(const Solid& solid) {
    const Bounds& box = solid.bounds;
    // A solid lower than the headroom has no room to stand in, and one span from lowest to highest
    // hit would also fill the gaps of a concave shape.
    if (box.Size().y < _settings.height || !solid.shape->IsConvex()) return;

    const Vec3 from = (box.min - _bounds.min) / _settings.cellSize, to = (box.max - _bounds.min) / _settings.cellSize;
    // The rays start 1 m outside the box, so they meet the solid from without.
    const float below = box.min.y - 1, above = box.max.y + 1;
    const auto level = [&](float height) {
        return std::max(Math::FloorToInt((height - _bounds.min.y) / CellHeight), 0);
    };
    for (int z = Math::ToInt(from.z); z < std::min(Math::CeilToInt(to.z), _voxels->height); ++z) {
        for (int x = Math::ToInt(from.x); x < std::min(Math::CeilToInt(to.x), _voxels->width); ++x) {
            // The half puts the ray through the middle of the cell. Only x and z are used; the
            // heights come from `above` and `below`.
            const Vec3 cell = _bounds.min + (Vec3(x, 0, z) + 0.5f) * _settings.cellSize;
            const std::optional<float> toTop = DistanceTo(solid, {cell.x, above, cell.z}, Axis::Down, above - below);
            const std::optional<float> toBottom = DistanceTo(solid, {cell.x, below, cell.z}, Axis::Up, above - below);
            // Near the corners of the box a column can miss a round or turned solid, and there is
            // nothing to fill.
            if (!toTop || !toBottom) continue;

            // For a box from 0.51 to 2.52 m above the lowest bound, the levels are 10 and 50.
            const int bottom = level(below + *toBottom), top = level(above - *toTop);
            // The fill is marked as no floor. Where a surface merges with it and their tops lie
            // within `_step` cells, Recast keeps the walkable mark, so the top can still be walked
            // on.
            if (bottom < top) rcAddSpan(&_context, *_voxels, x, z, bottom, top, RC_NULL_AREA, _step);
        }
    }
}

void Baker::FindFloor() {
    Check(rcBuildCompactHeightfield(&_context, _headroom, _step, *_voxels, *_floor), "finding the floor");
    if (_floor->spanCount == 0) throw std::runtime_error("there is nothing to walk on");

    // The order matters: eroding first keeps the regions away from walls, and the regions are
    // grown from the distance field. The `&&` stops at the first failure. With default settings,
    // 0.4 m erodes 3 cells, and islands under 89 cells are dropped.
    Check(rcErodeWalkableArea(&_context, Cells(_settings.radius), *_floor) &&
              rcBuildDistanceField(&_context, *_floor) &&
              rcBuildRegions(&_context, *_floor, 0, SquareCells(SmallestIsland), SquareCells(SmallestRegion)),
          "dividing the floor");
}

void Baker::TracePolygons() {
    const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
    Check(rcBuildContours(&_context, *_floor, OutlineError, Cells(LongestEdge), *outlines), "tracing the floor");
    // Recast can succeed and still leave no outline, for instance when erosion and the island
    // limit have used up the floor.
    if (outlines->nconts == 0) throw std::runtime_error("there is nothing to walk on");

    Check(rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *_polygons) &&
              rcBuildPolyMeshDetail(&_context, *_polygons, *_floor, HeightSampleStep, HeightError, *_heights),
          "making the polygons");
    // Recast allocates the flags but leaves filling them to the caller.
    std::fill_n(_polygons->flags, _polygons->npolys, Surface::Walkable);
}

std::unique_ptr<Surface> Baker::Assemble(const LinkLists& links) {
    // `mesh` points into this baker's polygons and heights and copies none of them. The walkable
    // measures are in metres here, not in cells as in the earlier stages.
    dtNavMeshCreateParams mesh{.verts = _polygons->verts,
                               .vertCount = _polygons->nverts,
                               .polys = _polygons->polys,
                               .polyFlags = _polygons->flags,
                               .polyAreas = _polygons->areas,
                               .polyCount = _polygons->npolys,
                               .nvp = _polygons->nvp,
                               .detailMeshes = _heights->meshes,
                               .detailVerts = _heights->verts,
                               .detailVertsCount = _heights->nverts,
                               .detailTris = _heights->tris,
                               .detailTriCount = _heights->ntris,
                               .walkableHeight = _settings.height,
                               .walkableRadius = _settings.radius,
                               .walkableClimb = _settings.stepHeight,
                               .cs = _settings.cellSize,
                               .ch = CellHeight,
                               .buildBvTree = true};
    // The polygon vertices are stored in cells counted from this corner, so the bounds must be the
    // polygons' own.
    std::ranges::copy(_polygons->bmin, mesh.bmin);
    std::ranges::copy(_polygons->bmax, mesh.bmax);
    links.AddTo(mesh);
    return std::make_unique<Surface>(mesh);
}

float Baker::GroundHeight(Vec3 vertex) const {
    const Vec3 above = vertex + Axis::Up * 0.1f;
    const float reach = 0.2f + _settings.stepHeight;
    std::optional<float> nearest;
    for (const Solid* solid : _solids) {
        if (!Physics::Overlap(solid->bounds, {above - Axis::Up * reach, above})) continue;
        // Each hit shortens the reach for the solids that follow, so the highest ground under the
        // start wins.
        if (const std::optional<float> distance = DistanceTo(*solid, above, Axis::Down, nearest.value_or(reach))) {
            nearest = distance;
        }
    }
    // With no ground in reach, the vertex keeps its height.
    return nearest ? above.y - *nearest : vertex.y;
}

}  // namespace

std::unique_ptr<Surface> Bake(std::span<const Solid* const> solids, std::span<NavLink* const> links,
                              const BakeSettings& settings) {
    // The baker is a temporary, and its voxels and polygons are freed when this returns or throws.
    return Baker(solids, settings).Bake(links);
}

}  // namespace Engine::Navigation
