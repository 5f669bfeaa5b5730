#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>

#include "engine/core/Global.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/Solid.h"

namespace Engine::Physics {

/// A box that stands still, as a region for `Space::Visit`.
struct Area {
    Bounds box;

    bool Touches(const Bounds& bounds) const { return Overlap(box, bounds); }
    bool Touches(const Capsule& sphere) const {
        return Math::Distance(sphere.a, glm::clamp(sphere.a, box.min, box.max)) <= sphere.radius;
    }
};

/// The way of a moving sphere, as a region for `Space::Visit`.
struct Track {
    Track(const Ray& ray, float radius, float reach);

    bool Touches(const Bounds& bounds) const {
        const Vec3 toMin = (bounds.min - radius - ray.origin) * inverse;
        const Vec3 toMax = (bounds.max + radius - ray.origin) * inverse;
        const Vec3 enter = glm::min(toMin, toMax), leave = glm::max(toMin, toMax);
        return std::max(std::max(enter.x, enter.y), std::max(enter.z, 0.0f)) <=
               std::min(std::min(leave.x, leave.y), std::min(leave.z, reach));
    }
    bool Touches(const Capsule& sphere) const;

    /// Leaves nothing more to be touched.
    void End() { reach = -1; }

    Ray ray;
    float radius;
    float reach;  ///< A visitor may shorten it on the way.
    Vec3 inverse;
};

/// Finds the solids in a region. Nothing is done when an object moves; the tree catches up at the next query.
///
/// The level and what moves are kept in two trees. The level's tree hardly changes once it is loaded, and a
/// cast for walls alone need not look at a crowd of bots and limbs.
class Space {
public:
    static Space& Get() { return Global<Space>(); }

    /// Calls `visit(solid)` for each solid whose bounds touch the region. The solid is placed and has a shape.
    template <class Region, class Visitor>
    void Visit(const Region& region, const Filter& filter, Visitor visit);
    /// Like `Visit`, but without catching up and without looking into clusters: it reads no object's pose.
    template <class Region, class Visitor>
    void VisitLeaves(const Region& region, LayerMask layers, Visitor visit) const;

    /// The first solid on a sphere's way that `accept(solid)` lets count and that the sphere does not start in.
    template <class Accept>
    std::optional<Hit> FirstHit(Track track, const Filter& filter, Accept accept);
    /// Whether `FirstHit` would find something, when nothing is refused.
    bool AnyHit(Track track, const Filter& filter);

    void Add(Occupant& occupant);
    void Remove(Occupant& occupant);
    void MarkStale(Occupant& occupant);
    void CatchUp();

    std::uint64_t NextSerial() { return ++_lastSerial; }

private:
    struct Tree {
        /// Takes in or lets go of a leaf's layers.
        void Count(LayerMask leafLayers, int change);

        btDbvt nodes;
        std::array<int, Layers::Count> leaves{};  ///< By layer.
        LayerMask layers;                         ///< Those that any leaf is on.
        int newLeaves = 0;                        ///< Since the tree was last balanced.
    };

    template <class Region, class Visitor>
    static void Descend(const btDbvtNode& node, const Region& region, LayerMask layers, Visitor& visit);

    Tree& TreeFor(const Occupant& occupant);
    void Refit(Occupant& occupant);
    void RemoveLeaf(Occupant& occupant);
    static void Balance(Tree& tree);

    Tree _level, _moving;  ///< The level's first: its walls cut a cast short before the moving things are looked at.
    std::vector<Occupant*> _stale;
    std::uint64_t _lastSerial = 0;
};

template <class Region, class Visitor>
void Space::Descend(const btDbvtNode& node, const Region& region, LayerMask layers, Visitor& visit) {
    // The first child's branch before the second's, and each box is tested only when its turn comes, as a visitor may
    // have shrunk the region by then.
    constexpr std::size_t Deepest = 64;
    std::array<const btDbvtNode*, Deepest> waiting;
    std::size_t count = 0;
    waiting[count++] = &node;
    while (count > 0) {
        const btDbvtNode* at = waiting[--count];
        if (at->isleaf()) {
            Occupant& occupant = *static_cast<Occupant*>(at->data);
            if ((occupant.layers & layers).bits && region.Touches(occupant.bounds)) visit(occupant);
            continue;
        }
        if (!region.Touches(Bounds{FromBullet(at->volume.Mins()), FromBullet(at->volume.Maxs())})) continue;

        if (count + 2 > Deepest) {
            Descend(*at->childs[0], region, layers, visit);
            waiting[count++] = at->childs[1];
            continue;
        }
        waiting[count++] = at->childs[1];
        waiting[count++] = at->childs[0];
    }
}

template <class Region, class Visitor>
void Space::VisitLeaves(const Region& region, LayerMask layers, Visitor visit) const {
    for (const Tree* tree : {&_level, &_moving}) {
        if (tree->nodes.m_root && (tree->layers & layers).bits) Descend(*tree->nodes.m_root, region, layers, visit);
    }
}

template <class Region, class Visitor>
void Space::Visit(const Region& region, const Filter& filter, Visitor visit) {
    const auto counts = [&](const Solid& solid) {
        return solid.IsPresent() && (filter.triggers == Triggers::Include || !solid.IsTrigger());
    };

    CatchUp();
    std::vector<Cluster*> clusters;
    VisitLeaves(region, filter.layers, [&](Occupant& occupant) {
        if (occupant.isCluster) return clusters.push_back(&static_cast<Cluster&>(occupant));
        if (Solid& solid = static_cast<Solid&>(occupant); counts(solid)) visit(solid);
    });

    // Clusters come last: a wall may have cut the region short by now, which spares posing their bones.
    for (Cluster* cluster : clusters) {
        if (!region.Touches(cluster->sphere)) continue;

        for (Solid* solid : cluster->members) {
            if (!(solid->layers & filter.layers).bits || !counts(*solid)) continue;

            solid->Place();
            if (solid->shape && region.Touches(solid->bounds)) visit(*solid);
        }
    }
}

template <class Accept>
std::optional<Hit> Space::FirstHit(Track track, const Filter& filter, Accept accept) {
    const Capsule probe{track.ray.origin, track.ray.origin, track.radius};
    const Solid* first = nullptr;
    Impact nearest{};
    Visit(track, filter, [&](const Solid& solid) {
        if (!accept(solid)) return;

        const std::optional<Impact> impact = solid.Cast(probe, track.ray.direction, track.reach);
        if (!impact || (impact->distance == 0 && !probe.IsPoint() && solid.GapTo(probe).width < 0)) return;
        if (first && impact->distance == nearest.distance && first->serial < solid.serial) return;

        first = &solid;
        nearest = *impact;
        track.reach = impact->distance;
    });
    if (!first) return std::nullopt;
    return Hit{&first->collider, nearest.point, nearest.normal, nearest.distance};
}

inline bool Space::AnyHit(Track track, const Filter& filter) {
    const Capsule probe{track.ray.origin, track.ray.origin, track.radius};
    bool isHit = false;
    Visit(track, filter, [&](const Solid& solid) {
        const std::optional<Impact> impact = solid.Cast(probe, track.ray.direction, track.reach);
        if (!impact || (impact->distance == 0 && !probe.IsPoint() && solid.GapTo(probe).width < 0)) return;

        isHit = true;
        track.End();
    });
    return isHit;
}

}  // namespace Engine::Physics
