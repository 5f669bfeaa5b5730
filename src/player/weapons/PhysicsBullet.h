/*
 * Declares a projectile that is both a scene component, driven by engine events, and an IBullet,
 * whose figures a firearm can read. OnEnable and OnCollisionEnter begin two sequences, one for a
 * flight that strikes nothing and one for a flight that is spent; both finish by giving the object
 * back to the pool. The timer handle and the strike flag tie them together, so that a flight
 * strikes once.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "player/controller/ShakeProperties.h"
#include "player/weapons/DecalProperties.h"
#include "player/weapons/IBullet.h"

namespace Engine {
class ParticleSystem;
}

namespace Trivex {

/// A pooled projectile: a bullet that hurts what it strikes, or a rocket that bursts there.
class PhysicsBullet : public Engine::Component, public IBullet {
public:
    enum class BulletType { Standard, Rocket };

    static void Describe(Engine::Type<PhysicsBullet>& type);

    /// Everything within the radius takes the full damage.
    void Explosion();
    // Skips a target that has no IHealth, which lets Explosion pass it the owner of whatever
    // collider the sphere finds.
    void ApplyDamage(Engine::Object& target) const;

    void OnCollisionEnter(const Engine::Collision& contact) override;
    void OnDespawned() override;

    const std::string& GetModel() const override { return _model; }
    void SetModel(std::string value) { _model = std::move(value); }
    int GetDamage() const override { return _damage; }
    void SetDamage(int value) { _damage = value; }
    float GetVariance() const override { return _variance; }
    void SetVariance(float value) { _variance = value; }
    int GetNumberBullet() const override { return _numberBullet; }
    void SetNumberBullet(int value) { _numberBullet = value; }
    DecalProperties* GetDecalProperties() const override { return _decalProperties; }
    void SetDecalProperties(DecalProperties* value) { _decalProperties = value; }
    Engine::Object* GetBullet() const { return _bullet; }
    void SetBullet(Engine::Object* value) { _bullet = value; }
    float GetLifetime() const { return _delay; }
    // Read when the projectile is enabled, so a new value takes effect from the next flight.
    void SetLifetime(float value) { _delay = value; }
    BulletType GetBulletType() const { return _bulletType; }
    void SetBulletType(BulletType value) { _bulletType = value; }
    Engine::Ref<Engine::ParticleSystem> GetExplosionEffect() const { return _explosionEffect; }
    void SetExplosionEffect(Engine::Ref<Engine::ParticleSystem> value) { _explosionEffect = value; }
    float GetExplosionRadius() const { return _explosionRadius; }
    void SetExplosionRadius(float value) { _explosionRadius = value; }
    float GetExplosionPower() const { return _explosionPower; }
    void SetExplosionPower(float value) { _explosionPower = value; }
    Engine::AudioClip* GetExplosionSound() const { return _explosionSound; }
    void SetExplosionSound(Engine::AudioClip* value) { _explosionSound = value; }
    Engine::AudioSource* GetAudioSource() const { return _audioSource; }
    void SetAudioSource(Engine::AudioSource* value) { _audioSource = value; }

private:
    void OnCreate() override;
    void OnEnable() override;

    /// Returns the seconds that its sound lasts.
    float LeaveMark(const Engine::Collision& contact);
    // Ends a flight that has struck nothing; it is stopped as soon as a strike counts.
    Engine::Sequence StartDelay(float delay);
    // Hides the projectile, waits this many seconds for its effects, then despawns it.
    Engine::Sequence DisableTimeout(float delay);

    BulletType _bulletType = BulletType::Standard;
    Engine::Ref<Engine::Object> _bullet;  ///< What shows of it until it strikes.
    std::string _model;
    int _damage = 0;
    float _delay = 0;  ///< Seconds that it flies at most.
    int _numberBullet = 1;
    float _variance = 0;
    Engine::Ref<Engine::ParticleSystem> _explosionEffect;
    Engine::Ref<Engine::AudioClip> _explosionSound;
    float _explosionRadius = 0;  ///< Metres.
    float _explosionPower = 0;   ///< The impulse at the centre.
    ShakeProperties _explosionShake;
    // The blast looks for colliders on these layers alone.
    Engine::LayerMask _explosionLayer;
    Engine::Ref<DecalProperties> _decalProperties;
    // Tags of objects that it may touch without striking; the flight and its timer go on.
    std::vector<std::string> _ignoreTags;

    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::RigidBody> _rigidbody;
    // Kept so that a strike or a new flight can stop the lifetime timer.
    Engine::SequenceHandle _startDelay;
    // True from the strike that counts until the pool has taken the projectile back.
    bool _explosioned = false;
};

}  // namespace Trivex
