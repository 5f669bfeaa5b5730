#pragma once

#include "engine/audio/AudioSource.h"
#include "player/pool/PoolDestroyer.h"
#include "player/weapons/DecalProperties.h"
#include "player/weapons/ExplosionProperties.h"

namespace Engine {
class ParticleSystem;
}

namespace Trivex {

class IGrenade {
public:
    virtual ~IGrenade() = default;

    virtual void Explosion() = 0;
};

/// A charge whose fuse burns from the moment it is enabled. Its blast weakens by bands, and spares the player.
class Grenade : public Engine::Component, public IGrenade, public IPoolDestroyer {
public:
    static void Describe(Engine::Type<Grenade>& type);

    void Explosion() override;
    /// Burns a fuse, explodes, and destroys the grenade once that has been seen and heard.
    Engine::Sequence StartDelay(float delay) override;
    /// The first band that holds this distance, or the empty one.
    const ExplosionProperty& GetProjectileExplosion(float distance) const;

    Engine::Object* GetGrenadeObject() const { return _grenadeObject; }
    void SetGrenadeObject(Engine::Object* value) { _grenadeObject = value; }
    float GetRadius() const { return _radius; }
    void SetRadius(float value) { _radius = value; }
    Engine::Ref<Engine::ParticleSystem> GetExplosionEffect() const { return _explosionEffect; }
    void SetExplosionEffect(Engine::Ref<Engine::ParticleSystem> value) { _explosionEffect = value; }
    Engine::AudioClip* GetExplosionSound() const { return _explosionSound; }
    void SetExplosionSound(Engine::AudioClip* value) { _explosionSound = value; }
    ExplosionProperties* GetExplosionProperties() const { return _explosionProperties; }
    void SetExplosionProperties(ExplosionProperties* value) { _explosionProperties = value; }
    DecalProperties* GetDecalProperties() const { return _decalProperties; }
    void SetDecalProperties(DecalProperties* value) { _decalProperties = value; }
    float GetDelay() const { return _delay; }
    void SetDelay(float value) { _delay = value; }
    Engine::AudioSource* GetAudioSource() const { return _audioSource; }

private:
    void OnCreate() override { _audioSource = Find<Engine::AudioSource>(); }
    void OnEnable() override { Start(StartDelay(_delay)); }

    void MarkGround();
    float LingerTime() const;

    Engine::Ref<Engine::Object> _grenadeObject;  ///< What shows of it until it explodes.
    float _radius = 1.25f;                       ///< Metres.
    Engine::Ref<Engine::ParticleSystem> _explosionEffect;
    Engine::Ref<Engine::AudioClip> _explosionSound;
    Engine::LayerMask _explosionLayer;
    Engine::Ref<ExplosionProperties> _explosionProperties;
    Engine::Ref<DecalProperties> _decalProperties;
    float _delay = 5;  ///< Seconds of fuse.

    Engine::Ref<Engine::AudioSource> _audioSource;
};

}  // namespace Trivex
