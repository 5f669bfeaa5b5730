/*
 * Keeps weapons in named groups of slots and draws them by key, by weapon or by wheel. Requests
 * check their conditions at once and then start a sequence that puts the old model away, waits,
 * and brings up the new one. The active weapon is not stored: it is found through currentWeaponKey
 * and the slot with that key, so both must stay in step. The key map decides which keys may draw,
 * and the group map, which the wheel uses, must be rebuilt whenever groups are added or removed.
 */
#include "player/inventory/AdvancedInventory.h"

#include "engine/input/Input.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(AdvancedInventory);

void AdvancedInventory::Describe(Type<AdvancedInventory>& type) {
    DescribeShared(type);
    type.Field("groups", &AdvancedInventory::groups);
}

void AdvancedInventory::OnCreate() {
    KeyedInventory::OnCreate();
    EnterGroupNames();
}

// Rebuilt from nothing because removing a group moves the later ones down. Of two groups with one
// name the first keeps the entry, which agrees with FindGroup.
void AdvancedInventory::EnterGroupNames() {
    cacheGroupToSlots.clear();
    for (std::size_t i = 0; i < groups.size(); ++i) cacheGroupToSlots.try_emplace(groups[i].name, i);
}

std::vector<const InventorySlot*> AdvancedInventory::AllSlots() const {
    std::vector<const InventorySlot*> all;
    for (const InventoryGroup& group : groups) {
        for (const InventorySlot& slot : group.inventorySlots) all.push_back(&slot);
    }
    return all;
}

InventoryGroup* AdvancedInventory::FindGroup(std::string_view name) {
    auto group = std::ranges::find(groups, name, &InventoryGroup::name);
    return group == groups.end() ? nullptr : &*group;
}

const InventoryGroup* AdvancedInventory::FindGroup(std::string_view name) const {
    // The search changes nothing, so the const form can borrow the other one.
    return const_cast<AdvancedInventory*>(this)->FindGroup(name);
}

const InventorySlot* AdvancedInventory::SlotWithKey(Key key) const {
    for (const InventorySlot* slot : AllSlots()) {
        if (slot->key == key) return slot;
    }
    return nullptr;
}

bool AdvancedInventory::Add(WeaponID* weapon) {
    InventoryGroup* group = GroupOf(weapon);
    // The group must have slots, because PutIntoFreeOrLastSlot falls back on the last one.
    if (!group || (allowIdenticalWeapons && IsInSlot(weapon)) || group->inventorySlots.empty()) return false;

    PutIntoFreeOrLastSlot(group->inventorySlots, weapon);
    return true;
}

bool AdvancedInventory::Remove(WeaponID* weapon) {
    InventoryGroup* group = GroupOf(weapon);
    InventorySlot* slot = group ? FirstSlotHolding(group->inventorySlots, weapon) : nullptr;
    if (!slot) return false;

    // Only the weapon goes; the slot and its key stay for the next one.
    slot->weapon = nullptr;
    return true;
}

bool AdvancedInventory::Replace(WeaponID* weapon) {
    WeaponID* active = GetActiveWeaponID();
    InventoryGroup* group = GroupOf(weapon);
    // An unknown group gives null, so it is tested before the comparison; otherwise two weapons
    // without a group would seem to share one.
    if (!active || !group || group != GroupOf(active)) return false;

    // ReplaceWith finds the old weapon through the slot, so it is started before the slot is
    // overwritten.
    replaceWeaponAnimation = Start(ReplaceWith(weapon));
    if (InventorySlot* slot = FirstSlotHolding(group->inventorySlots, active)) slot->weapon = weapon;
    return true;
}

bool AdvancedInventory::Replace(WeaponID* inventoryWeapon, WeaponID* someWeapon) {
    InventoryGroup* group = GroupOf(inventoryWeapon);
    if (!GetActiveWeaponID() || !group || group != GroupOf(someWeapon)) return false;
    if (!IsInSlot(inventoryWeapon) || !IsInSlot(someWeapon)) return false;

    if (WeaponID::Equals(inventoryWeapon, GetActiveWeaponID())) replaceWeaponAnimation = Start(ReplaceWith(someWeapon));
    if (InventorySlot* slot = FirstSlotHolding(group->inventorySlots, inventoryWeapon)) slot->weapon = someWeapon;
    switchWeaponAnimation = Start(SwitchAfterReplace(someWeapon));
    return true;
}

bool AdvancedInventory::AddGroup(const std::string& groupName, std::vector<InventorySlot> slots) {
    if (groupName.empty()) return false;

    // Binds the keys while the slots are still here, as the next line moves them away. A key that
    // was bound before now points to the new slot's weapon.
    for (const InventorySlot& slot : slots) cacheKeyToID[slot.key] = slot.weapon;
    groups.push_back({groupName, std::move(slots)});
    EnterGroupNames();
    return true;
}

bool AdvancedInventory::RemoveGroup(const std::string& groupName) {
    InventoryGroup* group = groupName.empty() ? nullptr : FindGroup(groupName);
    if (!group) return false;

    for (const InventorySlot& slot : group->inventorySlots) {
        if (!IsBound(slot.key)) continue;
        // Hiding finds the active weapon through the key's binding and its slot, so this comes
        // before both are erased.
        LetGoOfKey(slot.key);
        cacheKeyToID.erase(slot.key);
    }
    // The pointer's distance from the start of the vector is the group's index. The pointer must
    // not be used after the erase.
    groups.erase(groups.begin() + (group - groups.data()));
    EnterGroupNames();
    return true;
}

bool AdvancedInventory::AddSlotInGroup(const std::string& groupName, const InventorySlot& slot) {
    InventoryGroup* group = groupName.empty() ? nullptr : FindGroup(groupName);
    if (!group) return false;

    group->inventorySlots.push_back(slot);
    return true;
}

bool AdvancedInventory::RemoveSlotFromGroup(const std::string& groupName, Key key) {
    InventoryGroup* group = groupName.empty() ? nullptr : FindGroup(groupName);
    if (!group) return false;

    auto& slots = group->inventorySlots;
    auto slot = std::ranges::find(slots, key, &InventorySlot::key);
    if (slot == slots.end()) return false;
    // The slot must still be in the group here, or HideWeapon would find no active weapon and
    // leave the model showing.
    LetGoOfKey(key);
    slots.erase(slot);
    return true;
}

void AdvancedInventory::LetGoOfKey(Key key) {
    if (key != currentWeaponKey) return;

    // Hidden first: once the key is None there is no active weapon to hide.
    HideWeapon(true);
    currentWeaponKey = Key::None;
}

bool AdvancedInventory::ActivateWeapon(Key key) {
    // A bound key may belong to an empty slot. The request is still accepted, and SwitchByKey then
    // leaves the hand empty.
    if (!IsBound(key) || IsBusy()) return false;

    switchWeaponAnimation = Start(SwitchByKey(key));
    return true;
}

bool AdvancedInventory::ActivateWeapon(WeaponID* weapon) {
    if (!weapon || !IsInSlot(weapon) || IsBusy()) return false;

    switchWeaponAnimation = Start(SwitchByWeapon(weapon));
    return true;
}

void AdvancedInventory::HideWeapon(bool hide) {
    // A hidden weapon of these comes back with the next switch.
    if (hide && GetActiveWeaponID() && !IsBusy()) hideWeaponAnimation = Start(Hide());
}

void AdvancedInventory::Drop() {
    if (GetActiveWeaponID() && !IsBusy()) dropWeaponAnimation = Start(PutDown());
}

WeaponID* AdvancedInventory::GetActiveWeaponID() const {
    if (!IsBound(currentWeaponKey)) return nullptr;
    // Reads the slot rather than cacheKeyToID, so a weapon that was exchanged or removed in the
    // slot is seen at once.
    const InventorySlot* slot = SlotWithKey(currentWeaponKey);
    return slot ? slot->weapon.Get() : nullptr;
}

int AdvancedInventory::WeaponCount() const {
    const auto slots = AllSlots();
    // Counts filled slots, so a weapon that is in two of them counts twice.
    return static_cast<int>(std::ranges::count_if(slots, [](const InventorySlot* slot) { return bool(slot->weapon); }));
}

int AdvancedInventory::SlotCount(const std::string& groupName) const {
    const InventoryGroup* group = groupName.empty() ? nullptr : FindGroup(groupName);
    return group ? group->GetInventorySlotsLength() : 0;
}

bool AdvancedInventory::IsFull(const std::string& groupName) const {
    const InventoryGroup* group = groupName.empty() ? nullptr : FindGroup(groupName);
    // An unknown or empty name counts as full, whereas a group without slots is full because none
    // of them is empty.
    return !group || EverySlotHolds(group->inventorySlots);
}

bool AdvancedInventory::IsFull(const std::any& message) const {
    // The message must hold exactly a std::string; a character pointer or an empty message gives
    // null here.
    const auto* name = std::any_cast<std::string>(&message);
    return !name || !FindGroup(*name) || IsFull(*name);
}

void AdvancedInventory::SelectByKey() {
    if (!KeySelectionAllowed()) return;

    for (const InventoryGroup& group : groups) {
        for (const InventorySlot& slot : group.inventorySlots) {
            if (!Input::WasPressed(slot.key)) continue;
            // Ends the search of this group only; the groups after it are still looked through.
            if (!slot.weapon) break;
            ActivateWeapon(slot.key);
        }
    }
}

void AdvancedInventory::ActivateFirstWeaponOf(const InventoryGroup& group) {
    auto slot = std::ranges::find_if(group.inventorySlots, [](const InventorySlot& s) { return bool(s.weapon); });
    // When the group holds no weapon, or its first one is already in hand, nothing changes.
    if (slot != group.inventorySlots.end() && slot->key != currentWeaponKey) ActivateWeapon(slot->key);
}

void AdvancedInventory::SelectByWheel(float wheel) {
    // There is a first group, since OnFrame returns early when Selects finds none.
    if (currentWeaponKey == Key::None) return ActivateFirstWeaponOf(groups.front());
    if (!IsBound(currentWeaponKey)) return;

    const WeaponID* active = GetActiveWeaponID();
    // The group is looked up by the weapon's own group name, and the key then gives the place
    // within it.
    const auto entered = active ? cacheGroupToSlots.find(active->GetGroup()) : cacheGroupToSlots.end();
    if (entered == cacheGroupToSlots.end()) return;

    const std::size_t groupIndex = entered->second;
    const auto& slots = groups[groupIndex].inventorySlots;
    const auto activeSlot = std::ranges::find(slots, currentWeaponKey, &InventorySlot::key);
    if (activeSlot == slots.end()) return;

    // Up the wheel is back along the group.
    const int step = wheel > 0 ? -1 : 1;
    const int count = static_cast<int>(slots.size());
    const int next = static_cast<int>(activeSlot - slots.begin()) + step;
    const auto activateSlot = [this](const InventorySlot& slot) {
        if (slot.key != currentWeaponKey) ActivateWeapon(slot.key);
    };
    if (next >= 0 && next < count) return activateSlot(slots[next]);
    // A single group wraps round on itself. With three slots, a step back from slot 0 gives -1 and
    // so slot 2, and a step on from slot 2 gives 3 and so slot 0.
    if (groups.size() == 1) return activateSlot(slots[next < 0 ? count - 1 : 0]);

    const std::size_t groupCount = groups.size();
    // Adding the count first keeps the unsigned sum from falling below zero. With three groups,
    // back from group 0 is (0 + 3 - 1) % 3 = 2, and on from group 2 is (2 + 3 + 1) % 3 = 0. Either
    // way the group is entered at its first weapon.
    ActivateFirstWeaponOf(groups[(groupIndex + groupCount + step) % groupCount]);
}

void AdvancedInventory::TakeKeyOf(const WeaponID* weapon) {
    InventoryGroup* group = GroupOf(weapon);
    const InventorySlot* slot = group ? FirstSlotHolding(group->inventorySlots, weapon) : nullptr;
    // A weapon that is in no slot leaves the key as it was.
    if (slot) currentWeaponKey = slot->key;
}

Sequence AdvancedInventory::SwitchByKey(Key key) {
    const Ref<Object> old = GetActiveWeaponTransform();
    co_await PutAway(old, true);
    SwitchOff(old);

    // Looked up after the wait, so that a slot changed in the meantime gives its present weapon.
    const InventorySlot* slot = SlotWithKey(key);
    const Ref<Object> model = slot ? GetWeapon(slot->weapon) : nullptr;
    if (!model) {
        currentWeaponKey = Key::None;
        co_return;
    }
    co_await TakeOut(model);
    // Taken only once the model is up, so until then the old weapon still counts as active.
    // Listeners are told last and find the new one.
    currentWeaponKey = key;
    OnWeaponChanged.Raise();
}

Sequence AdvancedInventory::SwitchByWeapon(Ref<WeaponID> weapon) {
    const Ref<Object> old = GetActiveWeaponTransform();
    co_await PutAway(old, true);
    SwitchOff(old);
    co_await TakeOut(GetWeapon(weapon));
    // Without a weapon the key stays and no event is raised.
    if (!weapon) co_return;

    TakeKeyOf(weapon);
    OnWeaponChanged.Raise();
}

Sequence AdvancedInventory::SwitchAfterReplace(Ref<WeaponID> weapon) {
    // The exchange draws the same weapon, so the switch waits for it rather than fighting it over the models.
    co_await replaceWeaponAnimation;
    // If the exchange has already put the weapon in hand, a second switch would put it away and
    // draw it again.
    if (weapon && !WeaponID::Equals(weapon, GetActiveWeaponID())) co_await SwitchByWeapon(weapon);
}

Sequence AdvancedInventory::ReplaceWith(Ref<WeaponID> weapon) {
    // Weapon and model are noted before the wait, because Replace gives the slot to the new weapon
    // while this runs.
    const Ref<WeaponID> oldWeapon = GetActiveWeaponID();
    const Ref<Object> old = GetActiveWeaponTransform();
    co_await PutAway(old, true);
    if (oldWeapon) GiveRounds(Throw(*oldWeapon, Spawning::Direct), old);
    SwitchOff(old);
    if (!weapon) co_return;

    // Shown without the wait that TakeOut would add.
    if (Object* model = GetWeapon(weapon)) model->SetActive(true);
    TakeKeyOf(weapon);
}

Sequence AdvancedInventory::Hide() {
    const Ref<Object> model = GetActiveWeaponTransform();
    co_await PutAway(model, true);
    // The key is kept, so the weapon still counts as active. The next switch then has no put-away
    // wait, as PutAway skips an inactive model.
    SwitchOff(model);
}

Sequence AdvancedInventory::PutDown() {
    // Kept in a local because after Remove the slot no longer leads to the weapon.
    const Ref<WeaponID> weapon = GetActiveWeaponID();
    const Ref<Object> model = GetActiveWeaponTransform();
    co_await PutAway(model, true);
    SwitchOff(model);
    if (!weapon) co_return;

    Remove(weapon);
    Throw(*weapon, Spawning::Direct);
    currentWeaponKey = Key::None;
}

}  // namespace Trivex
