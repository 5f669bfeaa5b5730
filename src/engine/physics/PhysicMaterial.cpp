/*
 * Registers the surface material and names its two fields, friction and bounciness.
 */
#include "engine/physics/PhysicMaterial.h"

namespace Engine {

REGISTER_TYPE(PhysicMaterial);

void PhysicMaterial::Describe(Type<PhysicMaterial>& type) {
    type.Field("friction", &PhysicMaterial::friction).Field("bounciness", &PhysicMaterial::bounciness);
}

}  // namespace Engine
