#include "player/inventory/PickupItemSystem.h"

#include "engine/physics/Collider.h"
#include "framework/app/App.h"
#include "match/mission/GameManager.h"
#include "match/modes/EventHandler.h"
#include "player/controller/IHealth.h"
#include "player/controller/UInput.h"
#include "player/inventory/IInventory.h"
#include "player/inventory/PickableItem.h"
#include "player/inventory/Weapon.h"
#include "player/inventory/WeaponID.h"
#include "player/weapons/IWeaponReloading.h"
#include "progression/items/WeaponData.h"
#include "screens/hud/UIHUDManager.h"

using namespace Engine;

namespace Trivex {
namespace {

using ItemType = PickableItem::ItemType;

constexpr const char* PickButton = "pick";

bool WaitsForButton(const PickableItem& item) {
    return item.GetProcessingType() == PickableItem::PickupType::ByKey && !QMFramework::App::AutoPickupWeapon();
}

void LoadRounds(const Object& model, PickableItem::Rounds rounds) {
    auto* ammo = model.Find<IWeaponReloading>();
    if (!ammo) return;

    // A model that has never been drawn does not know its maxima yet.
    if (const auto* weapon = model.Find<Weapon>(); weapon && weapon->Data()) {
        const IParams& stats = weapon->Data()->ParamsMod();
        ammo->SetMaxBulletCount(stats.ClipSize());
        ammo->SetMaxClipCount(stats.MaxBullet());
    }
    ammo->SetBulletCount(rounds.magazine);
    ammo->SetClipCount(rounds.reserve);
}

}  // namespace

void PickupItemSystem::Describe(Type<PickupItemSystem>& type) {
    type.Field("hud", &PickupItemSystem::_hud);
}

void PickupItemSystem::Initialize(IInventory* inventory, IHealth* health) {
    _inventory = inventory;
    _health = health;
}

void PickupItemSystem::OnTriggerEnter(const Collider& other) {
    Remember(other.Find<PickableItem>());
}

void PickupItemSystem::OnTriggerStay(const Collider& other) {
    if (!_item || _item->IsUsed()) return Remember(other.Find<PickableItem>());
    if (WantsToCollect(*_item)) Pickup(_item);
}

void PickupItemSystem::OnTriggerExit(const Collider& other) {
    if (other.Find<PickableItem>()) Remember(nullptr);
}

void PickupItemSystem::Remember(PickableItem* item) {
    _item = item && !item->IsUsed() ? item : nullptr;
    if (!_hud) return;

    _hud->OnPickupLeave();
    if (_item && WaitsForButton(*_item)) _hud->OnPickupStay(_item);
}

bool PickupItemSystem::WantsToCollect(const PickableItem& item) const {
    // Ammunition keeps until there is a weapon to put it in, and one press takes one weapon from a heap.
    if (item.GetObjectType() == ItemType::Ammo && !ActiveAmmo()) return false;
    if (item.GetObjectType() == ItemType::Weapon && _weaponTakenAt == Time::Now()) return false;

    return !WaitsForButton(item) || UInput::GetButtonDown(PickButton);
}

void PickupItemSystem::Pickup(PickableItem* item) {
    if (!item) return;

    const ItemType type = item->GetObjectType();
    int amount = item->GetValue();
    if (type == ItemType::Weapon && !TakeWeapon(*item)) return;
    if (type == ItemType::Ammo) amount = TakeAmmo(amount);
    if (type == ItemType::HealthBox && _health)
        _health->SetHealth(Math::Saturate(std::int64_t{_health->GetHealth()} + amount));
    if (type == ItemType::SoftCurrency && GameManager::IsVaild()) GameManager::Instance()->AddPickedCoin(amount);

    item->IsUsed(true);
    if (_hud && type != ItemType::Weapon) _hud->Pickup(type, amount);
    Remember(nullptr);
}

bool PickupItemSystem::TakeWeapon(const PickableItem& item) {
    WeaponID* weapon = item.GetWeapon();
    const Object* model = _inventory ? _inventory->GetWeapon(weapon) : nullptr;
    if (!model || !item.AutoActivate()) return true;

    // Marked first, because drawing an unmarked weapon refills it.
    const bool wasPicked = weapon->IsPicked();
    weapon->SetIsPicked(true);
    if (!_inventory->Replace(weapon)) {
        weapon->SetIsPicked(wasPicked);
        return false;
    }

    LoadRounds(*model, item.GetData());
    _weaponTakenAt = Time::Now();
    EventHandler::CallOnWeaponPicked(weapon);
    return true;
}

int PickupItemSystem::TakeAmmo(int rounds) {
    if (IWeaponReloading* ammo = ActiveAmmo()) return ammo->AddClips(rounds);

    if (!_inventory) {
        Log::Error("AmmoProcessing:don't find inventory.");
    } else if (const Object* model = _inventory->GetActiveWeaponTransform()) {
        Log::Error("AmmoProcessing:weapon {} miss weapon reloading component.", model->Name());
    } else {
        Log::Error("AmmoProcessing:miss weapon");
    }
    return 0;
}

IWeaponReloading* PickupItemSystem::ActiveAmmo() const {
    const Object* model = _inventory ? _inventory->GetActiveWeaponTransform() : nullptr;
    return model ? model->Find<IWeaponReloading>() : nullptr;
}

}  // namespace Trivex
