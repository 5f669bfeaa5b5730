/*
 * Turns a grid of heights into triangles and treats each as a column of ground reaching down
 * without end. A query picks the grid cells below its region, builds their columns on the spot and
 * keeps the nearest answer. Gaps look at the cells under the probe once, while rays and sweeps
 * share `March`, which goes over the grid piece by piece. Bullet gets a mesh of the same
 * triangles.
 */
#include "engine/physics/detail/TerrainShape.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/BulletMath.h"

namespace Engine::Physics {
namespace {

constexpr int CornersPerCell = 6;

Bounds ExtentOf(const std::vector<std::vector<float>>& heights, Vec3 size) {
    constexpr float Bedrock = 1;
    // The box goes down to -1 even for flat ground, so it is never without thickness. Heights up
    // to 0.5 with a `size.y` of 10 give -1..5, and a height of -0.3 lowers the bottom to -3.
    Bounds extent{{0, -Bedrock, 0}, {size.x, 0, size.z}};
    for (const std::vector<float>& row : heights) {
        for (const float height : row) extent.Include({0, height * size.y, 0});
    }
    return extent;
}

/// Bullet's mesh shape only borrows its triangles.
struct TriangleStore {
    btTriangleMesh triangles;

    // Takes three corners a triangle, so their number must be a multiple of three. Bullet's mesh
    // copies them.
    explicit TriangleStore(const std::vector<Vec3>& corners) {
        for (std::size_t first = 0; first < corners.size(); first += 3) {
            triangles.addTriangle(ToBullet(corners[first]), ToBullet(corners[first + 1]), ToBullet(corners[first + 2]));
        }
    }
};

// The store is the first base, so the triangles exist before the mesh shape is built on them and
// outlive it when both are destroyed.
struct OwningMeshShape : TriangleStore, btBvhTriangleMeshShape {
    explicit OwningMeshShape(const std::vector<Vec3>& corners)
        : TriangleStore(corners), btBvhTriangleMeshShape(&triangles, true) {}
};

/// The ground below one triangle.
class Column {
public:
    explicit Column(std::span<const Vec3, 3> corners) {
        // This points up only for corners in the order that the constructor of `TerrainShape`
        // lists them.
        const Vec3 up = glm::normalize(Math::Cross(corners[1] - corners[0], corners[2] - corners[0]));
        _faces[0] = {up, Math::Dot(up, corners[0])};
        for (std::size_t side = 0; side < 3; ++side) {
            _edges[side] = {corners[side], corners[(side + 1) % 3]};
            // An edge crossed with the up axis gives a level direction away from the triangle, so
            // the sides are upright. An edge along +z, for one, faces -x. There is no bottom face.
            const Vec3 out = glm::normalize(Math::Cross(_edges[side].b - _edges[side].a, Axis::Up));
            _faces[side + 1] = {out, Math::Dot(out, corners[side])};
        }
    }

    Gap GapTo(const Capsule& probe) const {
        const Gap gap = Polytope{_faces, _edges}.GapTo(probe);
        // A probe in by its radius or more might find its shortest way out through a side, which
        // leads into the next column. Measuring from the top face alone sends it up instead. At a
        // radius of 0.5, a width of -0.6 is buried and -0.3 is not.
        const bool isBuried = gap.width <= -probe.radius;
        return isBuried ? Polytope{std::span(_faces).first(1)}.WayOut(probe) : gap;
    }

    std::optional<Impact> Raycast(const Ray& ray, float reach) const {
        // A ray that meets the line between two triangles could miss both through rounding; this
        // lets each reach slightly past its sides.
        constexpr float Slack = 1e-4f;
        // Just the top can be hit; the sides serve to tell whether the point lies over this
        // triangle.
        const std::optional<Impact> impact = Polytope{std::span(_faces).first(1)}.Raycast(ray, reach);
        const auto isBeyond = [&](const Plane& side) { return side.HeightOf(impact->point) > Slack; };
        return impact && std::ranges::none_of(std::span(_faces).last(3), isBeyond) ? impact : std::nullopt;
    }

private:
    std::array<Plane, 4> _faces;  ///< The top, then the sides.
    std::array<Edge, 3> _edges;
};

}  // namespace

TerrainShape::TerrainShape(const std::vector<std::vector<float>>& heights, Vec3 size)
    : Shape(Vec3(0), ExtentOf(heights, size)),
      _columns(static_cast<int>(heights.at(0).size()) - 1),
      _rows(static_cast<int>(heights.size()) - 1),
      _cellSize(Vec2(size.x, size.z) / Vec2(_columns, _rows)) {
    // `Solid::BuildShape` catches this, logs it and leaves the solid without a shape.
    if (size.x <= 0 || size.z <= 0) throw std::invalid_argument("its size must be above zero");

    const auto at = [&](int x, int z) {
        // `_cellSize` has two parts, so its y is the depth of a cell along z.
        return Vec3(x, heights.at(z).at(x), z) * Vec3(_cellSize.x, size.y, _cellSize.y);
    };
    for (int z = 0; z < _rows; ++z) {
        for (int x = 0; x < _columns; ++x) {
            // Both triangles share the diagonal from (x, z) to (x + 1, z + 1), and their corner
            // order makes the normals point up. `ForColumnsIn` relies on six corners a cell, row
            // after row.
            _triangles.insert(_triangles.end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1)});
            _triangles.insert(_triangles.end(), {at(x, z), at(x + 1, z + 1), at(x + 1, z)});
        }
    }
}

template <class Visit>
void TerrainShape::ForColumnsIn(const Bounds& area, Visit visit) const {
    // With four cells of 2.5, an area from 3 to 6 covers columns 1 and 2. One from 12 to 14 gives
    // left 4 and right 3, so nothing is visited. Height is ignored, as a column has no lower end.
    const int left = std::max(Math::FloorToInt(area.min.x / _cellSize.x), 0);
    const int right = std::min(Math::FloorToInt(area.max.x / _cellSize.x), _columns - 1);
    const int back = std::max(Math::FloorToInt(area.min.z / _cellSize.y), 0);
    const int front = std::min(Math::FloorToInt(area.max.z / _cellSize.y), _rows - 1);
    for (int z = back; z <= front; ++z) {
        for (int x = left; x <= right; ++x) {
            // With four columns, the cell at x 1 and z 2 starts at corner (2 * 4 + 1) * 6 = 54.
            const std::span<const Vec3> cell =
                std::span(_triangles).subspan((z * _columns + x) * CornersPerCell, CornersPerCell);
            visit(Column(cell.first<3>()));
            visit(Column(cell.last<3>()));
        }
    }
}

template <class Cast>
std::optional<Impact> TerrainShape::March(const Capsule& probe, Vec3 direction, float reach, Cast cast) const {
    const float toMiddle = Math::Dot(Extent().Center() - probe.a, direction);
    // Half the diagonal of the ground plus the probe's whole size: further than this from the
    // middle, the probe cannot touch the extent. It also keeps the march finite for an endless
    // reach.
    const float around = Math::Length(Extent().Size()) / 2 + Math::Length(probe.Extent().Size());
    const float start = std::max(toMiddle - around, 0.0f), end = std::min(toMiddle + around, reach);
    const float stride = 2 * std::max(_cellSize.x, _cellSize.y);

    std::optional<Impact> nearest;
    // From 0 to 12 with a stride of 5 there are three pieces, the last from 10 to 12. If the end
    // lies before the start, the quotient is negative and the loop does not run.
    for (int strides = 0; strides <= Math::FloorToInt((end - start) / stride); ++strides) {
        const float from = start + stride * static_cast<float>(strides);
        // A hit may lie beyond the piece that found it. One at 7, found between 0 and 5, still has
        // the piece from 5 to 10 searched for a nearer one.
        if (nearest && nearest->distance <= from) break;

        Bounds area = probe.Moved(direction * from).Extent();
        area.Include(probe.Moved(direction * std::min(from + stride, end)).Extent());
        ForColumnsIn(area, [&](const Column& column) {
            // The cast runs over the full reach, not just this piece, so its distance counts from
            // the probe's own start.
            const std::optional<Impact> impact = cast(column);
            if (impact && (!nearest || impact->distance < nearest->distance)) nearest = impact;
        });
    }
    return nearest;
}

Gap TerrainShape::GapTo(const Capsule& probe) const {
    Gap nearest;
    ForColumnsIn(probe.Extent(), [&](const Column& column) {
        const Gap gap = column.GapTo(probe);
        // Widths below zero are depths, so the deepest column wins. With no cell under the probe,
        // the default gap is returned.
        if (gap.width < nearest.width) nearest = gap;
    });
    return nearest;
}

std::optional<Impact> TerrainShape::Raycast(const Ray& ray, float reach) const {
    const auto cast = [&](const Column& column) { return column.Raycast(ray, reach); };
    return March({ray.origin, ray.origin}, ray.direction, reach, cast);
}

std::optional<Impact> TerrainShape::Sweep(const Capsule& probe, Vec3 direction, float reach) const {
    return March(probe, direction, reach, [&](const Column& column) {
        // Each column is swept by itself, from the gaps it reports for the probe moved along its
        // way.
        return Advance(probe, direction, reach, [&](const Capsule& moved) { return column.GapTo(moved); });
    });
}

std::unique_ptr<btCollisionShape> TerrainShape::MakeForBullet() const {
    // The mesh has its own copy of the corners and does not depend on `_triangles` afterwards.
    return std::make_unique<OwningMeshShape>(_triangles);
}

}  // namespace Engine::Physics
