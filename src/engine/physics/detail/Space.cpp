/*
 * Keeps occupants in two trees of boxes, which change in batches. Adding or moving an occupant
 * puts it in the stale list; `CatchUp` empties that list, has each one placed, and lets `Refit`
 * insert, move or drop its leaf. A tree that took in many leaves at once is then rebalanced.
 * Changes to the level's tree also outdate its quads, which `LevelQuads` lays out again when next
 * asked.
 */
#include "engine/physics/detail/Space.h"

namespace Engine::Physics {
namespace {

/// What has moved once will move again, so its leaf gets this much room.
constexpr float Leeway = 0.4f;
constexpr int LeavesWorthBalancing = 32;
// Bullet splits larger sets of leaves from the top down and joins those of this size or less from
// the bottom up.
constexpr int SmallBranch = 16;

}  // namespace

Track::Track(const Ray& ray, float radius, float reach) : ray(ray), radius(radius), reach(reach) {
    // Huge rather than infinite, since zero times infinity would spoil the box test.
    for (int axis = 0; axis < 3; ++axis) {
        // For a ray that does not move along x, a box ahead on x is entered at a huge distance,
        // beyond an ordinary reach, while one around the origin spans from hugely negative to
        // hugely positive and sets no limit.
        inverse[axis] = std::abs(ray.direction[axis]) > 1e-20f ? 1 / ray.direction[axis] : 1e20f;
    }
}

bool Track::Touches(const Capsule& sphere) const {
    if (reach < 0) return false;

    // The point of the way nearest to the center, which takes a direction of length one. An ended
    // track is turned away first, as its limits would be reversed.
    const float along = Math::Clamp(Math::Dot(sphere.a - ray.origin, ray.direction), 0, reach);
    return Math::Distance(ray.At(along), sphere.a) <= sphere.radius + radius;
}

void Space::Add(Occupant& occupant) {
    occupant._isInSpace = true;
    MarkStale(occupant);
}

void Space::Remove(Occupant& occupant) {
    // The list holds plain pointers, so an occupant that leaves must not stay in it.
    if (std::exchange(occupant._isStale, false)) std::erase(_stale, &occupant);
    occupant._isInSpace = false;
    RemoveLeaf(occupant);
}

void Space::MarkStale(Occupant& occupant) {
    // The flag keeps an occupant from being listed twice, which `Remove` and `CatchUp` count on.
    if (!std::exchange(occupant._isStale, true)) _stale.push_back(&occupant);
}

void Space::CatchUp() {
    if (_stale.empty()) return;

    while (!_stale.empty()) {
        Occupant& occupant = *_stale.back();
        _stale.pop_back();
        // Cleared before `Place`, so that a mark made during it is queued again and handled by
        // this same loop.
        occupant._isStale = false;
        occupant.Place();
        // One that left while being placed must not get a leaf.
        if (occupant._isInSpace) Refit(occupant);
    }
    Balance(_level);
    Balance(_moving);
}

/// After a level has come in, or a crowd of limbs. Bullet's gradual balancing is no choice: it goes by addresses.
void Space::Balance(Tree& tree) {
    // The count starts over at each catch-up, so leaves that trickle in do not add up. A tree of
    // 100 leaves is rebuilt if 50 of them are new in one round, a tree of 40 if 32 are.
    if (std::exchange(tree.newLeaves, 0) < std::max(LeavesWorthBalancing, tree.nodes.m_leaves / 2)) return;

    tree.nodes.optimizeTopDown(SmallBranch);
    NoteChange(tree);
}

Space::Tree& Space::TreeFor(const Occupant& occupant) {
    // The cluster test comes first because the cast holds for solids alone.
    const bool isLevel = !occupant.isCluster && static_cast<const Solid&>(occupant).IsScenery();
    return isLevel ? _level : _moving;
}

void Space::Refit(Occupant& occupant) {
    if (occupant.bounds.IsEmpty()) return RemoveLeaf(occupant);

    Tree& tree = TreeFor(occupant);
    // A leaf can be changed only in the tree that holds it, so one on the wrong side goes, and the
    // code below inserts another.
    if (occupant._leaf && (&tree == &_level) != occupant._isLevelLeaf) RemoveLeaf(occupant);
    // A cluster's layers change as its members come and go, and each change makes it stale.
    if (occupant._leaf && occupant.layers != occupant._leafLayers) {
        // The layers counted at insertion are taken back, not the present ones, or the counts
        // would drift.
        tree.Count(occupant._leafLayers, -1);
        tree.Count(occupant._leafLayers = occupant.layers, 1);
    }

    btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(occupant.bounds.min), ToBullet(occupant.bounds.max));
    if (occupant._leaf) {
        // Nothing happens while the leaf's box still holds the bounds. Once 0..1 has been widened
        // to -0.4..1.4, a move to 0.3..1.3 leaves the tree and its quads alone.
        if (tree.nodes.update(occupant._leaf, volume, Leeway)) NoteChange(tree);
    } else {
        NoteChange(tree);
        occupant._leaf = tree.nodes.insert(volume, &occupant);
        occupant._isLevelLeaf = &tree == &_level;
        tree.Count(occupant._leafLayers = occupant.layers, 1);
        ++tree.newLeaves;
    }
}

void Space::RemoveLeaf(Occupant& occupant) {
    if (!occupant._leaf) return;

    // `TreeFor` may answer differently by now, so the side recorded at insertion decides.
    Tree& tree = occupant._isLevelLeaf ? _level : _moving;
    tree.Count(occupant._leafLayers, -1);
    tree.nodes.remove(std::exchange(occupant._leaf, nullptr));
    NoteChange(tree);
}

const std::vector<Space::Quad>* Space::LevelQuads() const {
    // A failed layout is remembered too, and is not tried again until the tree changes.
    if (!_areLevelQuadsCurrent) {
        _levelQuads.clear();
        _doLevelQuadsServe =
            _level.nodes.m_root && !_level.nodes.m_root->isleaf() && LayOut(_levelQuads, *_level.nodes.m_root, 0);
        _areLevelQuadsCurrent = true;
    }
    return _doLevelQuadsServe ? &_levelQuads : nullptr;
}

bool Space::LayOut(std::vector<Quad>& quads, const btDbvtNode& branch, int depth) {
    // The walk's waiting list has a fixed size reckoned from this depth.
    if (depth >= DeepestQuads) return false;

    // The branch takes its place before those below it, which puts the root at 0.
    const std::size_t index = quads.size();
    quads.emplace_back();
    // Filled aside, as the quads below are added to the list meanwhile.
    Quad quad;
    quad.boxes = {};
    int lane = 0;
    const auto take = [&](const btDbvtVolume& box) {
        for (int axis = 0; axis < 3; ++axis) {
            quad.boxes.min[axis][lane] = box.Mins()[axis];
            quad.boxes.max[axis][lane] = box.Maxs()[axis];
        }
    };
    for (const btDbvtNode* child : branch.childs) {
        if (child->isleaf()) {
            quad.leaves[lane] = static_cast<Occupant*>(child->data);
            // A leaf directly below the branch has no box in the quad, so this bit lets it through
            // to the test of its own bounds. A leaf beside a branch of two gives `lanes` 0b111 and
            // `untested` 0b001.
            quad.untested |= 1 << lane;
            quad.lanes |= 1 << lane++;
            continue;
        }
        for (const btDbvtNode* below : child->childs) {
            if (below->isleaf()) {
                take(child->volume);
                quad.leaves[lane] = static_cast<Occupant*>(below->data);
            } else {
                // The walk skips the child's own box, which is sound only if it holds the boxes below it.
                if (!child->volume.Contain(below->volume)) return false;

                take(below->volume);
                // Taken before the call, as `LayOut` puts the branch at the present end of the
                // list.
                quad.below[lane] = static_cast<std::uint32_t>(quads.size());
                if (!LayOut(quads, *below, depth + 1)) return false;
            }
            quad.lanes |= 1 << lane++;
        }
    }
    quads[index] = quad;
    return true;
}

void Space::Tree::Count(LayerMask leafLayers, int change) {
    for (int layer = 0; layer < Layers::Count; ++layer) {
        if (!leafLayers.Contains(layer)) continue;

        leaves[layer] += change;
        // A layer's bit outlasts one leaf's going if another is on it: from 2 to 1 it stays, from
        // 1 to 0 it is cleared.
        layers = leaves[layer] > 0 ? layers | LayerMask::Only(layer) : layers & ~LayerMask::Only(layer);
    }
}

}  // namespace Engine::Physics
