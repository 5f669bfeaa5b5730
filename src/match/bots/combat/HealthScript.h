#pragma once

#include "engine/scene/Component.h"
#include "player/controller/HitInfo.h"
#include "player/controller/IHealth.h"

struct DamageData;
namespace Engine {
class Animator;
class RigidBody;
}  // namespace Engine

namespace QMFramework {
class RagdollManager;
}

namespace Ostrel {

class BaseScript;
class GunScript;
class RotateToAimGunScript;
class SoundScript;
class TargetScript;

/// A bot's health, shield and spawn protection, and its death. Only a `DamageData` is tested for the team and credited;
/// a plain amount hurts whoever it reaches.
class HealthScript : public Engine::Component, public Trivex::IHealth {
public:
    static void Describe(Engine::Type<HealthScript>& type);

    /// Raised with the bot, and whether a head shot killed it.
    Engine::Event<Engine::Object&, bool> OnDeath;

    bool IsProtectEnable() const { return _protectTime > 0; }

    void Damage(float amount);
    void Damage(const QMFramework::HitInfo& hit);
    /// False when it was refused.
    bool Damage(const DamageData& record);
    /// Counts once a frame, however many of the bot's hit boxes a blast reaches.
    void SingleHitBoxDamage(float amount);

    int GetHealth() const override { return Engine::Math::ToInt(_health); }
    void SetHealth(int value) override { _health = static_cast<float>(value); }
    int GetMaxHealth() const override { return Engine::Math::ToInt(_maxHealth); }
    void SetMaxHealth(int value) override { _health = _maxHealth = static_cast<float>(value); }
    bool IsAlive() const override { return _health > 0; }
    void TakeDamage(int amount) override { Damage(static_cast<float>(amount)); }
    void TakeDamage(int amount, Engine::Object* /*attacker*/) override { TakeDamage(amount); }
    bool TakeDamage(const DamageData& record) override { return Damage(record); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Engine::Sequence Protect();
    bool CanBeHurt() const { return IsEnabled() && !IsProtectEnable(); }
    void Suffer(float amount);
    void ReduceHealthAndShields(float amount);
    void DeathCheck();
    void KillAI();

    float _health = 100;
    float _shields = 25;  ///< While it holds, the bot dares to fire from cover.
    bool _shieldsBlockDamage = false;
    float _timeBeforeShieldRegen = 5;  ///< Seconds after a hit.
    float _shieldRegenRate = 10;       ///< A second.
    bool _canStagger = false;
    float _staggerThreshhold = 1, _staggerOdds = 0.5f;
    float _timeBetweenNextStaggers = 1;  ///< Seconds.
    bool _useDeathAnimation = false;

    Engine::Ref<TargetScript> _myTargetScript;
    Engine::Ref<BaseScript> _myAIBaseScript;
    Engine::Ref<GunScript> _gunScript;
    Engine::Ref<RotateToAimGunScript> _rotateToAimGunScript;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<QMFramework::RagdollManager> _ragdollManager;
    std::vector<Engine::Ref<Engine::RigidBody>> _rigidbodies;
    std::vector<Engine::Ref<Engine::Collider>> _collidersToEnable;

    Engine::Ref<SoundScript> _soundScript;
    float _maxHealth = 0, _maxShields = 0;
    float _currentTimeBeforeShieldRegen = 0, _timeTillNextStagger = 1;
    int _protectTime = 0;  ///< Whole seconds left.
    bool _beenHitYetThisFrame = false;
    bool _headShot = false;
};

}  // namespace Ostrel
