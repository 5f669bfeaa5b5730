#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <bit>

#include "engine/core/Global.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/Float4.h"
#include "engine/physics/detail/Solid.h"

namespace Engine::Physics {

struct Area;
struct Track;

/// Finds the solids in a region. Nothing is done when an object moves; the tree catches up at the next query.
///
/// The level and what moves are kept in two trees. The level's tree hardly changes once it is loaded, and a
/// cast for walls alone need not look at a crowd of bots and limbs.
class Space {
public:
    /// Whether a walk must meet the solids in the order of the trees. A cast that need not meets the level's solids
    /// in an order of their own, which is quicker to walk.
    enum class Order { Kept, Any };

    static Space& Get() { return Global<Space>(); }

    /// Calls `visit(solid)` for each solid whose bounds touch the region: the level's first, then what moves, in the
    /// order of its tree. The solid is placed and has a shape.
    template <Order order = Order::Kept, class Region, class Visitor>
    void Visit(const Region& region, const Filter& filter, Visitor visit);
    /// Like `Visit`, but without catching up and without looking into clusters: it reads no object's pose.
    template <Order order = Order::Kept, class Region, class Visitor>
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

    struct Quad;

    template <class Region, class Visitor>
    static void Descend(const btDbvtNode& node, const Region& region, LayerMask layers, Visitor& visit);
    template <class Visitor>
    static void Descend(const std::vector<Quad>& quads, const btDbvtNode& root, const Track& track, LayerMask layers,
                        Visitor& visit);
    /// Null while the level's tree cannot be laid out in quads.
    const std::vector<Quad>* LevelQuads() const;
    /// False where a branch's box does not hold the boxes of the branches below it.
    static bool LayOut(std::vector<Quad>& quads, const btDbvtNode& branch, int depth);

    Tree& TreeFor(const Occupant& occupant);
    void Refit(Occupant& occupant);
    void RemoveLeaf(Occupant& occupant);
    void Balance(Tree& tree);
    void NoteChange(const Tree& tree) {
        if (&tree == &_level) _areLevelQuadsCurrent = false;
    }

    Tree _level, _moving;  ///< The level's first: its walls cut a cast short before the moving things are looked at.
    mutable std::vector<Quad> _levelQuads;  ///< The root's first.
    mutable bool _areLevelQuadsCurrent = false, _doLevelQuadsServe = false;
    std::vector<Occupant*> _stale;
    std::uint64_t _lastSerial = 0;
};

/// A box of the trees, four floats a corner with the last one unused, as the processor's vector lanes hold them.
struct Lanes {
    Float4 min, max;
};

/// Four boxes side by side, one in each lane: their lowest corners axis by axis, then their highest.
struct FourBoxes {
    alignas(16) std::array<std::array<float, 4>, 3> min, max;
};

/// How deep the quads of a tree may go.
constexpr int DeepestQuads = 64;

/// A branch of the level's tree, holding its two children, or for a child that is a branch, that child's two
/// children, so that a walk tests four boxes at once. A walk over the quads tests a leaf exactly when a walk over
/// the nodes would, but not in the same order.
struct Space::Quad {
    FourBoxes boxes;  ///< A branch's own, and a leaf's parent's, which the walk over the nodes tests first.
    std::array<Occupant*, 4> leaves{};  ///< Null for a branch.
    std::array<std::uint32_t, 4> below{};
    int lanes = 0;     ///< Bits of the lanes in use.
    int untested = 0;  ///< Bits of the leaves that are children of the branch itself.
};

/// A box that stands still, as a region for `Space::Visit`.
struct Area {
    /// What the test of a tree's box needs, once for a whole walk.
    struct Test {
        Float4 min, max;

        /// As `Touches(bounds)`.
        bool Touches(const Area&, const Lanes& bounds) const {
            return ((AtMost(min, bounds.max) & AtMost(bounds.min, max)).Bits() & 0b111) == 0b111;
        }
    };

    bool Touches(const Bounds& bounds) const { return Overlap(box, bounds); }
    bool Touches(const Capsule& sphere) const {
        return Math::Distance(sphere.a, glm::clamp(sphere.a, box.min, box.max)) <= sphere.radius;
    }
    /// An area stays as it is.
    bool IsOver() const { return false; }
    Test Prepare() const {
        return {Float4::Of(box.min.x, box.min.y, box.min.z, 0), Float4::Of(box.max.x, box.max.y, box.max.z, 0)};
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
        Float4 origin, inverse, radius;

        /// As `Touches(bounds)`.
        bool Touches(const Track& track, const Lanes& bounds) const {
            const Float4 toMin = (bounds.min - radius - origin) * inverse;
            const Float4 toMax = (bounds.max + radius - origin) * inverse;
            // Each minimum and maximum keeps its operands in this order, and the last comparison is of plain floats,
            // so that even a NaN comes out the same every time.
            const Float4 enter = Min(toMax, toMin), leave = Max(toMax, toMin);
            const float latest = Max(Max(0.0f, enter.Lane<2>()), Max(enter.Lane<1>(), enter.Lane<0>()));
            const float earliest = Min(Min(track.reach, leave.Lane<2>()), Min(leave.Lane<1>(), leave.Lane<0>()));
            return latest <= earliest;
        }
    };

    /// The same test for four boxes at once, each lane doing what the test of one box does.
    struct FourTest {
        Float4 origin[3], inverse[3], radius;

        /// Bits by lane.
        int Touches(const Track& track, const FourBoxes& boxes) const {
            Float4 enter[3], leave[3];
            for (int axis = 0; axis < 3; ++axis) {
                const Float4 low = Float4::Load(boxes.min[axis].data()), high = Float4::Load(boxes.max[axis].data());
                const Float4 toMin = (low - radius - origin[axis]) * inverse[axis];
                const Float4 toMax = (high + radius - origin[axis]) * inverse[axis];
                enter[axis] = Min(toMax, toMin);
                leave[axis] = Max(toMax, toMin);
            }
            const Float4 latest = Max(Max(Float4::Zero(), enter[2]), Max(enter[1], enter[0]));
            const Float4 earliest = Min(Min(Float4::Splat(track.reach), leave[2]), Min(leave[1], leave[0]));
            return AtMost(latest, earliest).Bits();
        }
    };

    FourTest PrepareFour() const {
        return {{Float4::Splat(ray.origin.x), Float4::Splat(ray.origin.y), Float4::Splat(ray.origin.z)},
                {Float4::Splat(inverse.x), Float4::Splat(inverse.y), Float4::Splat(inverse.z)},
                Float4::Splat(radius)};
    }

    Test Prepare() const {
        return {Float4::Of(ray.origin.x, ray.origin.y, ray.origin.z, 0), Float4::Of(inverse.x, inverse.y, inverse.z, 0),
                Float4::Splat(radius)};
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

inline Lanes LanesOf(const btDbvtVolume& volume) {
    return {Float4::Load(&volume.Mins().x()), Float4::Load(&volume.Maxs().x())};
}

inline Lanes LanesOf(const Bounds& bounds) {
    static_assert(sizeof(Bounds) == 6 * sizeof(float) && offsetof(Bounds, max) == 3 * sizeof(float));
    // Both loads stay within the box: the first takes the lowest corner and one more float, the second the highest
    // corner and one float before it.
    const float* const floats = &bounds.min.x;
    return {Float4::Load(floats), Float4::Load(floats + 2).Shifted()};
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

template <class Visitor>
void Space::Descend(const std::vector<Quad>& quads, const btDbvtNode& root, const Track& track, LayerMask layers,
                    Visitor& visit) {
    const Track::Test test = track.Prepare();
    if (!test.Touches(track, LanesOf(root.volume))) return;

    const Track::FourTest four = track.PrepareFour();
    // Each quad waits on at most three others a level.
    std::array<std::uint32_t, 3 * DeepestQuads + 1> waiting;
    std::size_t count = 0;
    waiting[count++] = 0;
    while (count > 0) {
        const Quad& quad = quads[waiting[--count]];
        for (auto touched = static_cast<unsigned>((four.Touches(track, quad.boxes) | quad.untested) & quad.lanes);
             touched != 0; touched &= touched - 1) {
            const int lane = std::countr_zero(touched);
            Occupant* occupant = quad.leaves[lane];
            if (!occupant) {
                waiting[count++] = quad.below[lane];
            } else if ((occupant->layers & layers).bits && test.Touches(track, LanesOf(occupant->bounds))) {
                visit(*occupant);
                if (track.IsOver()) return;
            }
        }
    }
}

template <Space::Order order, class Region, class Visitor>
void Space::VisitLeaves(const Region& region, LayerMask layers, Visitor visit) const {
    for (const Tree* tree : {&_level, &_moving}) {
        if (region.IsOver()) return;
        if (!tree->nodes.m_root || !(tree->layers & layers).bits) continue;

        if constexpr (order == Order::Any && std::is_same_v<Region, Track>) {
            if (const std::vector<Quad>* quads = tree == &_level ? LevelQuads() : nullptr) {
                Descend(*quads, *tree->nodes.m_root, region, layers, visit);
                continue;
            }
        }
        Descend(*tree->nodes.m_root, region, layers, visit);
    }
}

template <Space::Order order, class Region, class Visitor>
void Space::Visit(const Region& region, const Filter& filter, Visitor visit) {
    const auto counts = [&](const Solid& solid) {
        return solid.IsPresent() && (filter.triggers == Triggers::Include || !solid.IsTrigger());
    };

    CatchUp();
    std::vector<Cluster*> clusters;
    VisitLeaves<order>(region, filter.layers, [&](Occupant& occupant) {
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
    // Nothing is taken from a solid but whether it is hit, so the order in which they are met does not matter.
    Visit<Order::Any>(track, filter, [&](const Solid& solid) {
        const std::optional<Impact> impact = solid.Cast(probe, track.ray.direction, track.reach);
        if (!impact || (impact->distance == 0 && !probe.IsPoint() && solid.GapTo(probe).width < 0)) return;

        isHit = true;
        track.End();
    });
    return isHit;
}

}  // namespace Engine::Physics
