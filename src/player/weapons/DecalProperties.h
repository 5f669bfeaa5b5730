#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/physics/Physics.h"
#include "player/controller/IProperties.h"

namespace Engine {
class Texture;
}

namespace Trivex {

/// The marks and sounds of an impact on one kind of surface: a physic material, or a terrain's texture.
class DecalProperty {
public:
    using Decals = std::vector<Engine::Ref<Engine::Object>>;
    using Sounds = std::vector<Engine::Ref<Engine::AudioClip>>;

    static void Describe(Engine::Type<DecalProperty>& type);
    static const DecalProperty Empty;

    bool operator==(const DecalProperty& other) const;

    // Null when there are none.
    Engine::Object* GetRandomDecal() const;
    Engine::AudioClip* GetRandomSound() const;

    Engine::Object* GetDecal(int index) const { return _decals.at(index); }
    void SetDecal(int index, Engine::Object* decal) { _decals.at(index) = decal; }
    int GetDecalsCount() const { return static_cast<int>(_decals.size()); }
    const Decals& GetDecals() const { return _decals; }
    void SetDecalsRange(Decals decals) { _decals = std::move(decals); }
    Engine::AudioClip* GetSound(int index) const { return _sounds.at(index); }
    void SetSound(int index, Engine::AudioClip* sound) { _sounds.at(index) = sound; }
    int GetSoundsCount() const { return static_cast<int>(_sounds.size()); }
    const Sounds& GetSounds() const { return _sounds; }
    void SetSoundsRange(Sounds sounds) { _sounds = std::move(sounds); }
    Engine::PhysicMaterial* GetPhysicMaterial() const { return _physicMaterial; }
    void SetPhysicMaterial(Engine::PhysicMaterial* value) { _physicMaterial = value; }
    Engine::Ref<Engine::Texture> GetTexture() const { return _texture; }
    void SetTexture(Engine::Ref<Engine::Texture> value) { _texture = value; }

private:
    Engine::Ref<Engine::PhysicMaterial> _physicMaterial;
    Engine::Ref<Engine::Texture> _texture;
    Decals _decals;
    Sounds _sounds;
};

class DecalProperties : public PropertiesAsset<DecalProperty> {};

/// The first entry for the surface that was struck. With no such entry, or no asset, it is `DecalProperty::Empty`.
namespace DecalHelper {

const DecalProperty& GetDecalPropertyBySurface(const DecalProperties* decals, const Engine::Physics::Hit& hit);
const DecalProperty& GetDecalPropertyBySurface(const DecalProperties* decals, const Engine::Collision& contact);

}  // namespace DecalHelper
}  // namespace Trivex
