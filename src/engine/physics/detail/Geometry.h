#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace Engine::Physics {

/// All points within `radius` of the line from `a` to `b`. It is what every query probes with: a sphere has no length,
/// and the tip of a ray no radius either.
struct Capsule {
    Vec3 a, b;
    float radius = 0;

    Capsule Moved(Vec3 offset) const { return {a + offset, b + offset, radius}; }
    Bounds Extent() const { return {glm::min(a, b) - radius, glm::max(a, b) + radius}; }
    bool IsPoint() const { return radius == 0 && a == b; }
};

/// Where a shape is nearest to a probe.
struct Gap {
    float width = Math::Infinity;  ///< Negative for the depth of an overlap.
    Vec3 point{0};                 ///< On the shape.
    Vec3 normal = Axis::Up;        ///< Out of the shape.
};

/// Where a moving probe first touches a shape.
struct Impact {
    float distance;
    Vec3 point, normal;
};

/// A pose without scale.
struct Placement {
    Vec3 position{0};
    Quat rotation;

    Vec3 ToWorld(Vec3 local) const { return position + rotation * local; }
    Vec3 ToLocal(Vec3 world) const { return Math::Inverse(rotation) * (world - position); }
    Capsule ToLocal(const Capsule& world) const { return {ToLocal(world.a), ToLocal(world.b), world.radius}; }
    Bounds ToWorld(const Bounds& local) const;

    bool IsNear(const Placement& other, float metres, float radians) const;
    bool operator==(const Placement&) const = default;
};

inline Bounds Grown(const Bounds& bounds, Vec3 margin) {
    return {bounds.min - margin, bounds.max + margin};
}

inline bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

Gap GapBetween(const Capsule& shape, const Capsule& probe);

struct Plane {
    Vec3 normal;
    float offset;

    float HeightOf(Vec3 point) const { return Math::Dot(normal, point) - offset; }
};

struct Edge {
    Vec3 a, b;
};

/// A convex solid: what lies behind all its faces.
struct Polytope {
    std::span<const Plane> faces;
    std::span<const Edge> edges;

    Gap GapTo(const Capsule& probe) const;
    /// Nothing for a ray that starts inside.
    std::optional<Impact> Raycast(const Ray& ray, float reach) const;
    /// The shortest way out through a face, for a probe whose very axis is inside.
    Gap WayOut(const Capsule& probe) const;
};

/// Moves a probe with some radius up to a convex shape, which `gapTo(probe)` measures. A probe that already overlaps is
/// stopped only if it heads further in, so it can slide along what it touches and leave what it is stuck in.
template <class GapTo>
std::optional<Impact> Advance(const Capsule& probe, Vec3 direction, float reach, GapTo gapTo) {
    constexpr float Touching = 1e-4f, Parallel = 1e-3f;
    constexpr int MaxRounds = 24;

    // The whole shape lies behind the plane at its nearest point, so it is always safe to go up to that plane.
    float distance = 0;
    for (int round = 1;; ++round) {
        const Gap gap = gapTo(probe.Moved(direction * distance));
        const float approach = -Math::Dot(gap.normal, direction);
        if (approach <= 0 || (gap.width <= Touching && approach < Parallel)) return std::nullopt;
        if (gap.width <= Touching || round == MaxRounds) return Impact{distance, gap.point, gap.normal};

        distance += gap.width / approach;
        if (distance > reach) return std::nullopt;
    }
}

}  // namespace Engine::Physics
