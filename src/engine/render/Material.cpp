/*
 * Registers materials as a content type kept under "materials" and ties each name in content to
 * the field it fills; a field not listed here stays out of reach.
 */
#include "engine/render/Material.h"

namespace Engine {

REGISTER_TYPE(Material);

void Material::Describe(Type<Material>& type) {
    type.StoredIn("materials")
        .Field("color", &Material::color)
        .Field("texture", &Material::texture)
        .Field("tile", &Material::tile)
        .Field("lit", &Material::lit)
        .Field("shine", &Material::shine)
        .Field("blend", &Material::blend)
        .Field("doubleSided", &Material::doubleSided)
        .Field("fog", &Material::fog)
        .Field("alwaysOnTop", &Material::alwaysOnTop);
}

}  // namespace Engine
