/*
 * Builds box, round and hull geometry and answers gap, ray and sweep queries about it. The base
 * constructor checks the measures before a derived one stores its planes or edges, which lie
 * around the shape's own origin while the offset is kept apart. Box and hull hand a ray to a
 * `Polytope` over their faces; the round shape turns it into a sweep, and a sweep hands `GapTo` to
 * `Advance`. Bullet's counterpart is made from the same measures on first request, then kept.
 */
#include "engine/physics/detail/Shapes.h"

#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/BulletMath.h"

namespace Engine::Physics {
namespace {

Vec3 Along(int axis, float length) {
    Vec3 vector(0);
    vector[axis] = length;
    return vector;
}

Bounds Around(Vec3 halfSize) {
    return {-halfSize, halfSize};
}

Vec3 MiddleOf(const std::vector<Vec3>& points) {
    Vec3 sum(0);
    for (const Vec3& point : points) sum += point;
    // The floor of one keeps an empty list from dividing by zero; its middle is the origin.
    return sum / static_cast<float>(std::max<std::size_t>(points.size(), 1));
}

Bounds ExtentAround(const std::vector<Vec3>& points, Vec3 middle) {
    Bounds extent;
    for (const Vec3& point : points) extent.Include(point - middle);
    return extent;
}

/// The point of a line segment that is nearest to a box around the origin.
Vec3 NearestToBox(Vec3 from, Vec3 to, Vec3 half) {
    const Vec3 run = to - from;
    // The slope of the squared distance rises along the segment, and is straight between the planes of the faces.
    const auto slopeAt = [&](float share) {
        const Vec3 point = from + run * share;
        // Half the true slope, which is enough, as only its sign and ratios are used. It is zero
        // inside the box.
        return Math::Dot(point - glm::clamp(point, -half, half), run);
    };

    float low = 0, high = 1, lowSlope = slopeAt(0), highSlope = slopeAt(1);
    // Also catches a segment of no length, whose slope is zero.
    if (lowSlope >= 0) return from;
    if (highSlope <= 0) return to;

    for (int axis = 0; axis < 3; ++axis) {
        // Such a segment never crosses this axis's faces, and the division below would be by zero.
        if (run[axis] == 0) continue;

        for (const float face : {-half[axis], half[axis]}) {
            const float share = (face - from[axis]) / run[axis];
            // The slope changes sign between `low` and `high`, so a crossing outside them cannot
            // narrow the search.
            if (share <= low || share >= high) continue;

            const float slope = slopeAt(share);
            (slope < 0 ? low : high) = share;
            (slope < 0 ? lowSlope : highSlope) = slope;
        }
    }
    // No face plane is left between the two, so the slope is straight there: slopes of -3 and 1
    // put the zero at 3 / 4 of the way. `lowSlope` stays below zero and `highSlope` never does, so
    // the divisor is not zero.
    return from + run * Math::Lerp(low, high, lowSlope / (lowSlope - highSlope));
}

}  // namespace

Shape::Shape(Vec3 offset, const Bounds& extent) : _offset(offset), _extent(extent) {
    constexpr float Thinnest = 1e-4f, Longest = 1e5f;
    const Vec3 size = extent.Size();
    // Asking whether all sizes pass, and negating that, also rejects NaN, which fails every
    // comparison.
    if (!Math::IsFinite(offset) || !glm::all(glm::greaterThan(size, Vec3(Thinnest))) ||
        !glm::all(glm::lessThan(size, Vec3(Longest)))) {
        throw std::invalid_argument("its measures must be finite and above zero");
    }
}

Shape::~Shape() = default;

std::optional<Impact> Shape::Sweep(const Capsule& probe, Vec3 direction, float reach) const {
    return Advance(probe, direction, reach, [this](const Capsule& moved) { return GapTo(moved); });
}

btCollisionShape& Shape::ForBullet() const {
    // The shape owns the result, so the reference lasts no longer than the shape.
    if (!_forBullet) _forBullet = MakeForBullet();
    return *_forBullet;
}

BoxShape::BoxShape(Vec3 center, Vec3 halfSize) : Shape(center, Around(halfSize)) {
    // Even faces look along the positive axis and odd ones along the negative: face 3 is axis 1,
    // pointing to -y.
    for (int face = 0; face < 6; ++face) _faces[face] = {Along(face / 2, face % 2 ? -1 : 1), halfSize[face / 2]};
}

Gap BoxShape::GapTo(const Capsule& probe) const {
    const Vec3 half = Extent().max;
    const Vec3 nearest = NearestToBox(probe.a, probe.b, half);
    const Vec3 point = glm::clamp(nearest, -half, half);
    const float length = Math::Distance(nearest, point);
    // The capsule's core touches or enters the box here, so the two points give no direction to
    // divide out.
    if (length < 1e-5f) return Polytope{_faces}.WayOut(probe);
    // The width is negative when only the round skin overlaps: a distance of 0.3 with a radius of
    // 0.5 gives -0.2.
    return {length - probe.radius, point, (nearest - point) / length};
}

std::optional<Impact> BoxShape::Raycast(const Ray& ray, float reach) const {
    return Polytope{_faces}.Raycast(ray, reach);
}

std::vector<Vec3> BoxShape::Triangles() const {
    std::vector<Vec3> corners;
    for (int face = 0; face < 6; ++face) {
        // `v` comes from `out`, so it flips with the face and both triangles keep winding outwards
        // on opposite sides.
        const Vec3 out = _faces[face].normal, u = Along((face / 2 + 1) % 3, 1), v = Math::Cross(out, u);
        for (const Vec3& corner : {-u - v, u - v, u + v, -u - v, u + v, v - u}) {
            corners.push_back((out + corner) * Extent().max);
        }
    }
    return corners;
}

std::unique_ptr<btCollisionShape> BoxShape::MakeForBullet() const {
    return std::make_unique<btBoxShape>(ToBullet(Extent().max));
}

// The radius is added on all three axes: radius 0.5 and half length 1 along y give half sizes of
// 0.5, 1.5, 0.5.
RoundShape::RoundShape(Vec3 center, float radius, int axis, float halfLength)
    : Shape(center, Around(Along(axis, halfLength) + radius)),
      _capsule{Along(axis, -halfLength), Along(axis, halfLength), radius},
      _axis(axis) {}

std::optional<Impact> RoundShape::Raycast(const Ray& ray, float reach) const {
    const Capsule tip{ray.origin, ray.origin};
    return GapTo(tip).width <= 0 ? std::nullopt : Sweep(tip, ray.direction, reach);
}

std::vector<Vec3> RoundShape::Triangles() const {
    std::vector<Vec3> points;
    for (const float latitude : {0.0f, 45.0f, 90.0f}) {
        // At 90 degrees all longitudes meet in one point, so a single turn is enough.
        for (float longitude = 0; longitude < (latitude < 90 ? 360 : 1); longitude += 45) {
            const Vec3 tilted = Math::Euler(-latitude, longitude, 0) * Axis::Forward * _capsule.radius;
            const Vec3 out = Math::FromToRotation(Axis::Up, Along(_axis, 1)) * tilted;
            // Each point comes with its opposite through the origin, so their mean is the origin
            // and the hull built below needs no shift back.
            points.insert(points.end(), {_capsule.b + out, _capsule.a - out});
        }
    }
    return HullShape(points).Triangles();
}

std::unique_ptr<btCollisionShape> RoundShape::MakeForBullet() const {
    // Bullet takes the distance between the centres of the caps, without the caps themselves.
    const float length = 2 * _capsule.b[_axis];
    if (length == 0) return std::make_unique<btSphereShape>(_capsule.radius);
    if (_axis == 0) return std::make_unique<btCapsuleShapeX>(_capsule.radius, length);
    if (_axis == 2) return std::make_unique<btCapsuleShapeZ>(_capsule.radius, length);
    return std::make_unique<btCapsuleShape>(_capsule.radius, length);
}

HullShape::HullShape(const std::vector<Vec3>& points)
    : Shape(MiddleOf(points), ExtentAround(points, MiddleOf(points))) {
    btConvexHullComputer hull;
    // The stride makes Bullet read the points in place as three floats each; the final zeros ask
    // for no shrinking.
    hull.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    // The hull's own vertices are rounded to a grid.
    const auto exact = [&](int vertex) { return points.at(hull.original_vertex_index[vertex]) - Offset(); };

    for (int face = 0; face < hull.faces.size(); ++face) {
        std::vector<Vec3> corners;
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        // The check for no corners lets the first round through, since the loop starts on the edge
        // that ends it.
        for (const auto* edge = first; corners.empty() || edge != first; edge = edge->getNextEdgeOfFace()) {
            const int from = edge->getSourceVertex(), to = edge->getTargetVertex();
            corners.push_back(exact(from));
            // Two faces share each edge, one running 3 to 7 and the other 7 to 3; only the first
            // is kept.
            if (from < to) _edges.push_back({exact(from), exact(to)});
        }
        AddFace(corners);
    }

    // The mean of the points lies strictly inside any solid hull, so a face through it means a
    // flat one. The size check misses flat sets that are tilted against the axes.
    const auto passesThroughMiddle = [](const Plane& face) { return face.offset < 1e-5f; };
    if (_faces.size() < 4 || std::ranges::any_of(_faces, passesThroughMiddle)) {
        throw std::invalid_argument("its points must not lie in one plane");
    }
}

void HullShape::AddFace(const std::vector<Vec3>& corners) {
    Vec3 area(0);
    for (std::size_t last = 2; last < corners.size(); ++last) {
        // Summing the fan's cross products weights each triangle by its area, so thin ones hardly
        // sway the normal.
        area += Math::Cross(corners[last - 1] - corners[0], corners[last] - corners[0]);
        _triangles.insert(_triangles.end(), {corners[0], corners[last - 1], corners[last]});
    }
    // A sliver gives no reliable normal, so it adds no plane, but its triangles are already stored
    // and the surface keeps them.
    if (Math::SqrLength(area) < 1e-16f) return;

    const Vec3 normal = glm::normalize(area);
    _faces.push_back({normal, Math::Dot(normal, MiddleOf(corners))});
}

std::optional<Impact> HullShape::Raycast(const Ray& ray, float reach) const {
    return Polytope{_faces}.Raycast(ray, reach);
}

std::unique_ptr<btCollisionShape> HullShape::MakeForBullet() const {
    constexpr float Margin = 0.01f;
    auto hull = std::make_unique<btConvexHullShape>();
    // Corners shared by triangles are added repeatedly, and `false` puts off the bounds until
    // `recalcLocalAabb`, which must follow `setMargin` because they include the margin.
    for (const Vec3& corner : _triangles) hull->addPoint(ToBullet(corner), false);
    hull->optimizeConvexHull();
    hull->setMargin(Margin);
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace Engine::Physics
