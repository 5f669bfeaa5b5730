/*
 * Turns the trigger into shots while the weapon is drawn. One routine, started on enable and
 * stopped on disable, reads the input, fires by mode and waits out the interval between shots;
 * OnFrame runs beside it to hold the automatic fire animation and tell the player about reloads.
 * The routine and its helpers share _zooming, for a scope that is up, and _actioned, for a pull of
 * the trigger that has been answered already. After each shot's interval CheckAmmo decides whether
 * to reload or change weapons.
 */
#include "player/weapons/WeaponShootingSystem.h"

#include "engine/core/Random.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/app/App.h"
#include "framework/audio/AudioSourceExtension.h"
#include "match/modes/GameManager.h"
#include "match/modes/GameRuntime.h"
#include "player/controller/FPCameraZoom.h"
#include "player/controller/FPController.h"
#include "player/controller/UInput.h"
#include "player/inventory/IInventory.h"
#include "player/inventory/Weapon.h"
#include "player/inventory/WeaponID.h"
#include "player/weapons/Crosshair.h"
#include "player/weapons/IWeaponReloading.h"
#include "player/weapons/PhysicsBullet.h"
#include "player/weapons/RayBullet.h"
#include "player/weapons/SpreadProperties.h"
#include "progression/items/WeaponData.h"
#include "progression/profile/ProfileData.h"

using namespace Engine;
using QMFramework::App;

namespace Trivex {
namespace {

bool FireIsDownOrHeld() {
    return UInput::GetButtonDown(INC::ATTACK) || UInput::GetButton(INC::ATTACK);
}

}  // namespace

REGISTER_TYPE(WeaponShootingSystem);

void WeaponShootingSystem::SoundProperties::Describe(Type<SoundProperties>& type) {
    type.Field("fireSounds", &SoundProperties::_fireSounds).Field("emptySounds", &SoundProperties::_emptySounds);
}

AudioClip* WeaponShootingSystem::SoundProperties::GetRandomFireSound() const {
    return Random::Pick(_fireSounds);
}

AudioClip* WeaponShootingSystem::SoundProperties::GetRandomEmptySound() const {
    return Random::Pick(_emptySounds);
}

void WeaponShootingSystem::FireEffectProperties::Describe(Type<FireEffectProperties>& type) {
    type.Field("muzzleFlash", &FireEffectProperties::muzzleFlash)
        .Field("cartridgeEjection", &FireEffectProperties::cartridgeEjection)
        .Field("shellSpot", &FireEffectProperties::shellSpot)
        .Field("shellPrefab", &FireEffectProperties::shellPrefab)
        .Field("shellEjectVelocity", &FireEffectProperties::shellEjectVelocity)
        .Field("shellEjectDelay", &FireEffectProperties::shellEjectDelay)
        .Field("shellEjectSpin", &FireEffectProperties::shellEjectSpin)
        .Field("shellScale", &FireEffectProperties::shellScale);
}

void WeaponShootingSystem::Describe(Type<WeaponShootingSystem>& type) {
    type.Field("fireMode", &WeaponShootingSystem::_fireMode)
        .Field("bulletType", &WeaponShootingSystem::_bulletType)
        .Field("firePoint", &WeaponShootingSystem::_firePoint)
        .Field("muzzle", &WeaponShootingSystem::_muzzle)
        .Field("physicsBullet", &WeaponShootingSystem::_physicsBullet)
        .Field("rayBullet", &WeaponShootingSystem::_rayBullet)
        .Field("bullet", &WeaponShootingSystem::_bullet)
        .Field("queueCount", &WeaponShootingSystem::_queueCount)
        .Field("fireImpulse", &WeaponShootingSystem::_fireImpulse)
        .Field("fireRange", &WeaponShootingSystem::_fireRange)
        .Field("soundProperties", &WeaponShootingSystem::_soundProperties)
        .Field("fireEffects", &WeaponShootingSystem::_fireEffects)
        .Field("spreadProperties", &WeaponShootingSystem::_spreadProperties)
        .Field("weapon", &WeaponShootingSystem::_weapon)
        .Field("player", &WeaponShootingSystem::_player)
        .Readout("delay", &WeaponShootingSystem::_delay)
        .Readout("zooming", &WeaponShootingSystem::_zooming);
}

void WeaponShootingSystem::OnCreate() {
    // The reloading and animator components are required, as the firing code calls them directly.
    // The crosshair, the camera zoom and the player are tested first and may be absent.
    _audioSource = Find<AudioSource>();
    _weaponReloading = Find<IWeaponReloading>();
    _weaponAnimator = Find<IWeaponAnimator>();
    _crosshair = Find<Crosshair>();
    if (_fireMode == Mode::Snipe) _cameraZoom = Find<FPCameraZoom>();
    if (_spreadProperties) _spreadProperties->Initialize(_firePoint);
    if (!_player) _player = FindInParents<FPController>();
    if (!_weapon) _weapon = Find<Weapon>();
    // Turns shots a second into seconds between shots: a rate of 10 gives 0.1.
    if (_weapon && _weapon->Data()) _delay = 1 / _weapon->Data()->ParamsMod().FireRate();
}

void WeaponShootingSystem::OnEnable() {
    // It hears of no change of state while it is put away.
    _canShoot = GameRuntime::IsMultiplayer || GameRuntime::GamePlaying();
    // Multiplayer does not follow the local game state, so there shooting is allowed from the draw
    // on.
    if (!GameRuntime::IsMultiplayer && GameManager::IsVaild()) {
        Listen(GameManager::Instance()->OnGameStateChanged,
               [this](GameState state) { OnGameStateChanged(state == GameState::PLAYING); });
    }
    _shootingProcessing = Start(ShootingProcessing());
}

void WeaponShootingSystem::OnDisable() {
    _shootingProcessing.Stop();
    // Gives the camera and the crosshair back when the weapon is put away in mid-aim. The flag
    // itself is reset when the routine starts again.
    if (_zooming) StopZoom();
}

void WeaponShootingSystem::OnFrame() {
    if (CanShoot()) ShowAutomaticFire();
    if (_player) _player->SetIsReloading(_weaponReloading->IsReloading());
}

void WeaponShootingSystem::StopZoom() {
    if (_fireMode != Mode::Snipe) return;

    if (_crosshair) _crosshair->SetPreset(Crosshair::Preset::Default);
    if (_cameraZoom) _cameraZoom->StopZoom();
}

bool WeaponShootingSystem::IsInHand() const {
    const IInventory* inventory = _player ? _player->Invertory() : nullptr;
    // Without a player or an inventory this is false, and the trigger goes unanswered.
    return inventory && WeaponID::Equals(inventory->GetActiveWeaponID(), _weapon->ID());
}

bool WeaponShootingSystem::AutoFireIsReady() const {
    return App::AutoFire() && _crosshair && _crosshair->GoalInRange();
}

void WeaponShootingSystem::ShowAutomaticFire() {
    // Only the automatic mode holds its attack state here; the others pulse it for each shot. A
    // running reload is left alone, since it clears the attack state itself.
    if (_fireMode != Mode::Free || _weaponReloading->IsReloading()) return;

    if (!UInput::GetButton(INC::ATTACK) && !AutoFireIsReady()) return _weaponAnimator->SetAttack(AttackState::None);
    // With an empty magazine the state is left as it is, so that this does not show firing over
    // the click of ClickEmpty.
    if (!_weaponReloading->BulletsIsEmpty()) _weaponAnimator->SetAttack(AttackState::Normal);
}

Sequence WeaponShootingSystem::ShootingProcessing() {
    _zooming = _actioned = false;
    // A weapon drawn empty reloads or gives way to another at once, without waiting for the
    // trigger.
    CheckAmmo();

    while (true) {
        // A pass that waited for its next shot reads the trigger again in the frame the wait ended, so that a held
        // trigger fires on the first frame it may.
        const std::int64_t frame = Time::FrameCount();
        if (CanShoot()) {
            if (!_weaponReloading->IsReloading() && IsInHand()) co_await AnswerTrigger();
            // Read after the trigger is answered, because the sniper's release must still find the
            // flags of its pull. From here on a new pull counts again.
            if (UInput::GetButtonUp(INC::ATTACK)) _actioned = false;
        }
        // Only a pass that took no time waits here. Without this an idle trigger would keep the
        // loop turning within one frame.
        if (Time::FrameCount() == frame) co_await NextFrame();
    }
}

Sequence WeaponShootingSystem::AnswerTrigger() {
    if (_weaponReloading->BulletsIsEmpty()) {
        // Automatic fire does not count here: an empty magazine clicks only for a real pull.
        if (!FireIsDownOrHeld()) return {};
        // The trigger on an empty magazine starts a reload; when none can start it clicks, once a pull.
        const bool reloadStarted = _weaponReloading->TryReload();
        if (reloadStarted || _actioned) return {};
        return ClickEmpty();
    }
    if (_fireMode == Mode::Snipe) return AnswerSnipeTrigger();
    // Fires one shot a pass, so a release or an empty magazine is noticed before the next one.
    if (_fireMode == Mode::Free)
        return UInput::GetButton(INC::ATTACK) || AutoFireIsReady() ? FireAutomatically() : Sequence();

    // These modes need a fresh press for each shot or burst, so a held trigger does not repeat.
    // Automatic fire does repeat while the target stays in range.
    if (!UInput::GetButtonDown(INC::ATTACK) && !AutoFireIsReady()) return {};
    return FireBurst(_fireMode == Mode::Queue ? _queueCount : 1);
}

Sequence WeaponShootingSystem::AnswerSnipeTrigger() {
    if (FireIsDownOrHeld()) {
        // _actioned outlasts a cancelled aim, so a trigger that is still held does not raise the
        // scope again; it has to be released first.
        if (!_zooming && !_actioned) {
            _zooming = _actioned = true;
            if (_crosshair) _crosshair->SetPreset(Crosshair::Preset::Dot);
            if (_cameraZoom) _cameraZoom->StartZoom();
        }
        if (UInput::GetButtonDown(INC::CANCELSIGHT)) {
            _zooming = false;
            StopZoom();
        }
        return {};
    }
    if (!UInput::GetButtonUp(INC::ATTACK)) return {};

    StopZoom();
    // Fires on release, and only if the scope was still up. After a cancel the exchange yields
    // false and the release costs no round.
    return std::exchange(_zooming, false) ? FireFromScope() : Sequence();
}

Sequence WeaponShootingSystem::FireAutomatically() {
    Shoot();
    co_await AwaitNextShot();
    CheckAmmo();
}

Sequence WeaponShootingSystem::FireBurst(int shots) {
    // Checked before every shot: a burst of 3 ends after 2 if the second emptied the magazine.
    for (int shot = 0; shot < shots && !_weaponReloading->BulletsIsEmpty(); ++shot) {
        Shoot();
        co_await PulseAttack(AttackState::Normal);
        co_await AwaitNextShot();
        // Comes after the wait, so a reload or a change of weapon does not cut short the interval
        // of the last shot.
        CheckAmmo();
    }
}

Sequence WeaponShootingSystem::FireFromScope() {
    co_await FireBurst(1);
    // The wait has moved past the frame of the release, so the loop no longer sees it and would
    // leave the next pull unanswered.
    _actioned = false;
}

Sequence WeaponShootingSystem::ClickEmpty() {
    AudioSourceExtension::PlayOneShotExt(_audioSource, _soundProperties.GetRandomEmptySound());
    co_await PulseAttack(AttackState::Empty);
    // Silences further clicks until the loop sees the trigger released.
    _actioned = true;
}

void WeaponShootingSystem::Shoot() {
    // A shot on the first frame that its interval allowed keeps the rhythm of the shots before it: what the frame
    // overshot by is taken off the next interval, so shots come at the fire rate on average at any frame rate. Any
    // later shot begins a new rhythm.
    const double now = Time::Now();
    // With a delay of 0.1, a shot due at 5.00 and fired at 5.01 in a frame of 0.016 is on time, so
    // the next is due at 5.10, not 5.11. Fired at 5.50 it is late, and the next is due at 5.60. A
    // shot slightly early gives a negative difference and counts as on time.
    const bool onTime = now - _nextShotTime < Time::Delta();
    _nextShotTime = (onTime ? _nextShotTime : now) + _delay;
    DoShoot();
}

Sequence WeaponShootingSystem::AwaitNextShot() const {
    // Waits a frame before it tests, so there is at most one shot a frame however short the
    // interval. The slack accepts a frame that falls just short of the due time, rather than
    // losing a whole frame.
    do {
        co_await NextFrame();
    } while (Time::Now() + ShotTimeSlack < _nextShotTime);
}

Sequence WeaponShootingSystem::PulseAttack(int state) {
    // The state lasts to the end of this frame and is then taken back, so each shot of a burst
    // sets it anew.
    _weaponAnimator->SetAttack(state);
    co_await EndOfFrame();
    _weaponAnimator->SetAttack(AttackState::None);
}

void WeaponShootingSystem::CheckAmmo() {
    if (_weaponReloading->GetBulletCount() > 0 || _weaponReloading->IsReloading()) return;
    // An empty magazine reloads if it can; only a weapon that cannot is put away for another.
    const bool reloadStarted = _weaponReloading->TryReload();
    if (reloadStarted) return;

    IInventory* inventory = _player ? _player->Invertory() : nullptr;
    if (!inventory) return;

    const WeaponID* id = _weapon->ID();
    const WeaponData* secondary = App::User().SecondaryWeapon();
    // A picked weapon gives way to the one held before it. Any other, or a picked one with no
    // predecessor, gives way to the user's secondary. The secondary itself stays in hand when it
    // is empty, as there is nothing to change to.
    if (id && id->IsPicked() && inventory->GetLastWeaponID()) {
        inventory->ActivateWeapon(inventory->GetLastWeaponID());
    } else if (secondary && secondary != _weapon->Data()) {
        inventory->ActivateWeapon(secondary->Weapon());
    }
}

}  // namespace Trivex
