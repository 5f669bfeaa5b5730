/*
 * Answers casts and overlaps, and holds the rules for which layers meet. Each cast first passes
 * through TrackOf, which refuses unusable input and brings the direction to length one; the
 * resulting track is then searched in Space. A ray is a sphere cast of radius zero, and a line is
 * a ray that reaches as far as its ends are apart. Steps and smoothed poses are handed to
 * Simulation.
 */
#include "engine/physics/Physics.h"

#include "engine/content/Content.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Simulation.h"
#include "engine/physics/detail/Space.h"

namespace Engine::Physics {
namespace {

struct LayerRules {
    LayerRules() {
        meeting.fill(LayerMask::All());
        const Reader apart = Reader(Content::Table("settings"), "settings")["layersApart"];
        for (const auto& [name, value] : apart.Entries()) {
            const int layer = Layers::Read(Reader(Json(name), apart.Place()));
            const auto others = apart[name].As<LayerMask>();
            // Each pair is taken out on both sides, so the table stays symmetric and the settings
            // need to name a pair only once. If layer 3 lists layer 5, then 3 loses 5 here and 5
            // loses 3 in the loop.
            meeting[layer] = meeting[layer] & ~others;
            for (int other = 0; other < Layers::Count; ++other) {
                if (others.Contains(other)) meeting[other] = meeting[other] & ~LayerMask::Only(layer);
            }
        }
    }

    LayerMask castByDefault = ~LayerMask::Named({"Ignore Raycast"});
    std::array<LayerMask, Layers::Count> meeting;
};

/// Nothing for a cast that can hit nothing.
std::optional<Track> TrackOf(const Ray& ray, float radius, float distance) {
    constexpr float Farthest = 1e6f;
    const float length = Math::Length(ray.direction);
    const bool isSound = Math::IsFinite(ray.origin) && std::isfinite(length) && std::isfinite(radius);
    // The negated test also refuses a distance that is not a number, which a plain "distance <= 0"
    // would let through. A zero length must be caught before the division below.
    if (!isSound || length == 0 || radius < 0 || !(distance > 0)) return std::nullopt;
    // Distances count in world units whatever the length of the direction: (0, 0, 5) becomes (0,
    // 0, 1). The cap gives the default infinite distance a finite reach.
    return Track({ray.origin, ray.direction / length}, radius, std::min(distance, Farthest));
}

}  // namespace

LayerMask DefaultLayers() {
    return Global<LayerRules>().castByDefault;
}

LayerMask LayersMeeting(int layer) {
    // Throws std::out_of_range for a layer outside the table.
    return Global<LayerRules>().meeting.at(layer);
}

Object& Hit::Target() const {
    const RigidBody* body = Body();
    return body ? body->Owner() : collider->Owner();
}

std::optional<Hit> Raycast(const Ray& ray, float distance, Filter filter) {
    return SphereCast(ray, 0, distance, filter);
}

std::optional<Hit> Linecast(Vec3 from, Vec3 to, Filter filter) {
    return Raycast({from, to - from}, Math::Distance(from, to), filter);
}

bool IsBlocked(Vec3 from, Vec3 to, Filter filter) {
    const std::optional<Track> track = TrackOf({from, to - from}, 0, Math::Distance(from, to));
    return track && Space::Get().AnyHit(*track, filter);
}

std::optional<Hit> SphereCast(const Ray& ray, float radius, float distance, Filter filter) {
    const std::optional<Track> track = TrackOf(ray, radius, distance);
    return track ? Space::Get().FirstHit(*track, filter, [](const Solid&) { return true; }) : std::nullopt;
}

std::vector<Hit> RaycastAll(const Ray& ray, float distance, Filter filter) {
    return SphereCastAll(ray, 0, distance, filter);
}

std::vector<Hit> SphereCastAll(const Ray& ray, float radius, float distance, Filter filter) {
    const std::optional<Track> track = TrackOf(ray, radius, distance);
    if (!track) return {};

    std::vector<Hit> hits;
    const Capsule probe{ray.origin, ray.origin, radius};
    Space::Get().Visit(*track, filter, [&](const Solid& solid) {
        const Gap gap = probe.IsPoint() ? Gap() : solid.GapTo(probe);
        // A sphere that overlaps the collider at its start has no impact ahead of it, so it is
        // given distance 0 and a normal that faces back along the cast.
        if (gap.width < 0) {
            hits.push_back({&solid.collider, gap.point, -track->ray.direction, 0});
        } else if (const std::optional<Impact> impact = solid.Cast(probe, track->ray.direction, track->reach)) {
            hits.push_back({&solid.collider, impact->point, impact->normal, impact->distance});
        }
    });
    // The serial settles equal distances, such as several hits at 0, so the order does not depend
    // on how Space was searched.
    std::ranges::sort(hits, {}, [](const Hit& hit) { return std::pair(hit.distance, hit.collider->AsSolid().serial); });
    return hits;
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, Filter filter) {
    if (!Math::IsFinite(center) || !(radius >= 0)) return {};

    std::vector<Collider*> found;
    const Capsule probe{center, center, radius};
    Space::Get().Visit(Area{probe.Extent()}, filter, [&](const Solid& solid) {
        // Mere touching counts here, while SphereCastAll takes only a real overlap as a hit at the
        // start.
        if (solid.GapTo(probe).width <= 0) found.push_back(&solid.collider);
    });
    std::ranges::sort(found, {}, [](const Collider* collider) { return collider->AsSolid().serial; });
    return found;
}

void Step() {
    Simulation::Get().Step();
}

SmoothPoses::SmoothPoses() {
    Simulation::Get().BeginSmoothing();
}

SmoothPoses::~SmoothPoses() {
    Simulation::Get().EndSmoothing();
}

}  // namespace Engine::Physics
