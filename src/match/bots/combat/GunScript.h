#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class WeaponData;
struct BulletData;

namespace Ostrel {

class AnimationScript;
class BaseScript;
class SoundScript;

/// A bot's gun. While it is aware of a target it fires volleys of bursts, pauses, reloads, and now and then has the bot
/// throw a grenade. Damage and identity come from its catalogue weapon. Distances are metres, times seconds.
class GunScript : public Engine::Component {
public:
    static void Describe(Engine::Type<GunScript>& type);

    void AssignTarget(Engine::Object* target, Engine::Object* lineOfSightTarget);
    void ChangeTargets(Engine::Object* lineOfSightTarget, Engine::Object* target);
    void SetAware() { _aware = true; }
    void EndEngage();
    void SetCanCurrentlyFire(bool canFire) { _canCurrentlyFire = canFire; }
    void SetEnemyBaseScript(BaseScript& brain);

    bool IsFiring() const { return _isFiring; }
    Engine::Object* BulletSpawn() const { return _bulletSpawn; }
    bool IsReloading() const { return _isReloading; }

    void FireOneShot();
    /// Throws one if chance, range and angle allow.
    void FireOneGrenade();
    /// Built at the first shot.
    const std::shared_ptr<const BulletData>& BulletSetting();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

    Engine::Sequence FiringCycle();
    void ConsiderGrenade();
    Engine::Sequence Volley();
    bool HasLineOfFire() const;
    Engine::Sequence Burst();
    Engine::Sequence Reload();
    bool IsSprinting() const;
    void BuildBulletData();
    void AIDeath() { DropGun(); }
    void DropGun();

    Engine::Ref<BaseScript> _myAIBaseScript;
    Engine::Ref<AnimationScript> _animationScript;
    Engine::Ref<WeaponData> _weapon;
    Engine::Ref<Engine::Object> _gunObject, _bulletSpawn, _muzzleFlash, _muzzleFlashSpawn;
    Engine::Ref<Engine::Object> _bulletObject;
    Engine::Ref<Engine::AudioClip> _bulletSound, _reloadSound;
    float _bulletSoundVolume = 1, _reloadSoundVolume = 1;
    float _soundRadius = 7;  ///< Within which enemies hear it.

    int _pelletsPerShot = 1;
    bool _isRocketLauncher = false;
    float _inaccuracy = 1;  ///< Degrees about each axis.
    float _maxFiringAngle =
        10;  ///< The cone, in degrees, within which shots leave for the target rather than along the barrel.
    float _minimumDistToFireGun = 0, _maximumDistToFireGun = 9999;
    float _distInFrontOfTargetAllowedForCover = 3;  ///< It fires at a target that hides this close behind something.
    bool _checkForFriendlyFire = false;
    std::string _friendlyTag;

    int _shotsPerBurst = 1;
    float _burstFireRate = 12;                  ///< Shots a second within a burst.
    float _rateOfFire = 2, _maxRateOfFire = 3;  ///< Bursts a second.
    int _minRoundsPerVolley = 1, _maxRoundsPerVolley = 10;
    float _minPauseTime = 1, _randomPauseTimeAdd = 2;
    float _coverTransitionTime = 0.45f;
    int _bulletsUntilReload = 60;
    float _reloadTime = 2;

    Engine::Ref<Engine::Object> _secondaryFireObject, _grenadeSpawn;
    float _oddsToSecondaryFire = 0.1f;
    float _minDistForSecondaryFire = 10, _maxDistForSecondaryFire = 50;
    float _maxSecondaryFireAngle = 40;  ///< A cone, in degrees.
    bool _needsLOSForSecondaryFire = false;
    float _minTimeBetweenSecondaryFire = 4;
    float _timer = 30;  ///< Frames before the first grenade.

    Engine::Ref<SoundScript> _soundScript;
    std::vector<int> _enemyTeams;
    Engine::Ref<Engine::Object> _targetTransform, _LOSTargetTransform;
    std::shared_ptr<const BulletData> _bulletSetting;
    bool _aware = false, _canCurrentlyFire = true;
    bool _isFiring = false, _isWaiting = false, _isReloading = false;
    int _currentRoundsPerVolley = 0;  ///< Bursts left in the volley.
    int _currentBulletsUntilReload = 0;
    int _fireCount = 0;
    Engine::Vec3 _lastPosTargetSeen;
    bool _locatedNewGrenadeTargetYet = false, _canThrowGrenade = true;
};

}  // namespace Ostrel
