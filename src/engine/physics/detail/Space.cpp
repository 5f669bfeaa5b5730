#include "engine/physics/detail/Space.h"

namespace Engine::Physics {
namespace {

/// What has moved once will move again, so its leaf gets this much room.
constexpr float Leeway = 0.4f;
constexpr int LeavesWorthBalancing = 32;
constexpr int SmallBranch = 16;

}  // namespace

Track::Track(const Ray& ray, float radius, float reach) : ray(ray), radius(radius), reach(reach) {
    // Huge rather than infinite, since zero times infinity would spoil the box test.
    for (int axis = 0; axis < 3; ++axis) {
        inverse[axis] = std::abs(ray.direction[axis]) > 1e-20f ? 1 / ray.direction[axis] : 1e20f;
    }
}

bool Track::Touches(const Capsule& sphere) const {
    const float along = Math::Clamp(Math::Dot(sphere.a - ray.origin, ray.direction), 0, reach);
    return Math::Distance(ray.At(along), sphere.a) <= sphere.radius + radius;
}

void Space::Add(Occupant& occupant) {
    occupant._isInSpace = true;
    MarkStale(occupant);
}

void Space::Remove(Occupant& occupant) {
    if (std::exchange(occupant._isStale, false)) std::erase(_stale, &occupant);
    occupant._isInSpace = false;
    RemoveLeaf(occupant);
}

void Space::MarkStale(Occupant& occupant) {
    if (!std::exchange(occupant._isStale, true)) _stale.push_back(&occupant);
}

void Space::CatchUp() {
    if (_stale.empty()) return;

    while (!_stale.empty()) {
        Occupant& occupant = *_stale.back();
        _stale.pop_back();
        occupant._isStale = false;
        occupant.Place();
        if (occupant._isInSpace) Refit(occupant);
    }

    // After a level has come in. Bullet's gradual balancing is no choice: it goes by addresses.
    if (std::exchange(_newLeaves, 0) >= std::max(LeavesWorthBalancing, _tree.m_leaves / 2)) {
        _tree.optimizeTopDown(SmallBranch);
    }
}

void Space::Refit(Occupant& occupant) {
    if (occupant.bounds.IsEmpty()) return RemoveLeaf(occupant);

    btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(occupant.bounds.min), ToBullet(occupant.bounds.max));
    if (occupant._leaf) {
        _tree.update(occupant._leaf, volume, Leeway);
    } else {
        occupant._leaf = _tree.insert(volume, &occupant);
        ++_newLeaves;
    }
}

void Space::RemoveLeaf(Occupant& occupant) {
    if (occupant._leaf) _tree.remove(std::exchange(occupant._leaf, nullptr));
}

}  // namespace Engine::Physics
