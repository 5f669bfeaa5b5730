/*
 * Finds the clip for a step or a climb by searching a table of surfaces in order. Footsteps first
 * cast a ray down to learn the surface, while climbing is given its material. Both return null
 * when no entry fits.
 */
#include "player/controller/FootstepProperties.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "player/controller/SurfaceHelper.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(FootstepProperties);
REGISTER_TYPE(ClimbstepProperties);

void FootstepProperty::Describe(Type<FootstepProperty>& type) {
    type.Field("physicMaterial", &FootstepProperty::physicMaterial)
        .Field("texture", &FootstepProperty::texture)
        .Field("stepSounds", &FootstepProperty::stepSounds)
        .Field("jumpSounds", &FootstepProperty::jumpSounds)
        .Field("landSounds", &FootstepProperty::landSounds);
}

AudioClip* FootstepProperties::SoundBelow(Vec3 position, Clips FootstepProperty::*kind) const {
    const std::optional<Physics::Hit> ground = Physics::Raycast({position, Axis::Down});
    const Asset* surface = ground ? SurfaceHelper::GetSurfaceAuto(ground->collider, position) : nullptr;
    // An entry may leave its material or its texture null, and would then match a null surface.
    if (!surface) return nullptr;

    for (const FootstepProperty& entry : GetProperties()) {
        const bool matches = entry.physicMaterial == surface || entry.texture == surface;
        // An entry without clips of this kind is passed over, so a later entry for the same
        // surface can still supply one.
        if (matches && !(entry.*kind).empty()) return Random::Pick(entry.*kind);
    }
    return nullptr;
}

void ClimbstepProperty::Describe(Type<ClimbstepProperty>& type) {
    type.Field("physicMaterial", &ClimbstepProperty::physicMaterial).Field("sounds", &ClimbstepProperty::sounds);
}

AudioClip* ClimbstepProperties::SoundOf(const PhysicMaterial* material) const {
    for (const ClimbstepProperty& entry : GetProperties()) {
        // The first match decides, whatever its list holds; later entries for the same material
        // are not tried.
        if (entry.physicMaterial == material) return Random::Pick(entry.sounds);
    }
    return nullptr;
}

}  // namespace Trivex
