/*
 * Holds the settings and firing state of a bot's gun. `AIController` switches the fire on and off,
 * the coroutine behind `shooting` paces it, and `AIReloadSystem` supplies the rounds.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "match/kit/AIReloadSystem.h"
#include "player/weapons/IWeaponAttack.h"
#include "player/weapons/RayBullet.h"

namespace Trivex {

/// A kit bot's gun: while it has a target it fires a ray at it every `delay` seconds.
class AIAttackSystem : public Engine::Component, public IWeaponAttack {
public:
    static void Describe(Engine::Type<AIAttackSystem>& type);

    // True from `StartShooting` to `StopShooting`, even while an empty magazine holds the shots
    // back.
    bool IsAttacking() const override { return isAttacking; }
    void StartShooting(Engine::Object* target);
    void StopShooting();

    Engine::Object* GetFirePoint() const { return firePoint; }
    void SetFirePoint(Engine::Object* value) { firePoint = value; }
    RayBullet* GetBullet() const { return bullet; }
    void SetBullet(RayBullet* value) { bullet = value; }
    float GetSpreadValue() const { return spreadValue; }
    void SetSpreadValue(float value) { spreadValue = value; }
    float GetRange() const { return range; }
    void SetRange(float value) { range = value; }
    float GetDelay() const { return delay; }
    void SetDelay(float value) { delay = value; }
    float GetImpulse() const { return impulse; }
    void SetImpulse(float value) { impulse = value; }
    /// Null beyond the list.
    Engine::AudioClip* GetFireSound(int index) const;
    // Swaps a clip already in the list and ignores an index outside it; this call does not make
    // the list longer.
    void SetFireSound(int index, Engine::AudioClip* clip);
    void SetFireSoundsRange(std::vector<Engine::Ref<Engine::AudioClip>> clips) { fireSounds = std::move(clips); }
    Engine::ParticleSystem* GetMuzzleFlash() const { return muzzleFlash; }
    void SetMuzzleFlash(Engine::ParticleSystem* value) { muzzleFlash = value; }
    Engine::ParticleSystem* GetCartridgeEjection() const { return cartridgeEjection; }
    void SetCartridgeEjection(Engine::ParticleSystem* value) { cartridgeEjection = value; }
    AIReloadSystem* GetReloadSystem() const { return reloadSystem; }
    void SetReloadSystem(AIReloadSystem* value) { reloadSystem = value; }
    Engine::AudioSource* GetAudioSource() const { return audioSource; }

    /// One shot at the target, if it has one.
    void DoShoot();

private:
    void OnCreate() override { audioSource = Find<Engine::AudioSource>(); }
    Engine::Sequence ShootingProcess();

    Engine::Ref<Engine::Object> firePoint;
    Engine::Ref<RayBullet> bullet;
    float spreadValue = 2.5f;  ///< Degrees.
    // Length of the ray. The default reaches far past the 10 at which `AIController` by default
    // stops shooting and closes in.
    float range = 100;
    float delay = 0.1f;  ///< Seconds between shots.
    float impulse = 50;
    std::vector<Engine::Ref<Engine::AudioClip>> fireSounds;
    Engine::Ref<Engine::ParticleSystem> muzzleFlash, cartridgeEjection;
    // Without one the timed fire takes no shots, although a direct `DoShoot` does not need it.
    Engine::Ref<AIReloadSystem> reloadSystem;
    Engine::Ref<Engine::AudioSource> audioSource;
    // Its running state is what keeps `StartShooting` from starting a second loop beside the
    // first.
    Engine::SequenceHandle shooting;
    // `StopShooting` does not clear it, so a direct `DoShoot` afterwards still aims at the last
    // target.
    Engine::Ref<Engine::Object> targetCache;
    bool isAttacking = false;
};

}  // namespace Trivex
