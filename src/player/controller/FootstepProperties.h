#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Texture.h"
#include "player/controller/IProperties.h"

// What feet sound like on each surface.
namespace Trivex {

using Clips = std::vector<Engine::Ref<Engine::AudioClip>>;

/// The sounds of one surface: a physic material, or a terrain's texture.
struct FootstepProperty {
    static void Describe(Engine::Type<FootstepProperty>& type);
    static FootstepProperty Empty() { return {}; }

    bool operator==(const FootstepProperty& other) const {
        return physicMaterial == other.physicMaterial && texture == other.texture;
    }

    Engine::Ref<Engine::PhysicMaterial> physicMaterial;
    Engine::Ref<Engine::Texture> texture;
    Clips stepSounds, jumpSounds, landSounds;
};

class FootstepProperties : public PropertiesAsset<FootstepProperty> {
public:
    /// A random clip of one kind for the ground below a point, however far down it is. May be null.
    Engine::AudioClip* SoundBelow(Engine::Vec3 position, Clips FootstepProperty::*kind) const;
};

/// The sounds of one kind of ladder.
struct ClimbstepProperty {
    static void Describe(Engine::Type<ClimbstepProperty>& type);
    static ClimbstepProperty Empty() { return {}; }

    bool operator==(const ClimbstepProperty& other) const { return physicMaterial == other.physicMaterial; }

    Engine::Ref<Engine::PhysicMaterial> physicMaterial;
    Clips sounds;
};

class ClimbstepProperties : public PropertiesAsset<ClimbstepProperty> {
public:
    /// A random clip of the material's first entry. May be null.
    Engine::AudioClip* SoundOf(const Engine::PhysicMaterial* material) const;
};

}  // namespace Trivex
