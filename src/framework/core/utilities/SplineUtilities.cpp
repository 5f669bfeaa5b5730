/*
 * Turns a few control points into a dense smooth curve, and a row of points into a flat ribbon
 * mesh. `GenerateSplinePoints` walks along Hermite segments that share their tangents where they
 * meet. Its result can go to `GenerateGeometry`, which sets two vertices at each point and joins
 * neighbouring pairs with triangles.
 */
#include "framework/core/utilities/SplineUtilities.h"

using namespace Engine;

namespace QMFramework::SplineUtilities {
namespace {

constexpr float DefaultStep = 0.01f;
/// Below this a float stops advancing, and the points would never end.
constexpr float SmallestAdvance = 1e-6f;

/// A Hermite curve from `p0` to `p1`.
struct Segment {
    Vec3 p0, m0, p1, m1;

    Vec3 At(float t) const {
        const float t2 = t * t, t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * m1;
    }

    // The length of the derivative of `At`, in distance per unit of `t`. Dividing a distance by it
    // gives the advance in `t`.
    float SpeedAt(float t) const {
        const float t2 = t * t;
        return Math::Length((6 * t2 - 6 * t) * p0 + (3 * t2 - 4 * t + 1) * m0 + (6 * t - 6 * t2) * p1 +
                            (3 * t2 - 2 * t) * m1);
    }
};

// Needs a point after `index`. An inner point's tangent is half the way between its neighbours,
// and an end point's is the plain chord. For x at 0, 2 and 6 the middle tangent is 3 in both
// segments, so the curve has no kink there.
Segment SegmentFrom(std::span<const Vec3> points, std::size_t index) {
    const Vec3 p0 = points[index], p1 = points[index + 1];
    return {p0, index > 0 ? 0.5f * (p1 - points[index - 1]) : p1 - p0, p1,
            index + 2 < points.size() ? 0.5f * (points[index + 2] - p0) : p1 - p0};
}

// The last point has no successor and takes the direction that leads to it. A lone point gets
// zero.
Vec3 DirectionAt(std::span<const Vec3> points, std::size_t index) {
    if (index + 1 < points.size()) return points[index + 1] - points[index];
    return index > 0 ? points[index] - points[index - 1] : Vec3();
}

void RecalculateNormals(Mesh& mesh) {
    for (Vertex& vertex : mesh.vertices) vertex.normal = {};
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](std::size_t which) -> Vertex& { return mesh.vertices[mesh.indices[first + which]]; };
        // Left unnormalized, the cross product grows with the triangle's area, so larger faces
        // weigh more in a shared vertex's normal.
        const Vec3 face = Math::Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        for (std::size_t which = 0; which < 3; ++which) corner(which).normal += face;
    }
    for (Vertex& vertex : mesh.vertices) vertex.normal = Math::Normalized(vertex.normal);
}

}  // namespace

std::vector<Vec3> GenerateSplinePoints(std::span<const Vec3> controlPoints, float step, bool uniform) {
    if (controlPoints.size() < 2) return {};
    if (controlPoints.size() == 2) return {controlPoints[0], controlPoints[1]};
    if (step <= 0) step = DefaultStep;

    std::vector<Vec3> points;
    float t = 1;
    for (std::size_t index = 0; index + 1 < controlPoints.size(); ++index) {
        const Segment segment = SegmentFrom(controlPoints, index);
        // What overshot the last segment carries over, so the spacing runs on across the joint:
        // with shares of 0.3, `t` goes 0, 0.3, 0.6, 0.9, 1.2, and the next segment starts at 0.2.
        // The initial 1 makes the first start at 0.
        for (t -= 1; t < 1;) {
            points.push_back(segment.At(t));
            const float speed = uniform ? segment.SpeedAt(t) : 1;
            // The speed at the start of a stride stands for all of it, so uniform spacing is
            // approximate. At speed 0 the step counts as a share, which avoids dividing by zero.
            t += std::max(speed > 0 ? step / speed : step, SmallestAdvance);
        }
    }
    // The loop stops short of `t` = 1, so the end point is added here, and the last gap may be
    // shorter than the others.
    points.push_back(controlPoints.back());
    return points;
}

std::vector<Vec4> GenerateGeometry(std::span<const Vec3> points, Mesh& mesh, Vec3 normalDirection, float width) {
    mesh = {};
    std::vector<Vec4> tangents;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vec3 direction = DirectionAt(points, index);
        const Vec3 side = Math::Normalized(Math::Cross(direction, normalDirection)) * (width / 2);
        const float u = static_cast<float>(index) / static_cast<float>(points.size());
        const std::uint32_t first = mesh.AddVertex({.position = points[index] + side, .uv = {u, 0}});
        mesh.AddVertex({.position = points[index] - side, .uv = {u, 1}});
        // Twice, once for each of the two vertices above, so that tangents and vertices share
        // their indices.
        tangents.insert(tangents.end(), 2, Vec4(Math::Normalized(direction), 0));
        if (index + 1 == points.size()) break;

        // Vertices `first + 2` and `first + 3` are added in the next pass, which is why the last
        // point leaves the loop before this.
        mesh.AddTriangle(first, first + 1, first + 3);
        mesh.AddTriangle(first, first + 3, first + 2);
    }
    RecalculateNormals(mesh);
    return tangents;
}

}  // namespace QMFramework::SplineUtilities
