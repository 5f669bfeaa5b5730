/*
 * Runs a bot's shooting as one repeating sequence: wait, perhaps throw a grenade, fire a volley,
 * then reload or pause. `OnLateFrame` starts a new cycle only while the bot is aware and neither
 * `_isFiring` nor `_isWaiting` is set, so two never overlap. A volley is made of bursts and a
 * burst of shots, and each shot takes its pellets from the pool and hands them one shared
 * `BulletData`. The line of sight target decides whether to fire, and the other target is what the
 * shots are aimed at. The brain's death event makes the gun drop as a pickup.
 */
#include "match/bots/combat/GunScript.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "framework/audio/SoundManager.h"
#include "match/bots/AIAgent.h"
#include "match/bots/BotOrder.h"
#include "match/bots/brain/AnimationScript.h"
#include "match/bots/brain/BaseScript.h"
#include "match/bots/brain/ControllerScript.h"
#include "match/bots/brain/SoundScript.h"
#include "match/bots/combat/BulletScript.h"
#include "player/inventory/PickableItem.h"
#include "player/inventory/WeaponID.h"
#include "progression/items/WeaponData.h"

using namespace Engine;
using QMFramework::SoundManager;

namespace Ostrel {
namespace {

float Interval(float rate) {
    // A rate of 0 means no wait rather than a division by zero; 12 a second gives about 0.083 s.
    return rate > 0 ? 1 / rate : 0;
}

/// Whole magazines go into the reserve, and what is over into the gun. At least one round counts as fired.
Trivex::PickableItem::Rounds RoundsLeft(const IParams& weapon, int fired) {
    // The test of the clip size also guards the remainder below against dividing by zero.
    if (fired >= weapon.MaxBullet() || weapon.ClipSize() <= 0) return {};

    // With 120 rounds, clips of 30 and 50 fired, 70 are left: 10 in the gun and 60 in reserve. An
    // unfired gun gives 119, so 29 and 90; without the `max` its magazine would come out empty.
    const int left = weapon.MaxBullet() - std::max(fired, 1);
    return {.magazine = left % weapon.ClipSize(), .reserve = left - left % weapon.ClipSize()};
}

}  // namespace

REGISTER_TYPE(GunScript);

void GunScript::Describe(Type<GunScript>& type) {
    type.Order(BotOrder::Gun)
        .Field("myAIBaseScript", &GunScript::_myAIBaseScript)
        .Field("animationScript", &GunScript::_animationScript)
        .Field("weapon", &GunScript::_weapon)
        .Field("gunObject", &GunScript::_gunObject)
        .Field("bulletSpawn", &GunScript::_bulletSpawn)
        .Field("muzzleFlash", &GunScript::_muzzleFlash)
        .Field("muzzleFlashSpawn", &GunScript::_muzzleFlashSpawn)
        .Field("bulletObject", &GunScript::_bulletObject)
        .Field("bulletSound", &GunScript::_bulletSound)
        .Field("bulletSoundVolume", &GunScript::_bulletSoundVolume)
        .Field("reloadSound", &GunScript::_reloadSound)
        .Field("reloadSoundVolume", &GunScript::_reloadSoundVolume)
        .Field("soundRadius", &GunScript::_soundRadius)
        .Field("pelletsPerShot", &GunScript::_pelletsPerShot)
        .Field("isRocketLauncher", &GunScript::_isRocketLauncher)
        .Field("inaccuracy", &GunScript::_inaccuracy)
        .Field("maxFiringAngle", &GunScript::_maxFiringAngle)
        .Field("minimumDistToFireGun", &GunScript::_minimumDistToFireGun)
        .Field("maximumDistToFireGun", &GunScript::_maximumDistToFireGun)
        .Field("distInFrontOfTargetAllowedForCover", &GunScript::_distInFrontOfTargetAllowedForCover)
        .Field("checkForFriendlyFire", &GunScript::_checkForFriendlyFire)
        .Field("friendlyTag", &GunScript::_friendlyTag)
        .Field("shotsPerBurst", &GunScript::_shotsPerBurst)
        .Field("burstFireRate", &GunScript::_burstFireRate)
        .Field("rateOfFire", &GunScript::_rateOfFire)
        .Field("maxRateOfFire", &GunScript::_maxRateOfFire)
        .Field("minRoundsPerVolley", &GunScript::_minRoundsPerVolley)
        .Field("maxRoundsPerVolley", &GunScript::_maxRoundsPerVolley)
        .Field("minPauseTime", &GunScript::_minPauseTime)
        .Field("randomPauseTimeAdd", &GunScript::_randomPauseTimeAdd)
        .Field("coverTransitionTime", &GunScript::_coverTransitionTime)
        .Field("bulletsUntilReload", &GunScript::_bulletsUntilReload)
        .Field("reloadTime", &GunScript::_reloadTime)
        .Field("secondaryFireObject", &GunScript::_secondaryFireObject)
        .Field("grenadeSpawn", &GunScript::_grenadeSpawn)
        .Field("oddsToSecondaryFire", &GunScript::_oddsToSecondaryFire)
        .Field("minDistForSecondaryFire", &GunScript::_minDistForSecondaryFire)
        .Field("maxDistForSecondaryFire", &GunScript::_maxDistForSecondaryFire)
        .Field("maxSecondaryFireAngle", &GunScript::_maxSecondaryFireAngle)
        .Field("needsLOSForSecondaryFire", &GunScript::_needsLOSForSecondaryFire)
        .Field("minTimeBetweenSecondaryFire", &GunScript::_minTimeBetweenSecondaryFire)
        .Field("timer", &GunScript::_timer)
        .Readout("fireCount", &GunScript::_fireCount);
}

// The two targets come in the opposite order to `ChangeTargets`. Both are plain object pointers,
// so the compiler won't notice a swap.
void GunScript::AssignTarget(Object* target, Object* lineOfSightTarget) {
    ChangeTargets(lineOfSightTarget, target);
    SetAware();
}

// Swaps targets without touching awareness, so it neither starts nor stops the firing.
void GunScript::ChangeTargets(Object* lineOfSightTarget, Object* target) {
    _LOSTargetTransform = lineOfSightTarget;
    _targetTransform = target;
}

// No new cycle starts after this. One already running goes on, but `FireOneShot` does nothing
// without a target.
void GunScript::EndEngage() {
    _targetTransform = nullptr;
    _aware = false;
}

void GunScript::SetEnemyBaseScript(BaseScript& brain) {
    _myAIBaseScript = &brain;
}

void GunScript::FireOneShot() {
    if (!_targetTransform || _myAIBaseScript->inParkour) return;

    const Vec3 muzzle = _bulletSpawn->Position(), barrel = _bulletSpawn->Forward();
    const Vec3 toTarget = _targetTransform->Position() - muzzle;
    // The cone is split about the barrel: at 10 degrees, a target less than 5 off it is aimed at
    // exactly, and one further off gets shots straight along the barrel.
    const Quat aim = Math::LookRotation(Math::Angle(barrel, toTarget) < _maxFiringAngle / 2 ? toTarget : barrel);
    for (int pellet = 0; pellet < _pelletsPerShot; ++pellet) {
        // Each pellet draws its own error, in pitch and yaw, so a shot of several spreads out. It
        // is applied after the aim and thus relative to it.
        const Vec3 error{Random::Range(-_inaccuracy, _inaccuracy), Random::Range(-_inaccuracy, _inaccuracy), 0};
        auto& bullet = Pool::Spawn(*_bulletObject, muzzle, aim * Math::Euler(error)).Require<BulletScript>();
        // The owner and homing target must be set before `Setup`, which takes the bullet's first
        // step at once.
        bullet.MasterOfBullet = &Owner();
        if (_isRocketLauncher) bullet.SetAsHoming(_targetTransform);
        bullet.Setup(BulletSetting());
    }

    SoundManager::PlayClipAt(_bulletSound, Owner().Position(), _bulletSoundVolume);
    if (_animationScript) _animationScript->PlayFiringAnimation();
    if (auto* flash = _muzzleFlash ? _muzzleFlash->Find<ParticleSystem>() : nullptr) flash->Play();
}

void GunScript::FireOneGrenade() {
    // The chance is drawn on every call, so at 0.1 about one try in ten gets past it, and the
    // cooldown, the grenade object and the opening delay must still allow the throw.
    if (Random::Value() >= _oddsToSecondaryFire || !_canThrowGrenade || !_secondaryFireObject || _timer >= 0) return;

    const Vec3 toTarget = _lastPosTargetSeen - _bulletSpawn->Position();
    const bool isInRange =
        Math::Length(toTarget) > _minDistForSecondaryFire && Math::Length(toTarget) < _maxDistForSecondaryFire;
    // As with the gun, half the cone lies on either side: 40 degrees allows less than 20 off the
    // barrel.
    if (!isInRange || Math::Angle(_bulletSpawn->Forward(), toTarget) >= _maxSecondaryFireAngle / 2) return;

    _canThrowGrenade = false;
    After(_minTimeBetweenSecondaryFire, [this] { _canThrowGrenade = true; });
    // The throw goes to the stored position, which may be older than where the target is now.
    _myAIBaseScript->ThrowGrenade(_secondaryFireObject, _lastPosTargetSeen, _grenadeSpawn);
}

const std::shared_ptr<const BulletData>& GunScript::BulletSetting() {
    // Everything in it, the gun's position included, stays as it was at this first call. Bullets
    // share ownership, so it outlives the gun if they do.
    if (!_bulletSetting) BuildBulletData();
    return _bulletSetting;
}

void GunScript::OnCreate() {
    _soundScript = Find<SoundScript>();
    if (!_grenadeSpawn) _grenadeSpawn = _bulletSpawn;
    // `Volley` divides by this, so it must be at least 1.
    _shotsPerBurst = std::max(_shotsPerBurst, 1);
    _currentBulletsUntilReload = _bulletsUntilReload;
    // The subscription goes to the brain known at this moment, so one has to be set before the gun
    // is created.
    _myAIBaseScript->OnAIDeath.Subscribe(this, &GunScript::AIDeath);
}

void GunScript::OnFirstFrame() {
    // This is a copy taken once, so later changes of team don't reach it.
    _enemyTeams = _myAIBaseScript->GetEnemyTeamIDs();
}

void GunScript::OnLateFrame() {
    // Counts frames, not seconds, and does so before the awareness test, so time spent unaware
    // counts too. From 30 it first falls below zero on the 31st frame.
    _timer -= 1;
    if (!_aware) return;
    if (!_bulletObject) return Log::Warning("Can't fire because there is no bullet object selected!");

    if (!_isFiring && !_isWaiting) Start(FiringCycle());
}

void GunScript::OnDisable() {
    StopAllSequences();
    // Stopping the sequences leaves these flags as they stood in mid-cycle. Were they not cleared,
    // `OnLateFrame` would never start another cycle once the gun is enabled again.
    _isFiring = _isWaiting = _isReloading = false;
}

Sequence GunScript::FiringCycle() {
    const BaseScript& brain = *_myAIBaseScript;
    _isFiring = true;
    // Leaves time to come out of cover: 0.45 s times 1.5 is 0.675 s. The state of the brain is
    // read after this wait, not before.
    if (brain.inCover) co_await Seconds(_coverTransitionTime * 1.5f);

    if (brain.engaging && !brain.isMeleeing && !brain.inParkour && _LOSTargetTransform && !IsSprinting()) {
        ConsiderGrenade();
        ControllerScript* registry = ControllerScript::currentController;
        // Enemies are alerted once a cycle, not once a shot.
        if (registry && _soundRadius > 0) registry->CreateSound(_bulletSpawn->Position(), _enemyTeams, _soundRadius);
        if (!_animationScript || _animationScript->currentlyRotating) co_await Volley();
    }

    _isFiring = false;
    // Set without a wait after `_isFiring` is cleared, so no frame sees both false and starts a
    // second cycle.
    _isWaiting = true;
    // With no reload time the count is refilled after every cycle. The pause after a reload is the
    // shorter one: up to 1 s by default, against 1 to 3 s otherwise.
    if (_currentBulletsUntilReload < 1 || _reloadTime <= 0) {
        co_await Reload();
        co_await Seconds(_minPauseTime * Random::Value());
    } else {
        co_await Seconds(_minPauseTime + Random::Value() * _randomPauseTimeAdd);
    }
    _isWaiting = false;
}

void GunScript::ConsiderGrenade() {
    // The first position is taken without a sight test. After that, if sight is required, a hidden
    // target means neither an update nor a throw.
    const bool mustSee = _locatedNewGrenadeTargetYet && _needsLOSForSecondaryFire;
    if (!_targetTransform || (mustSee && !IsClear(_bulletSpawn->Position(), _LOSTargetTransform->Position()))) return;

    _lastPosTargetSeen = _targetTransform->Position();
    _locatedNewGrenadeTargetYet = true;
    FireOneGrenade();
}

Sequence GunScript::Volley() {
    const float distance = _LOSTargetTransform
                               ? Math::Distance(_bulletSpawn->Position(), _LOSTargetTransform->Position())
                               : Math::Infinity;
    if (distance >= _minimumDistToFireGun && distance <= _maximumDistToFireGun) {
        // Rounds become bursts by whole division: with 3 shots a burst, limits of 1 and 10 rounds
        // become 0 and 3 bursts. A draw of 0 skips the volley.
        const int bursts = Random::Range(_minRoundsPerVolley / _shotsPerBurst, _maxRoundsPerVolley / _shotsPerBurst);
        _currentRoundsPerVolley = std::min(bursts, _currentBulletsUntilReload);
    }

    // Everything is tested again for each burst, as the target, the brain or permission to fire
    // may change during the waits.
    while (_currentRoundsPerVolley >= 1 && !IsSprinting() && !_myAIBaseScript->inParkour && _LOSTargetTransform &&
           _canCurrentlyFire) {
        if (HasLineOfFire()) co_await Burst();
        // A blocked burst is counted as well, so a volley at a hidden target still ends. There is
        // no wait after the last one.
        if (--_currentRoundsPerVolley >= 1)
            co_await Seconds(Random::Range(Interval(_rateOfFire), Interval(_maxRateOfFire)));
    }
}

bool GunScript::HasLineOfFire() const {
    const Vec3 muzzle = _bulletSpawn->Position(), toTarget = _LOSTargetTransform->Position() - muzzle;
    const float distance = Math::Length(toTarget);
    // The ray stops short of the target, so cover right in front of it doesn't count as blocking:
    // at 20 m with 3 allowed, only the first 17 m must be free.
    if (Physics::Raycast({muzzle, toTarget}, distance - _distInFrontOfTargetAllowedForCover,
                         ControllerScript::GetLayerMask()))
        return false;
    if (!_checkForFriendlyFire || !_targetTransform) return true;

    // This ray goes towards the target that shots are aimed at, and only the first thing it meets
    // is checked for the tag.
    const auto inTheWay = Physics::Raycast({muzzle, _targetTransform->Position() - muzzle}, distance);
    return !inTheWay || !inTheWay->Target().HasTag(_friendlyTag);
}

Sequence GunScript::Burst() {
    for (int shot = 0; shot < _shotsPerBurst; ++shot) {
        if (shot < _shotsPerBurst - 1) co_await Seconds(Interval(_burstFireRate));
        // Counts shots, not pellets, and does so even if `FireOneShot` then declines. `_fireCount`
        // isn't reset by a reload, because `DropGun` needs the total.
        --_currentBulletsUntilReload;
        ++_fireCount;
        FireOneShot();
    }
}

Sequence GunScript::Reload() {
    _isReloading = true;
    SoundManager::PlayClipAt(_reloadSound, Owner().Position(), _reloadSoundVolume);
    if (_animationScript) _animationScript->PlayReloadAnimation();
    if (_soundScript) _soundScript->PlayReloadAudio();
    co_await Seconds(_reloadTime);

    _isReloading = false;
    // Filled only after the wait, so a reload cut short by disabling the gun leaves the count as
    // it was.
    _currentBulletsUntilReload = _bulletsUntilReload;
}

bool GunScript::IsSprinting() const {
    return _animationScript && _animationScript->isSprinting();
}

void GunScript::BuildBulletData() {
    AIAgent* agent = _myAIBaseScript->Agent();
    _bulletSetting = std::make_shared<BulletData>(BulletData{.WeaponName = _weapon->Title(),
                                                             .Damage = _weapon->Damage(),
                                                             .Position = Owner().Position(),
                                                             .WeaponId = _weapon->Weapon(),
                                                             .ShooterActor = agent ? agent->Actor() : nullptr});
}

void GunScript::DropGun() {
    if (!_gunObject) return;

    // The held gun is hidden first, so it goes even when its weapon has nothing to drop.
    _gunObject->SetActive(false);
    const Trivex::WeaponID* identity = _weapon ? _weapon->Weapon() : nullptr;
    if (!identity || !identity->GetDropProperties().dropObject) return;

    const Trivex::DropProperties& drop = identity->GetDropProperties();
    Object& dropped = Pool::Spawn(*drop.dropObject, _gunObject->Position(), Quat());
    auto* pickup = dropped.FindInChildren<Trivex::PickableItem>();
    if (!pickup) return;

    if (RigidBody* body = pickup->GetRigidbody(); body && _muzzleFlashSpawn)
        body->AddForce(_muzzleFlashSpawn->Forward() * drop.force);
    // The pickup gets what this bot left unfired, so a long fight leaves less to collect.
    pickup->SetData(RoundsLeft(_weapon->Params(), _fireCount));
}

}  // namespace Ostrel
