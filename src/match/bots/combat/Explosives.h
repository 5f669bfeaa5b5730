#pragma once

#include "engine/scene/Component.h"

namespace Ostrel {

/// A bot's grenade. It flies an arc of 45 degrees onto its target, and warns those in cover where it lands.
class GrenadeScript : public Engine::Component {
public:
    static void Describe(Engine::Type<GrenadeScript>& type);

    /// Throws it, in its next frame.
    void SetTarget(Engine::Vec3 position) { _target = position; }
    void DropGrenade();
    /// Metres around it that its explosion reaches; 0 without one.
    float BlastRadius() const;

private:
    void OnFrame() override;
    void OnCollisionEnter(const Engine::Collision&) override { Warn(); }
    void OnCollisionStay(const Engine::Collision&) override { Warn(); }

    void Launch(Engine::Vec3 target);
    void Warn();
    void Detonate();

    float _timeTilExplode = 3, _timeUntilWarningCanBeGiven = 1;  ///< Seconds.
    Engine::Ref<Engine::Object> _explosion;
    float _warningRadius = 7, _runAwayBuffer = 3;  ///< Metres.
    Engine::LayerMask _layerMask;

    std::optional<Engine::Vec3> _target;
    bool _canBeWarnedYet = false, _warned = false;
};

/// Hurts and throws what it can see around it, as it is created.
class ExplosionScript : public Engine::Component {
public:
    static void Describe(Engine::Type<ExplosionScript>& type);

    float Radius() const { return _explosionRadius; }

private:
    void OnCreate() override;
    Engine::Sequence Explode();

    std::string _damageMethodName = "Damage";
    bool _shouldDoSingleHitboxDamage = false;  ///< Without it, a bot takes the damage once for each of its hit boxes.
    float _damage = 200;
    bool _scaleDamageByDistance = true;
    float _explosionRadius = 5;  ///< Metres.
    float _explosionPower = 10, _upwardsPower = 10;
    Engine::LayerMask _layerMask;  ///< What shields from it.
    float _explosionTime = 5;      ///< Seconds until its object goes.
};

class ExplosiveBarrelScript : public Engine::Component {
public:
    static void Describe(Engine::Type<ExplosiveBarrelScript>& type);

    void Damage(float amount);
    void SingleHitBoxDamage(float amount) { Damage(amount); }

private:
    float _health = 50;
    Engine::Ref<Engine::Object> _explosion;
    bool _exploded = false;
};

}  // namespace Ostrel
