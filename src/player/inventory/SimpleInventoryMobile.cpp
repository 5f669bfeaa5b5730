#include "player/inventory/SimpleInventoryMobile.h"

#include "framework/app/App.h"
#include "match/modes/GameRuntime.h"
#include "player/inventory/Weapon.h"
#include "player/inventory/WeaponDrop.h"
#include "player/inventory/WeaponIdentifier.h"
#include "player/weapons/IWeaponAnimator.h"
#include "player/weapons/WeaponShootingSystem.h"
#include "progression/items/WeaponData.h"
#include "progression/profile/ProfileData.h"

using namespace Engine;

namespace Trivex {
namespace {

WeaponID* IdentityOf(const WeaponData* item) {
    return item ? item->Weapon() : nullptr;
}

void SetSwitching(const Object& model, bool switching) {
    if (auto* firing = model.Find<WeaponShootingSystem>()) firing->Switching = switching;
}

void LeaveScope(const Object& model) {
    if (auto* firing = model.Find<WeaponShootingSystem>()) firing->StopZoom();
}

}  // namespace

REGISTER_TYPE(SimpleInventoryMobile);

void SimpleInventoryMobile::Describe(Type<SimpleInventoryMobile>& type) {
    type.Field("FPCamera", &SimpleInventoryMobile::_FPCamera)
        .Readout("currentWeaponId", &SimpleInventoryMobile::_currentWeaponId)
        .Readout("primaryWeapon", &SimpleInventoryMobile::_primaryWeapon);
}

void SimpleInventoryMobile::OnCreate() {
    const ProfileData& profile = QMFramework::App::User();
    // A mission may lend a weapon for its length.
    const WeaponData* lent = GameRuntime::IsMultiplayer ? nullptr : GameRuntime::SceneOverrideWeapon.Get();
    _primaryWeapon = IdentityOf(lent ? lent : profile.SelectedWeapon());
    _secondaryWeapon = IdentityOf(profile.SecondaryWeapon());

    for (Object* child : _FPCamera->Children()) {
        WeaponID* weapon = child->HasTag("Weapon") ? WeaponIdentifier::Of(*child) : nullptr;
        if (!weapon) continue;

        _cacheIDToTransform.try_emplace(weapon->GetID(), child);
        // The mark is on a shared asset, and would leave a new life with an empty weapon.
        weapon->SetIsPicked(false);
    }
}

Object* SimpleInventoryMobile::GetWeapon(const WeaponID* weapon) const {
    const auto found = weapon ? _cacheIDToTransform.find(weapon->GetID()) : _cacheIDToTransform.end();
    return found == _cacheIDToTransform.end() ? nullptr : found->second.Get();
}

bool SimpleInventoryMobile::ActivateWeapon(WeaponID* weapon) {
    if (!GetWeapon(weapon) || IsBusy()) return false;

    Begin(Activity::Switch, SwitchTo(weapon));
    return true;
}

bool SimpleInventoryMobile::Replace(WeaponID* weapon) {
    if (!GetWeapon(weapon) || (!_currentWeaponId && !HasEmptyHands())) return false;

    _primaryWeapon = weapon;
    // Empty hands simply take it up.
    _currentWeaponId ? BeginReplace(*weapon) : Begin(Activity::Switch, SwitchTo(weapon));
    return true;
}

bool SimpleInventoryMobile::HasEmptyHands() const {
    return !_currentWeaponId && !IsBusy() && (!_heldModel || !_heldModel->IsActive());
}

bool SimpleInventoryMobile::Replace(WeaponID* inventoryWeapon, WeaponID* someWeapon) {
    if (!GetWeapon(inventoryWeapon) || !GetWeapon(someWeapon)) return false;

    if (WeaponID::Equals(inventoryWeapon, _currentWeaponId)) BeginReplace(*someWeapon);
    return true;
}

void SimpleInventoryMobile::HideWeapon(bool hide) {
    if (!hide) return ShowHiddenWeapon();

    // During a replace the active weapon is on its way out already.
    if (_currentWeaponId && _activity == Activity::None) Begin(Activity::Hide, Hide());
}

void SimpleInventoryMobile::ShowHiddenWeapon() {
    // On its way out, it simply stays.
    if (_activity == Activity::Hide) return Begin(Activity::None, {});

    if (_currentWeaponId && _heldModel && !_heldModel->IsActive()) ActivateWeapon(_currentWeaponId);
}

void SimpleInventoryMobile::Drop() {
    if (!_currentWeaponId || IsBusy()) return;
    if (_activity == Activity::Replace) return ThrowActiveWeapon();

    Begin(Activity::Drop, PutDown());
}

void SimpleInventoryMobile::Begin(Activity activity, Sequence steps) {
    StopAllSequences();
    _activity = Owner().IsActiveInScene() ? activity : Activity::None;
    Start(std::move(steps));
}

void SimpleInventoryMobile::BeginReplace(WeaponID& weapon) {
    if (!_currentWeaponId->IsPicked()) _lastWeaponId = _currentWeaponId;
    if (_activity == Activity::Drop) ThrowActiveWeapon();
    Begin(Activity::Replace, ReplaceWith(&weapon));
}

Sequence SimpleInventoryMobile::SwitchTo(Ref<WeaponID> weapon) {
    // A model that is off would keep the put-away trigger for its next draw.
    if (_heldModel && _heldModel->IsActive()) {
        LeaveScope(*_heldModel);
        SetSwitching(*_heldModel, true);
        if (auto* animator = _heldModel->Find<IWeaponAnimator>()) animator->PutAway();
        co_await WaitForPutAway();
    }
    co_await Draw(weapon);
}

Sequence SimpleInventoryMobile::ReplaceWith(Ref<WeaponID> weapon) {
    co_await WaitForPutAway();
    co_await Draw(weapon);
}

Sequence SimpleInventoryMobile::Hide() {
    co_await WaitForPutAway();
    SwitchOffHeldModel();
    _activity = Activity::None;
}

Sequence SimpleInventoryMobile::PutDown() {
    co_await WaitForPutAway();
    ThrowActiveWeapon();
    _activity = Activity::None;
}

Sequence SimpleInventoryMobile::WaitForPutAway() {
    const auto* animator = _heldModel ? _heldModel->Find<IWeaponAnimator>() : nullptr;
    if (animator) co_await Seconds(animator->GetPutAwayTime());
}

Sequence SimpleInventoryMobile::Draw(Ref<WeaponID> weapon) {
    SwitchOffHeldModel();
    _currentWeaponId = nullptr;

    const Ref<Object> model = _heldModel = GetWeapon(weapon);
    if (model) {
        SetSwitching(*model, true);
        model->SetActive(true);
        if (const auto* animator = model->Find<IWeaponAnimator>()) co_await Seconds(animator->GetTakeTime());
    }
    // An empty weapon asks for another as it is enabled, and then that switch has taken over.
    if (_heldModel != model) co_return;

    _activity = Activity::None;
    if (!model) co_return;

    SetSwitching(*model, false);
    _currentWeaponId = weapon;
    OnWeaponChanged.Raise();
}

void SimpleInventoryMobile::SwitchOffHeldModel() {
    if (!_heldModel || !_heldModel->IsActive()) return;

    LeaveScope(*_heldModel);
    _heldModel->SetActive(false);
}

void SimpleInventoryMobile::ThrowActiveWeapon() {
    SwitchOffHeldModel();
    const WeaponID& weapon = *std::exchange(_currentWeaponId, nullptr);
    GiveRounds(ThrowAhead(weapon, *_FPCamera, Spawning::Pooled), _heldModel);
}

}  // namespace Trivex
