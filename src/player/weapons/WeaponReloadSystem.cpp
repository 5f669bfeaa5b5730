/*
 * Tracks the rounds in the magazine and in the reserve, and moves them when a timed reload ends.
 * TryReload is the gate: it picks a duration by mode, and BeginReload shows the animation and
 * starts the Reload routine, which finishes in ReloadEnd. The counts change only at that end, so
 * stopping the routine earlier costs no rounds. The limits come from the weapon's stats on every
 * draw.
 */
#include "player/weapons/WeaponReloadSystem.h"

#include "player/controller/PlayerOrder.h"
#include "player/controller/UInput.h"
#include "player/inventory/Weapon.h"
#include "player/inventory/WeaponID.h"
#include "player/weapons/AnimationEventProperties.h"
#include "player/weapons/IWeaponAnimator.h"
#include "progression/items/WeaponData.h"

using namespace Engine;

namespace Trivex {
namespace {

constexpr float SettleTime = 0.2f;  ///< Seconds that every reload lasts beyond its time.

}  // namespace

REGISTER_TYPE(WeaponReloadSystem);

void WeaponReloadSystem::Describe(Type<WeaponReloadSystem>& type) {
    type.Order(PlayerOrder::Reload)
        .Field("reloadType", &WeaponReloadSystem::_reloadType)
        .Field("reloadMode", &WeaponReloadSystem::_reloadMode)
        .Field("bulletCount", &WeaponReloadSystem::_bulletCount)
        .Field("clipCount", &WeaponReloadSystem::_clipCount)
        .Field("maxBulletCount", &WeaponReloadSystem::_maxBulletCount)
        .Field("maxClipCount", &WeaponReloadSystem::_maxClipCount)
        .Field("normalReloadTime", &WeaponReloadSystem::_normalReloadTime)
        .Field("emptyReloadTime", &WeaponReloadSystem::_emptyReloadTime)
        .Field("startTime", &WeaponReloadSystem::_startTime)
        .Field("iterationTime", &WeaponReloadSystem::_iterationTime)
        .Field("reloadEventProperties", &WeaponReloadSystem::_reloadEventProperties)
        .Field("weapon", &WeaponReloadSystem::_weapon)
        .Readout("isReloading", &WeaponReloadSystem::_isReloading)
        .Readout("reloadTime", &WeaponReloadSystem::_reloadTime)
        .Method("ReloadEnd", &WeaponReloadSystem::ReloadEnd);
}

void WeaponReloadSystem::OnCreate() {
    _weaponAnimator = Find<IWeaponAnimator>();
    if (!_weapon) _weapon = Find<Weapon>();
}

void WeaponReloadSystem::OnEnable() {
    if (!_weapon || !_weapon->ID()) return;

    const IParams& stats = _weapon->Data()->ParamsMod();
    _maxBulletCount = stats.ClipSize();
    _maxClipCount = stats.MaxBullet();
    // The exchange has to come first in the test: it marks the weapon as drawn even if it was
    // picked up. A picked weapon takes the new limits but keeps its counts, as does any weapon on
    // a later draw.
    if (std::exchange(_filled, true) || _weapon->ID()->IsPicked()) return;

    _bulletCount = _maxBulletCount;
    _clipCount = _maxClipCount;
}

void WeaponReloadSystem::OnDisable() {
    // Put away, the weapon keeps the rounds it had: a reload under way is lost rather than completed.
    _reloadRoutine.Stop();
    _isReloading = false;
    _reloadTime = 0;
}

void WeaponReloadSystem::OnFrame() {
    if (UInput::GetButtonDown(INC::RELOAD)) TryReload();
}

bool WeaponReloadSystem::TryReload() {
    // Callers rely on the result: false means that this call started nothing, be it for an empty
    // reserve, a full magazine or a reload already running.
    if (ClipsIsEmpty() || _isReloading || _bulletCount >= _maxBulletCount) return false;

    _isReloading = true;
    _reloadMode == ReloadMode::Default ? DefaultReload() : SequentialReload();
    return true;
}

void WeaponReloadSystem::DefaultReload() {
    if (BulletsIsEmpty()) return BeginReload(ReloadState::Empty, _emptyReloadTime);
    BeginReload(ReloadState::Normal, _normalReloadTime);
}

void WeaponReloadSystem::SequentialReload() {
    BeginReload(ReloadState::Normal, CalculateMaxTime(_bulletCount, _maxBulletCount, _startTime, _iterationTime));
}

float WeaponReloadSystem::CalculateMaxTime(int bulletCount, int maxBulletCount, float startTime, float iterationTime) {
    // With 3 of 8 rounds left, a start time of 0.5 and 0.4 for each round, this gives 5 * 0.4 +
    // 0.5 = 2.5 seconds.
    return static_cast<float>(maxBulletCount - bulletCount) * iterationTime + startTime;
}

void WeaponReloadSystem::BeginReload(int animatorState, float time) {
    if (_weaponAnimator) _weaponAnimator->SetReload(animatorState);
    _reloadTime = time;
    _reloadRoutine = Start(Reload(time));
}

Sequence WeaponReloadSystem::Reload(float time) {
    // For a time of 2 seconds the animator is released after 1, so that the state does not start
    // the clip again, while the rounds arrive only after 2.2.
    co_await Seconds(time / 2);
    if (_weaponAnimator) {
        _weaponAnimator->SetReload(ReloadState::None);
        _weaponAnimator->SetAttack(AttackState::None);
    }
    co_await Seconds(time / 2);
    co_await Seconds(SettleTime);
    ReloadEnd();
}

void WeaponReloadSystem::ReloadEnd() {
    // Left running, it would move the rounds a second time.
    _reloadRoutine.Stop();
    ReCalculateAmmo();
    _isReloading = false;
    _reloadTime = 0;
}

void WeaponReloadSystem::ReCalculateAmmo(ReloadType type) {
    type == ReloadType::Realistic ? RealisticCalculate() : StandardCalculate();
}

void WeaponReloadSystem::StandardCalculate() {
    // The reserve may hold less than the magazine lacks: with 12 of 30 loaded and 10 in reserve,
    // 10 move, leaving 22 and 0.
    const int moved = std::min(_maxBulletCount - _bulletCount, _clipCount);
    _bulletCount += moved;
    _clipCount -= moved;
}

void WeaponReloadSystem::RealisticCalculate() {
    // The old magazine is thrown away only if the reserve can fill a whole new one. With 12 of 30
    // loaded, a reserve of 90 ends as 30 and 60, but a reserve of 20 just tops up, to 30 and 2.
    if (_clipCount >= _maxBulletCount) _bulletCount = 0;
    StandardCalculate();
}

bool WeaponReloadSystem::AddBullets(int value) {
    // All or nothing: with 25 of 30 loaded, 5 rounds go in, but 6 are refused and the count stays.
    if (value > _maxBulletCount - _bulletCount) return false;

    SetBulletCount(_bulletCount + value);
    return true;
}

int WeaponReloadSystem::AddClips(int value) {
    // One call adds at most a magazine's worth. With 80 of 90 in reserve and magazines of 30, an
    // offer of 50 adds 10. The lower bound of 0 matters when the reserve is above a reduced limit,
    // where the negative room would take rounds away.
    const int added = std::max(std::min({value, _maxBulletCount, _maxClipCount - _clipCount}), 0);
    _clipCount += added;
    return added;
}

}  // namespace Trivex
