/*
 * Ties a collider to the world: entering gives it a serial, binding finds its body and group, and
 * that decides whether it stands in `Space` by itself or hides in a cluster. Poses are read late.
 * A move merely marks the occupant stale, and `Place` later compares pose and scale with those it
 * last saw, rebuilds the shape if the scale differs, and updates the bounds. Places left and
 * reached gather in `changed` for the simulation. The gap, cast and overlap queries need a placed
 * solid with a shape.
 */
#include "engine/physics/detail/Solid.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/ColliderGroup.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/Dynamics.h"
#include "engine/physics/detail/Motion.h"
#include "engine/physics/detail/Simulation.h"
#include "engine/physics/detail/Space.h"

namespace Engine::Physics {
namespace {

// The search begins at `from` itself, and a disabled component does not end it: the next one
// further up is taken instead.
template <class T>
T* NearestEnabled(Object* from) {
    for (Object* object = from; object; object = object->Parent()) {
        T* found = object->Find<T>();
        if (found && found->IsActiveAndEnabled()) return found;
    }
    return nullptr;
}

/// The shape in the world if it is round, and else the largest sphere in its extent.
Capsule Rounded(const Solid& solid) {
    // An extent of 2 by 4 by 6 gives a sphere of radius 1, so a shape that is not round is judged
    // smaller than it is.
    const Vec3 half = solid.shape->Extent().Size() / 2.0f;
    const Capsule local = solid.shape->AsCapsule().value_or(Capsule{.radius = std::min({half.x, half.y, half.z})});
    return {solid.placement.ToWorld(local.a), solid.placement.ToWorld(local.b), local.radius};
}

}  // namespace

// A solid hidden in a cluster is not in `Space`, so its moves cost nothing here; `Space::Visit`
// places it when a query reaches its cluster.
void Occupant::NoteMove() {
    if (_isInSpace && !_isStale) Space::Get().MarkStale(*this);
}

Solid::Solid(Collider& collider) : Occupant(false), collider(collider) {}

Solid::~Solid() = default;

void Solid::Enter() {
    if (serial != 0) return;

    serial = Space::Get().NextSerial();
    Rebind();
}

void Solid::Leave() {
    if (serial == 0) return;

    // Asked before `Unbind`, which clears the family that the answer depends on.
    const bool wasRagdollPart = IsRagdollPart();
    Unbind();
    serial = 0;
    Simulation::Get().NoteDeparture(*this, wasRagdollPart);
}

void Solid::Rebind() {
    if (serial == 0) return;
    // A body or a group that goes before its colliders do would otherwise leave them for a moment as what they never
    // were, such as scenery in the middle of a heap of bodies.
    if (!collider.Owner().IsActiveInScene()) return Leave();

    // The old ties must go while `motion`, `family` and `_isHidden` still tell where this solid
    // was registered.
    Unbind();
    Object& owner = collider.Owner();
    layers = LayerMask::Only(owner.Layer());
    meets = LayersMeeting(owner.Layer());

    RigidBody* body = NearestEnabled<RigidBody>(&owner);
    if (body && !IsCharacter()) {
        motion = &body->AsMotion();
        motion->Add(*this);
    }
    // The search starts at the parent, so a group on the collider's own object does not take it
    // in.
    if (ColliderGroup* group = NearestEnabled<ColliderGroup>(owner.Parent())) family = &group->AsCluster();

    // A body that is not dynamic leaves the solid hidden; a dynamic one brings it out into
    // `Space`, though `family` stays set.
    _isHidden = family && !(motion && motion->IsDynamic());
    _isHidden ? family->Add(*this) : Space::Get().Add(*this);
    // If the pose is unchanged, the coming `Place` returns early, so a change of ties alone has to
    // be noted here.
    NoteChange();
}

void Solid::Unbind() {
    standIn.reset();
    if (motion) motion->Remove(*this);
    // On the first `Enter` this removes a solid that `Space` does not hold yet, which does
    // nothing, as it is neither stale nor has a leaf.
    std::exchange(_isHidden, false) ? family->Remove(*this) : Space::Get().Remove(*this);
    motion = nullptr;
    family = nullptr;
}

void Solid::Reshape() {
    // An empty optional equals no scale, so the next `Place` rebuilds the shape even if the object
    // has not moved.
    _shapeScale.reset();
    NoteMove();
}

void Solid::Place() {
    const Object& owner = collider.Owner();
    const Placement now{owner.Position(), owner.Rotation()};
    const Vec3 scale = owner.Scale();
    if (now == _objectPlacement && scale == _shapeScale) return;

    if (scale != _shapeScale) BuildShape(scale);
    _objectPlacement = now;
    // Noted before and after the bounds are replaced, so that both the old place and the new one
    // count. A move from 0..1 to 5..6 on an axis leaves 0..6 in `changed`.
    NoteChange();
    if (shape) placement = {now.ToWorld(shape->Offset()), now.rotation};
    bounds = shape ? placement.ToWorld(shape->Extent()) : Bounds();
    NoteChange();
}

void Solid::BuildShape(Vec3 scale) {
    standIn.reset();
    if (motion) motion->Reshape();
    shape.reset();
    // Stored before anything can fail, so a faulty shape is tried and logged once for a scale and
    // not at each `Place`.
    _shapeScale = scale;

    // Scaling an object down to nothing is a way to hide it, and no fault.
    constexpr float Vanished = 1e-3f;
    // One thin axis is enough: a scale of (1, 0.0005, 1) leaves no shape. The absolute value lets
    // mirrored scales through.
    if (glm::any(glm::lessThan(glm::abs(scale), Vec3(Vanished)))) return;
    try {
        shape = collider.MakeShape(scale);
    } catch (const std::invalid_argument& fault) {
        Log::Error("{} has no shape: {}", collider.LogName(), fault.what());
    }
}

void Solid::NoteChange() {
    if (serial == 0 || family || bounds.IsEmpty()) return;

    // The simulation is told of the first change alone; until `changed` is emptied, later ones
    // just enlarge it. Empty bounds are turned away above, as they would leave it looking
    // unchanged.
    if (changed.IsEmpty()) Simulation::Get().NoteChange(*this);
    changed.Include(bounds);
}

Gap Solid::GapTo(const Capsule& probe) const {
    // The scale is already in the shape and the placement just turns and shifts, so widths and
    // distances hold in both spaces.
    const Gap gap = shape->GapTo(placement.ToLocal(probe));
    return {gap.width, placement.ToWorld(gap.point), placement.rotation * gap.normal};
}

std::optional<Impact> Solid::Cast(const Capsule& probe, Vec3 direction, float reach) const {
    const Vec3 heading = Math::Inverse(placement.rotation) * direction;
    const std::optional<Impact> impact = probe.IsPoint() ? shape->Raycast({placement.ToLocal(probe.a), heading}, reach)
                                                         : shape->Sweep(placement.ToLocal(probe), heading, reach);
    if (!impact) return std::nullopt;
    return Impact{impact->distance, placement.ToWorld(impact->point), placement.rotation * impact->normal};
}

bool Solid::Overlaps(const Solid& other) const {
    // Where one side is round or not convex, one solid stands in as a capsule or inner sphere. Of
    // two that are not convex, `other` is the one reduced.
    if (other.shape->AsCapsule() || !shape->IsConvex()) return GapTo(Rounded(other)).width < 0;
    // Swapping the two lands in the branch above, so the call goes no deeper than once.
    if (shape->AsCapsule() || !other.shape->IsConvex()) return other.Overlaps(*this);

    const auto convex = [](const Solid& solid) { return static_cast<btConvexShape*>(&solid.shape->ForBullet()); };
    btGjkEpaSolver2::sResults result;
    // Bullet measures the shapes without their margins and returns false when these cores meet.
    // With margins of 0.04 each, cores 0.05 apart still overlap, as 0.05 is below 0.08.
    return !btGjkEpaSolver2::Distance(convex(*this), ToBullet(placement), convex(other), ToBullet(other.placement),
                                      btVector3(1, 0, 0), result) ||
           result.distance < convex(*this)->getMargin() + convex(other)->getMargin();
}

void Cluster::Add(Solid& solid) {
    // A cluster is in `Space` just while it has members, so an empty group costs a query nothing.
    if (members.empty()) Space::Get().Add(*this);
    members.push_back(&solid);
    layers = layers | solid.layers;
    // For the sake of its tree's layers.
    NoteMove();
}

void Cluster::Remove(Solid& solid) {
    std::erase(members, &solid);
    layers = {};
    // Gathered afresh, since another member may still be on the layer of the one that left.
    for (const Solid* member : members) layers = layers | member->layers;
    members.empty() ? Space::Get().Remove(*this) : NoteMove();
}

void Cluster::Place() {
    const Vec3 center = _group.Owner().PointToWorld(_group._center), scale = glm::abs(_group.Owner().Scale());
    // The largest scale keeps the sphere round: a radius of 2 under a scale of (1, 3, 1) becomes
    // 6. The members' own poses are not read.
    sphere = {center, center, _group._radius * std::max({scale.x, scale.y, scale.z})};
    bounds = sphere.Extent();
}

void RebindCollidersWithin(Object& top) {
    // Inactive ones are included so that `Rebind` can make them leave; those that never entered
    // return at once.
    for (Collider* collider : top.FindAllInChildren<Collider>(Inactive::Include)) collider->AsSolid().Rebind();
}

}  // namespace Engine::Physics
