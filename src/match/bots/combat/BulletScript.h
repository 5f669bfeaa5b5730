#pragma once

#include "engine/physics/Physics.h"

struct DamageData;
struct MultiPlayer;
namespace Engine {
class ParticleSystem;
class Trail;
}  // namespace Engine

namespace Trivex {
class DecalProperties;
class WeaponID;
}  // namespace Trivex

/// What all projectiles of one gun have in common.
struct BulletData {
    std::string WeaponName;
    float Damage = 0;
    Engine::Vec3 Position;  ///< Of the gun, at its first shot.
    Engine::Ref<Trivex::WeaponID> WeaponId;
    std::shared_ptr<MultiPlayer> ShooterActor;
};

namespace Ostrel {

/// A bot's pooled projectile. It moves by one ray a frame, so it passes through nothing however fast it is.
class BulletScript : public Engine::Component {
public:
    static void Describe(Engine::Type<BulletScript>& type);

    /// Sends it on its way; its first step is taken at once.
    void Setup(std::shared_ptr<const BulletData> bulletData);
    /// Before `Setup`: it steers at this target and bursts near it.
    void SetAsHoming(Engine::Object* target) { _target = target; }
    void SetDistToDetonate(float distance) { _minDistToDetonate = distance; }
    std::optional<DamageData> BuildBaseDamageData() const;

    Engine::Ref<Engine::Object> MasterOfBullet;  ///< The gun that fired it.

private:
    void OnFrame() override;
    void OnSpawned() override;
    void OnDespawned() override;

    void Step();
    void Home();
    Engine::Sequence Expire();
    Engine::Sequence Strike(Engine::Physics::Hit hit);
    bool DealDamage(const Engine::Physics::Hit& hit) const;
    void Mark(const Engine::Physics::Hit& hit) const;

    float _speed = 1000;  ///< Metres a second.
    Engine::LayerMask _layerMask;
    float _maxLifeTime = 3;    ///< Seconds.
    float _bulletForce = 100;  ///< The impulse on what it hits.
    Engine::Ref<Trivex::DecalProperties> _decalProperties;
    Engine::Ref<Engine::Object> _hitEffect;  ///< The burst of a homing one.
    float _homingTrackingSpeed = 3;
    float _minDistToDetonate = 0.5f;  ///< Metres.
    Engine::Ref<Engine::Trail> _trailRender;
    Engine::Ref<Engine::ParticleSystem> _particleSystem;

    std::shared_ptr<const BulletData> _bulletData;
    Engine::Ref<Engine::Object> _target;
    bool _hitted = false;
};

}  // namespace Ostrel
