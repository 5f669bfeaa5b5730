/*
 * Ties the enabled state of a group to the binding of the colliders under its object, which are
 * bound anew when it goes on or off, and passes each move of that object on to its cluster.
 */
#include "engine/physics/ColliderGroup.h"

#include "engine/physics/detail/HookOrder.h"
#include "engine/physics/detail/Solid.h"

namespace Engine {

REGISTER_TYPE(ColliderGroup);

void ColliderGroup::Describe(Type<ColliderGroup>& type) {
    type.Order(Physics::HookOrder::Body)
        .Field("center", &ColliderGroup::_center)
        .Field("radius", &ColliderGroup::_radius);
}

ColliderGroup::ColliderGroup() : _cluster(std::make_unique<Physics::Cluster>(*this)) {}

ColliderGroup::~ColliderGroup() = default;

void ColliderGroup::OnEnable() {
    WatchMoves();
    Physics::RebindCollidersWithin(Owner());
}

void ColliderGroup::OnDisable() {
    Physics::RebindCollidersWithin(Owner());
}

void ColliderGroup::OnMoved() {
    _cluster->NoteMove();
}

}  // namespace Engine
