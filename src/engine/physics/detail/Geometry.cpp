/*
 * Measures how far a capsule is from another capsule or a convex solid, and where a ray enters
 * such a solid. Both polytope queries first clip a line against the faces. If a probe's axis
 * passes through the solid, the gap is a depth below a face; otherwise it is the smallest distance
 * over faces and edges. Widths are found between bare lines, and radii come off last.
 */
#include "engine/physics/detail/Geometry.h"

namespace Engine::Physics {
namespace {

constexpr float Tiny = 1e-10f;

/// The nearest points of two line segments: `a` on the first, `b` on the second.
Edge ShortestLink(const Edge& first, const Edge& second) {
    const Vec3 u = first.b - first.a, v = second.b - second.a, offset = first.a - second.a;
    const float uu = Math::Dot(u, u), vv = Math::Dot(v, v), uv = Math::Dot(u, v);
    const float uo = Math::Dot(u, offset), vo = Math::Dot(v, offset);
    const float determinant = uu * vv - uv * uv;

    // Nearly parallel or pointlike segments would divide by almost zero, so they start from 0; the
    // next two steps still reach a nearest pair.
    const float guess = determinant > Tiny ? Math::Clamp01((uv * vo - vv * uo) / determinant) : 0;
    const float alongSecond = vv > Tiny ? Math::Clamp01((uv * guess + vo) / vv) : 0;
    // Solved again, because clamping the second point may have shifted the nearest spot on the
    // first.
    const float alongFirst = uu > Tiny ? Math::Clamp01((uv * alongSecond - uo) / uu) : 0;
    return {first.a + u * alongFirst, second.a + v * alongSecond};
}

struct Crossing {
    float enter = 0, leave;
    const Plane* entry = nullptr;  ///< Null when it starts inside.
};

// Distances count in lengths of `ray.direction`, so a segment passed as start and difference has a
// reach of 1.
std::optional<Crossing> Cross(std::span<const Plane> faces, const Ray& ray, float reach) {
    Crossing crossing{.leave = reach};
    for (const Plane& face : faces) {
        const float height = face.HeightOf(ray.origin), climb = Math::Dot(face.normal, ray.direction);
        // Outside this face and getting no closer, so the ray can never be inside.
        if (climb >= 0 && height > 0) return std::nullopt;

        if (climb > 0) {
            crossing.leave = std::min(crossing.leave, -height / climb);
        } else if (height > 0 && -height / climb >= crossing.enter) {
            crossing.enter = -height / climb;
            crossing.entry = &face;
        }
    }
    return crossing.enter <= crossing.leave ? std::optional(crossing) : std::nullopt;
}

/// Nothing when an edge is nearer to the point than the inside of any face.
std::optional<Gap> GapOverFace(std::span<const Plane> faces, Vec3 point) {
    constexpr float Slack = 1e-5f;
    const Plane& face = *std::ranges::max_element(faces, {}, [&](const Plane& each) { return each.HeightOf(point); });
    const float height = face.HeightOf(point);
    const Vec3 foot = point - face.normal * height;
    // The foot lies beyond another face, so an edge is nearer. The slack forgives rounding on the
    // face itself.
    if (std::ranges::any_of(faces, [&](const Plane& each) { return each.HeightOf(foot) > Slack; })) return std::nullopt;
    return Gap{height, foot, face.normal};
}

}  // namespace

Bounds Placement::ToWorld(const Bounds& local) const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 half = local.Size() / 2.0f, center = position + axes * local.Center();
    // A box with half sizes of 1, turned 45° about Y, reaches 0.707 + 0.707 = 1.414 along X.
    const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return {center - reach, center + reach};
}

bool Placement::IsNear(const Placement& other, float metres, float radians) const {
    if (Math::SqrDistance(position, other.position) > metres * metres) return false;

    const Quat turn = Math::Inverse(rotation) * other.rotation;
    // The vector part has length sin(angle / 2), so this compares about angle². Squaring also
    // makes a quaternion and its negative count alike.
    return 4 * Math::SqrLength(Vec3(turn.x, turn.y, turn.z)) <= radians * radians;
}

Gap GapBetween(const Capsule& shape, const Capsule& probe) {
    const Edge link = ShortestLink({shape.a, shape.b}, {probe.a, probe.b});
    const float length = Math::Distance(link.a, link.b);
    // Touching centre lines give no direction, so a fixed one avoids dividing by zero.
    const Vec3 normal = length > 1e-6f ? (link.b - link.a) / length : Axis::Right;
    return {length - shape.radius - probe.radius, link.a + normal * shape.radius, normal};
}

Gap Polytope::GapTo(const Capsule& probe) const {
    if (Cross(faces, {probe.a, probe.b - probe.a}, 1)) return WayOut(probe);

    Gap gap;
    for (const Vec3& end : {probe.a, probe.b}) {
        const std::optional<Gap> overFace = GapOverFace(faces, end);
        if (overFace && overFace->width < gap.width) gap = *overFace;
    }
    // Covers corners too, as the ends of edges.
    for (const Edge& edge : edges) {
        const Gap toEdge = GapBetween({edge.a, edge.b}, {probe.a, probe.b});
        if (toEdge.width < gap.width) gap = toEdge;
    }
    gap.width -= probe.radius;
    return gap;
}

std::optional<Impact> Polytope::Raycast(const Ray& ray, float reach) const {
    const std::optional<Crossing> crossing = Cross(faces, ray, reach);
    if (!crossing || !crossing->entry) return std::nullopt;
    return Impact{crossing->enter, ray.At(crossing->enter), crossing->entry->normal};
}

Gap Polytope::WayOut(const Capsule& probe) const {
    Gap gap{.width = -Math::Infinity};
    for (const Plane& face : faces) {
        const Vec3 deepest = face.HeightOf(probe.a) < face.HeightOf(probe.b) ? probe.a : probe.b;
        const float height = face.HeightOf(deepest);
        // The highest of these depths needs the least push: of -0.1 and -0.4, -0.1 wins, and a
        // radius of 0.2 makes it -0.3.
        if (height > gap.width) gap = {height, deepest - face.normal * height, face.normal};
    }
    gap.width -= probe.radius;
    return gap;
}

}  // namespace Engine::Physics
