/*
 * Ties a collider component to the `Physics::Solid` that it owns, and passes on whatever changes
 * it. Enabling and disabling enter and withdraw the solid, while a new trigger state, material,
 * layer or parent rebinds it. A move is merely noted, so `Place` must run before the solid's
 * bounds are read.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/HookOrder.h"
#include "engine/physics/detail/Solid.h"

namespace Engine {

void Collider::Describe(Type<Collider>& type) {
    type.Order(Physics::HookOrder::Collider)
        .Field("isTrigger", &Collider::_isTrigger)
        .Field("material", &Collider::_material);
}

Collider::Collider() : _solid(std::make_unique<Physics::Solid>(*this)) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger) _solid->Rebind();
}

void Collider::SetMaterial(PhysicMaterial* material) {
    _material = material;
    _solid->Rebind();
}

RigidBody* Collider::Body() const {
    return FindInParents<RigidBody>();
}

Bounds Collider::WorldBounds() const {
    _solid->Place();
    return _solid->bounds;
}

void Collider::Reshape() {
    _solid->Reshape();
}

void Collider::OnCreate() {
    WatchMoves();
    // Ahead of the enable hooks, so that the game's creation hooks can already cast.
    if (IsEnabled()) _solid->Enter();
}

void Collider::OnEnable() {
    // A collider that was enabled at creation has already entered in `OnCreate`, so `Enter` must
    // bear a second call.
    _solid->Enter();
}

void Collider::OnDisable() {
    _solid->Leave();
}

void Collider::OnDestroy() {
    _solid->Leave();
}

void Collider::OnMoved() {
    _solid->NoteMove();
}

void Collider::OnParentChanged() {
    _solid->Rebind();
}

void Collider::OnLayerChanged() {
    _solid->Rebind();
}

}  // namespace Engine
