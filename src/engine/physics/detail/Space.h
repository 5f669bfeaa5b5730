#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <xmmintrin.h>

#include <array>

#include "engine/core/Global.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/Solid.h"

namespace Engine::Physics {

/// A box of the trees, four floats a corner with the last one unused, as the processor's vector lanes hold them.
struct Lanes {
    __m128 min, max;
};

/// A box that stands still, as a region for `Space::Visit`.
struct Area {
    /// What the test of a tree's box needs, once for a whole walk.
    struct Test {
        __m128 min, max;

        /// As `Touches(bounds)`.
        bool Touches(const Area&, const Lanes& bounds) const {
            const __m128 isIn = _mm_and_ps(_mm_cmple_ps(min, bounds.max), _mm_cmple_ps(bounds.min, max));
            return (_mm_movemask_ps(isIn) & 0b111) == 0b111;
        }
    };

    bool Touches(const Bounds& bounds) const { return Overlap(box, bounds); }
    bool Touches(const Capsule& sphere) const {
        return Math::Distance(sphere.a, glm::clamp(sphere.a, box.min, box.max)) <= sphere.radius;
    }
    /// An area stays as it is.
    bool IsOver() const { return false; }
    Test Prepare() const {
        return {_mm_setr_ps(box.min.x, box.min.y, box.min.z, 0), _mm_setr_ps(box.max.x, box.max.y, box.max.z, 0)};
    }

    Bounds box;
};

/// The way of a moving sphere, as a region for `Space::Visit`.
struct Track {
    Track(const Ray& ray, float radius, float reach);

    /// Whether the way crosses the box within its reach: the box, grown by the radius, is entered on all three axes
    /// before it is left on any.
    bool Touches(const Bounds& bounds) const;
    bool Touches(const Capsule& sphere) const;

    /// What the test of a tree's box needs, once for a whole walk. The reach is read at each test, as it may shrink.
    struct Test {
        __m128 origin, inverse, radius;

        /// As `Touches(bounds)`.
        bool Touches(const Track& track, const Lanes& bounds) const {
            const __m128 toMin = _mm_mul_ps(_mm_sub_ps(_mm_sub_ps(bounds.min, radius), origin), inverse);
            const __m128 toMax = _mm_mul_ps(_mm_sub_ps(_mm_add_ps(bounds.max, radius), origin), inverse);
            // Each minimum and maximum is `(b < a) ? b : a` with its operands in this order, and the last comparison
            // is of plain floats, so that even a NaN comes out the same every time.
            const __m128 enter = _mm_min_ps(toMax, toMin), leave = _mm_max_ps(toMax, toMin);
            const __m128 enterY = _mm_shuffle_ps(enter, enter, 1), enterZ = _mm_movehl_ps(enter, enter);
            const __m128 leaveY = _mm_shuffle_ps(leave, leave, 1), leaveZ = _mm_movehl_ps(leave, leave);
            const __m128 latest = _mm_max_ss(_mm_max_ss(_mm_setzero_ps(), enterZ), _mm_max_ss(enterY, enter));
            const __m128 earliest = _mm_min_ss(_mm_min_ss(_mm_set_ss(track.reach), leaveZ), _mm_min_ss(leaveY, leave));
            return _mm_cvtss_f32(latest) <= _mm_cvtss_f32(earliest);
        }
    };

    Test Prepare() const {
        return {_mm_setr_ps(ray.origin.x, ray.origin.y, ray.origin.z, 0),
                _mm_setr_ps(inverse.x, inverse.y, inverse.z, 0), _mm_set1_ps(radius)};
    }

    /// Leaves nothing more to be touched.
    void End() { reach = -1; }
    /// Whether it has been ended, so that it touches nothing more.
    bool IsOver() const { return reach < 0; }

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

inline Lanes LanesOf(const btDbvtVolume& volume) {
    return {_mm_loadu_ps(&volume.Mins().x()), _mm_loadu_ps(&volume.Maxs().x())};
}

inline Lanes LanesOf(const Bounds& bounds) {
    static_assert(sizeof(Bounds) == 6 * sizeof(float) && offsetof(Bounds, max) == 3 * sizeof(float));
    // Both loads stay within the box: the first takes the lowest corner and one more float, the second the highest
    // corner and one float before it.
    const float* const floats = &bounds.min.x;
    const __m128 high = _mm_loadu_ps(floats + 2);
    return {_mm_loadu_ps(floats), _mm_shuffle_ps(high, high, _MM_SHUFFLE(3, 3, 2, 1))};
}

inline bool Track::Touches(const Bounds& bounds) const {
    return Prepare().Touches(*this, LanesOf(bounds));
}

template <class Region, class Visitor>
void Space::Descend(const btDbvtNode& node, const Region& region, LayerMask layers, Visitor& visit) {
    // The first child's branch before the second's, and each box is tested only when its turn comes, as a visitor may
    // have shrunk the region by then.
    constexpr std::size_t Deepest = 64;
    const typename Region::Test test = region.Prepare();
    std::array<const btDbvtNode*, Deepest> waiting;
    std::size_t count = 0;
    waiting[count++] = &node;
    while (count > 0) {
        const btDbvtNode* at = waiting[--count];
        if (at->isleaf()) {
            Occupant& occupant = *static_cast<Occupant*>(at->data);
            if ((occupant.layers & layers).bits && test.Touches(region, LanesOf(occupant.bounds))) {
                visit(occupant);
                // Then no box can pass: the rest need not be tested.
                if (region.IsOver()) return;
            }
            continue;
        }
        if (!test.Touches(region, LanesOf(at->volume))) continue;

        if (count + 2 > Deepest) {
            Descend(*at->childs[0], region, layers, visit);
            if (region.IsOver()) return;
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
        if (region.IsOver()) return;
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
