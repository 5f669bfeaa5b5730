#include "player/inventory/SimpleInventory.h"

#include <ranges>

#include "engine/input/Input.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(SimpleInventory);

void SimpleInventory::Describe(Type<SimpleInventory>& type) {
    DescribeShared(type);
    type.Field("slots", &SimpleInventory::slots);
}

std::vector<const InventorySlot*> SimpleInventory::AllSlots() const {
    std::vector<const InventorySlot*> all;
    for (const InventorySlot& slot : slots) all.push_back(&slot);
    return all;
}

bool SimpleInventory::Add(WeaponID* weapon) {
    if (!weapon || slots.empty() || (allowIdenticalWeapons && IsInSlot(weapon))) return false;

    PutIntoFreeOrLastSlot(slots, weapon);
    return true;
}

bool SimpleInventory::Remove(WeaponID* weapon) {
    InventorySlot* slot = FirstSlotHolding(slots, weapon);
    if (!slot) return false;

    slot->weapon = nullptr;
    return true;
}

bool SimpleInventory::Remove(Key key) {
    if (!IsBound(key)) return false;

    auto slot = std::ranges::find(slots, key, &InventorySlot::key);
    if (slot == slots.end()) return false;
    slot->weapon = nullptr;
    return true;
}

bool SimpleInventory::Replace(WeaponID* weapon) {
    WeaponID* active = GetActiveWeaponID();
    if (!weapon || !IsInSlot(weapon) || !active) return false;

    InventorySlot* slot = FirstSlotHolding(slots, active);
    replaceWeaponAnimation = Start(ReplaceWith(weapon));
    if (!slot) return false;
    slot->weapon = weapon;
    return true;
}

bool SimpleInventory::Replace(WeaponID* inventoryWeapon, WeaponID* someWeapon) {
    if (!inventoryWeapon || !someWeapon || !IsInSlot(inventoryWeapon) || !IsInSlot(someWeapon)) return false;

    if (WeaponID::Equals(inventoryWeapon, GetActiveWeaponID())) replaceWeaponAnimation = Start(ReplaceWith(someWeapon));
    FirstSlotHolding(slots, inventoryWeapon)->weapon = someWeapon;
    return true;
}

bool SimpleInventory::AddSlot(Key key, WeaponID* weapon) {
    if (key == Key::None || IsBound(key) || (weapon && allowIdenticalWeapons && IsInSlot(weapon))) return false;

    slots.push_back({key, weapon});
    cacheKeyToID[key] = weapon;
    return true;
}

bool SimpleInventory::RemoveSlot(Key key) {
    if (!IsBound(key)) return false;
    auto slot = std::ranges::find(slots, key, &InventorySlot::key);
    if (slot == slots.end()) return false;

    // The weapon in hand is put away when no key is left; with its slot gone it would no longer be found.
    Object* model = GetActiveWeaponTransform();
    slots.erase(slot);
    cacheKeyToID.erase(key);
    if (cacheKeyToID.empty() && model && !IsBusy()) {
        hideWeaponAnimation = Start(Hide(model));
        currentWeaponKey = Key::None;
    }
    return true;
}

bool SimpleInventory::ActivateWeapon(Key key) {
    if (!IsBound(key) || IsBusy()) return false;

    auto slot = std::ranges::find(slots, key, &InventorySlot::key);
    // An empty slot has nothing to draw.
    if (slot == slots.end() || !slot->weapon) return false;
    switchWeaponAnimation = Start(SwitchTo(slot->weapon));
    return true;
}

bool SimpleInventory::ActivateWeapon(WeaponID* weapon) {
    if (!IsInSlot(weapon) || IsBusy()) return false;

    switchWeaponAnimation = Start(SwitchTo(weapon));
    return true;
}

bool SimpleInventory::CanShowOrPutAway() const {
    return !cacheKeyToID.empty() && GetActiveWeaponID() && !IsBusy();
}

void SimpleInventory::HideWeapon(bool hide) {
    // A hidden weapon of these comes back with the next switch.
    if (hide && CanShowOrPutAway()) hideWeaponAnimation = Start(Hide(GetActiveWeaponTransform()));
}

void SimpleInventory::Drop() {
    if (CanShowOrPutAway()) dropWeaponAnimation = Start(PutDown());
}

WeaponID* SimpleInventory::GetActiveWeaponID() const {
    const int active = ActiveSlot();
    return active < 0 ? nullptr : slots[active].weapon.Get();
}

int SimpleInventory::WeaponCount() const {
    return static_cast<int>(std::ranges::count_if(slots, [](const InventorySlot& slot) { return bool(slot.weapon); }));
}

bool SimpleInventory::IsFull() const {
    return EverySlotHolds(slots);
}

void SimpleInventory::SelectByKey() {
    if (!KeySelectionAllowed()) return;

    for (const InventorySlot& slot : slots) {
        if (!Input::WasPressed(slot.key)) continue;
        if (!slot.weapon) return;
        ActivateWeapon(slot.key);
    }
}

void SimpleInventory::SelectByWheel(float wheel) {
    const int count = SlotCount();
    if (count == 0) return;

    const int step = wheel > 0 ? 1 : -1;
    const int active = ActiveSlot();
    // Without an active weapon the first slot looked at is the first or the last, and every slot is looked at.
    const int from = active >= 0 ? active : (step > 0 ? count - 1 : 0);
    // One lap at most, which ends on the active slot itself.
    for (int steps = 1; steps <= count; ++steps) {
        const InventorySlot& slot = slots[((from + step * steps) % count + count) % count];
        if (!slot.weapon) continue;
        if (slot.key != currentWeaponKey) ActivateWeapon(slot.key);
        return;
    }
}

int SimpleInventory::ActiveSlot() const {
    if (currentWeaponKey == Key::None || cacheKeyToID.empty()) return -1;
    auto slot = std::ranges::find(slots, currentWeaponKey, &InventorySlot::key);
    return slot == slots.end() ? -1 : static_cast<int>(slot - slots.begin());
}

void SimpleInventory::TakeKeyOfLastSlot(const WeaponID* weapon) {
    auto slot = std::ranges::find_if(slots | std::views::reverse,
                                     [weapon](const InventorySlot& s) { return WeaponID::Equals(s.weapon, weapon); });
    if (slot != std::ranges::rend(slots)) currentWeaponKey = slot->key;
}

Sequence SimpleInventory::SwitchTo(Ref<WeaponID> weapon) {
    const Ref<Object> old = GetActiveWeaponTransform();
    co_await PutAway(old, false);
    SwitchOff(old);
    co_await TakeOut(GetWeapon(weapon));
    if (!weapon) co_return;

    TakeKeyOfLastSlot(weapon);
    OnWeaponChanged.Raise();
}

Sequence SimpleInventory::ReplaceWith(Ref<WeaponID> weapon) {
    const Ref<WeaponID> oldWeapon = GetActiveWeaponID();
    const Ref<Object> old = GetActiveWeaponTransform();
    co_await PutAway(old, false);
    if (oldWeapon) GiveRounds(Throw(*oldWeapon, Spawning::Pooled), old);
    SwitchOff(old);
    if (!weapon) co_return;

    if (Object* model = GetWeapon(weapon)) model->SetActive(true);
    TakeKeyOfLastSlot(weapon);
}

Sequence SimpleInventory::Hide(Ref<Object> model) {
    co_await PutAway(model, false);
    SwitchOff(model);
}

Sequence SimpleInventory::PutDown() {
    const Ref<WeaponID> weapon = GetActiveWeaponID();
    const Ref<Object> model = GetActiveWeaponTransform();
    co_await PutAway(model, false);
    SwitchOff(model);
    if (!weapon) co_return;

    Remove(weapon);
    GiveRounds(Throw(*weapon, Spawning::Direct), model);
    currentWeaponKey = Key::None;
}

}  // namespace Trivex
