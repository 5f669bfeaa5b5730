/*
 * Registers the component and binds its one field to a content name.
 */
#include "player/controller/MaterialType.h"

namespace Trivex {

REGISTER_TYPE(MaterialType);

void MaterialType::Describe(Engine::Type<MaterialType>& type) {
    type.Field("TypeOfMaterial", &MaterialType::TypeOfMaterial);
}

}  // namespace Trivex
