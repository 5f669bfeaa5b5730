/*
 * Finds the marks and sounds of an impact by comparing the struck surface with the entries of an
 * asset. Both lookups, for a ray hit and for a collision, pass a collider and a point to EntryFor,
 * and the caller then draws a random decal or sound from the entry it gets.
 */
#include "player/weapons/DecalProperties.h"

#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "player/controller/SurfaceHelper.h"

using namespace Engine;

namespace Trivex {
namespace {

const DecalProperty& EntryFor(const DecalProperties* decals, const Collider* surface, Vec3 point) {
    if (!decals) return DecalProperty::Empty;

    const Texture* texture = SurfaceHelper::GetSurfaceTexture(surface, point);
    const PhysicMaterial* material = SurfaceHelper::GetSurfaceMaterial(surface, point);
    // The order of the entries decides: an earlier one that fits by material beats a later one
    // that fits by texture.
    for (const DecalProperty& entry : decals->GetProperties()) {
        // Without the null checks, a surface with no texture would match an entry that has none
        // set.
        if (texture && entry.GetTexture() == texture) return entry;
        if (material && entry.GetPhysicMaterial() == material) return entry;
    }
    return DecalProperty::Empty;
}

}  // namespace

REGISTER_TYPE(DecalProperties);

const DecalProperty DecalProperty::Empty{};

void DecalProperty::Describe(Type<DecalProperty>& type) {
    type.Field("physicMaterial", &DecalProperty::_physicMaterial)
        .Field("texture", &DecalProperty::_texture)
        .Field("decals", &DecalProperty::_decals)
        .Field("sounds", &DecalProperty::_sounds);
}

// Decals and sounds take no part, so two entries for the same surface are equal.
bool DecalProperty::operator==(const DecalProperty& other) const {
    return _physicMaterial == other._physicMaterial && _texture == other._texture;
}

Object* DecalProperty::GetRandomDecal() const {
    return Random::Pick(_decals);
}

AudioClip* DecalProperty::GetRandomSound() const {
    return Random::Pick(_sounds);
}

const DecalProperty& DecalHelper::GetDecalPropertyBySurface(const DecalProperties* decals, const Physics::Hit& hit) {
    return EntryFor(decals, hit.collider, hit.point);
}

const DecalProperty& DecalHelper::GetDecalPropertyBySurface(const DecalProperties* decals, const Collision& contact) {
    return EntryFor(decals, &contact.other, contact.point);
}

}  // namespace Trivex
