#pragma once

#include <limits>

#include "engine/audio/AudioSource.h"
#include "player/weapons/IWeaponAttack.h"

class Weapon;

namespace Engine {
class ParticleSystem;
namespace Physics {
struct Hit;
}
}  // namespace Engine

namespace QMFramework {
struct HitInfo;
}

namespace Trivex {

class Crosshair;
class FPCameraZoom;
class FPController;
class IWeaponAnimator;
class IWeaponReloading;
class PhysicsBullet;
class RayBullet;
class SpreadProperties;

/// Turns the button "Fire", or auto-fire, into a firearm's shots, and switches away from one that has run dry.
///
/// WeaponShootingSystem.cpp decides when to shoot, and WeaponShot.cpp has what one shot does.
class WeaponShootingSystem : public Engine::Component, public IWeaponAttack {
public:
    enum class Mode {
        Single,  ///< A shot for each press.
        Queue,   ///< A burst for each press.
        Free,    ///< Shots for as long as the button is held.
        Snipe,   ///< Zooms while the button is held, and shoots when it is let go.
    };
    enum class BulletType { RayBullet, PhysicsBullet };

    class SoundProperties {
    public:
        using Clips = std::vector<Engine::Ref<Engine::AudioClip>>;

        static void Describe(Engine::Type<SoundProperties>& type);

        // Null when there are none.
        Engine::AudioClip* GetRandomFireSound() const;
        Engine::AudioClip* GetRandomEmptySound() const;

        const Clips& GetFireSounds() const { return _fireSounds; }
        void SetFireSounds(Clips value) { _fireSounds = std::move(value); }
        Engine::AudioClip* GetFireSound(int index) const { return _fireSounds.at(index); }
        void SetFireSound(int index, Engine::AudioClip* clip) { _fireSounds.at(index) = clip; }
        int GetFireSoundsCount() const { return static_cast<int>(_fireSounds.size()); }
        const Clips& GetEmptySounds() const { return _emptySounds; }
        void SetEmptySounds(Clips value) { _emptySounds = std::move(value); }
        Engine::AudioClip* GetEmptySound(int index) const { return _emptySounds.at(index); }
        void SetEmptySound(int index, Engine::AudioClip* clip) { _emptySounds.at(index) = clip; }
        int GetEmptySoundsCount() const { return static_cast<int>(_emptySounds.size()); }

    private:
        Clips _fireSounds, _emptySounds;
    };

    struct FireEffectProperties {
        static void Describe(Engine::Type<FireEffectProperties>& type);

        Engine::Ref<Engine::ParticleSystem> muzzleFlash;
        Engine::Ref<Engine::ParticleSystem> cartridgeEjection;  ///< Not used by firing.
        Engine::Ref<Engine::Object> shellSpot, shellPrefab;
        float shellEjectVelocity = 0;  ///< Newtons, for one fixed step.
        float shellEjectDelay = 0;     ///< Not used by firing.
        float shellEjectSpin = 0;
        Engine::Vec3 shellScale{1};
    };

    static void Describe(Engine::Type<WeaponShootingSystem>& type);

    Engine::Event<> Shoted;  ///< Raised after each shot.
    bool Switching = false;  ///< The inventory sets it while the weapon is put away or drawn.

    bool CanShoot() const { return _canShoot && !Switching; }
    /// A mission lets it shoot only while it is being played.
    void OnGameStateChanged(bool playing) { _canShoot = playing; }
    /// Leaves the scope of a `Snipe` weapon.
    void StopZoom();

    /// One shot, whatever the button and the magazine say. A failure is logged and skips the rest of it.
    void DoShoot();
    /// Delivers a ray's hit. Returns whether it is to leave a mark and push.
    bool SendDamage(const QMFramework::HitInfo& hit);
    /// Plain damage, for which nobody earns a kill.
    void SendDamage(Engine::Object& target, int amount);

    // These play even while sound effects are switched off.
    void PlayFireSound() { _audioSource->PlayOneShot(_soundProperties.GetRandomFireSound()); }
    void PlayEmptySound() { _audioSource->PlayOneShot(_soundProperties.GetRandomEmptySound()); }

    /// Only what its setter was given.
    bool IsAttacking() const override { return _isShooting; }
    void IsAttacking(bool value) { _isShooting = value; }
    Mode GetMode() const { return _fireMode; }
    void SetMode(Mode value) { _fireMode = value; }
    BulletType GetBulletType() const { return _bulletType; }
    void SetBulletType(BulletType value) { _bulletType = value; }
    Engine::Object* GetFirePoint() const { return _firePoint; }
    void SetFirePoint(Engine::Object* value) { _firePoint = value; }
    Engine::Object* GetMuzzle() const { return _muzzle; }
    void SetMuzzle(Engine::Object* value) { _muzzle = value; }
    Engine::Object* GetBullet() const { return _bullet; }
    void SetBullet(Engine::Object* value) { _bullet = value; }
    Engine::Ref<RayBullet> GetRayBullet() const { return _rayBullet; }
    void SetRayBullet(Engine::Ref<RayBullet> value) { _rayBullet = value; }
    Engine::Ref<PhysicsBullet> GetPhysicsBullet() const { return _physicsBullet; }
    void SetPhysicsBullet(Engine::Ref<PhysicsBullet> value) { _physicsBullet = value; }
    float GetDelay() const { return _delay; }
    void SetDelay(float value) { _delay = value; }
    int GetFixedQueueCount() const { return _queueCount; }
    void SetFixedQueueCount(int value) { _queueCount = value; }
    float GetFireImpulse() const { return _fireImpulse; }
    void SetFireImpulse(float value) { _fireImpulse = value; }
    float GetFireRange() const { return _fireRange; }
    void SetFireRange(float value) { _fireRange = value; }
    const FireEffectProperties& GetFireEffects() const { return _fireEffects; }
    void SetFireEffects(FireEffectProperties value) { _fireEffects = std::move(value); }
    const SoundProperties& GetSoundProperties() const { return _soundProperties; }
    void SetSoundProperties(SoundProperties value) { _soundProperties = std::move(value); }
    Engine::Ref<SpreadProperties> GetSpreadProperties() const { return _spreadProperties; }
    void SetSpreadProperties(Engine::Ref<SpreadProperties> value) { _spreadProperties = value; }
    Engine::Ref<FPController> GetPlayerController() const { return _player; }
    void SetPlayerController(Engine::Ref<FPController> value) { _player = value; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    bool IsInHand() const;
    bool AutoFireIsReady() const;
    void ShowAutomaticFire();

    Engine::Sequence ShootingProcessing();
    /// What the button asks for in this frame: an empty sequence if that takes no time.
    Engine::Sequence AnswerTrigger();
    Engine::Sequence AnswerSnipeTrigger();
    Engine::Sequence FireAutomatically();
    Engine::Sequence FireBurst(int shots);
    Engine::Sequence FireFromScope();
    Engine::Sequence ClickEmpty();
    /// Fires one shot and sets when the next may follow.
    void Shoot();
    /// At least one frame, and until the next shot is due.
    Engine::Sequence AwaitNextShot() const;
    /// Shows the animator an attack state for this one frame.
    Engine::Sequence PulseAttack(int state);
    void CheckAmmo();

    void RayBulletShootingProcess();
    void PhysicsBulletShootingProcess();
    void Strike(const Engine::Physics::Hit& hit);
    void LaunchTracer(const std::optional<Engine::Physics::Hit>& hit);
    void EjectShell();

    Mode _fireMode = Mode::Single;
    BulletType _bulletType = BulletType::RayBullet;
    Engine::Ref<Engine::Object> _firePoint;  ///< Where rays start: the eye.
    Engine::Ref<Engine::Object> _muzzle;     ///< Where tracers and projectiles start.
    Engine::Ref<PhysicsBullet> _physicsBullet;
    Engine::Ref<RayBullet> _rayBullet;
    Engine::Ref<Engine::Object> _bullet;  ///< The tracer's template.
    int _queueCount = 0;                  ///< Shots to a burst.
    float _fireImpulse =
        0;                 ///< The metres a second that a ray gives a body, or the impulse that launches a projectile.
    float _fireRange = 0;  ///< Metres.
    SoundProperties _soundProperties;
    FireEffectProperties _fireEffects;
    Engine::Ref<SpreadProperties> _spreadProperties;
    Engine::Ref<Weapon> _weapon;
    Engine::Ref<FPController> _player;

    Engine::Ref<IWeaponReloading> _weaponReloading;
    Engine::Ref<IWeaponAnimator> _weaponAnimator;
    Engine::Ref<Crosshair> _crosshair;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<FPCameraZoom> _cameraZoom;

    float _delay = 0;  ///< Seconds between shots, from the fire rate at its creation.
    bool _isShooting = false;
    bool _canShoot = true;
    Engine::SequenceHandle _shootingProcessing;
    /// Game time at which the next shot is due; a frame that reaches it within this many seconds reaches it.
    static constexpr double ShotTimeSlack = 1e-4;
    double _nextShotTime = -std::numeric_limits<double>::infinity();
    bool _zooming = false;
    bool _actioned = false;  ///< This press has had its click or its zoom.
};

}  // namespace Trivex
