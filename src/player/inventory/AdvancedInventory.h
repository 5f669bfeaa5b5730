#pragma once

#include "player/inventory/KeyedInventory.h"

namespace Trivex {

/// Slots in groups named after the weapons' groups: a weapon goes into a slot of its own group. The wheel steps
/// through a group's slots and then on to the next group's first weapon.
class AdvancedInventory : public KeyedInventory, public IAdvancedInventory {
public:
    static void Describe(Engine::Type<AdvancedInventory>& type);

    bool Add(WeaponID* weapon) override;
    bool Remove(WeaponID* weapon) override;
    bool Replace(WeaponID* weapon) override;
    /// When the old weapon is in hand it is exchanged; either way the new one is drawn next.
    bool Replace(WeaponID* inventoryWeapon, WeaponID* someWeapon) override;
    bool AddGroup(const std::string& groupName, std::vector<InventorySlot> slots) override;
    bool RemoveGroup(const std::string& groupName) override;
    /// The slot's key is not bound by this, so it cannot be drawn by key.
    bool AddSlotInGroup(const std::string& groupName, const InventorySlot& slot) override;
    bool RemoveSlotFromGroup(const std::string& groupName, Engine::Key key) override;
    bool ActivateWeapon(Engine::Key key) override;
    bool ActivateWeapon(WeaponID* weapon) override;
    using KeyedInventory::ActivateWeapon;
    void HideWeapon(bool hide) override;
    void Drop() override;

    WeaponID* GetActiveWeaponID() const override;
    Engine::Object* GetWeapon(const WeaponID* weapon) const override { return KeyedInventory::GetWeapon(weapon); }
    Engine::Object* GetActiveWeaponTransform() const override { return KeyedInventory::GetActiveWeaponTransform(); }
    int WeaponCount() const override;
    int SlotCount(const std::string& groupName) const override;
    /// The number of groups, whatever the name.
    int GroupCount(const std::string& /*groupName*/) const override { return static_cast<int>(groups.size()); }
    bool IsFull(const std::string& group) const override;
    bool IsFull(const char* group) const { return IsFull(std::string(group)); }
    /// True unless the message names a group.
    bool IsFull(const std::any& message) const override;
    const std::vector<InventoryGroup>& Groups() const { return groups; }

private:
    void OnCreate() override;

    std::vector<const InventorySlot*> AllSlots() const override;
    bool Selects() const override { return !groups.empty(); }
    void SelectByKey() override;
    void SelectByWheel(float wheel) override;

    InventoryGroup* FindGroup(std::string_view name);
    const InventoryGroup* FindGroup(std::string_view name) const;
    InventoryGroup* GroupOf(const WeaponID* weapon) { return weapon ? FindGroup(weapon->GetGroup()) : nullptr; }
    const InventorySlot* SlotWithKey(Engine::Key key) const;
    void EnterGroupNames();
    /// Hides the active weapon and forgets its key, if that is the key.
    void LetGoOfKey(Engine::Key key);
    /// Activates the key of the group's first slot that holds a weapon.
    void ActivateFirstWeaponOf(const InventoryGroup& group);

    Engine::Sequence SwitchByKey(Engine::Key key);
    Engine::Sequence SwitchByWeapon(Engine::Ref<WeaponID> weapon);
    Engine::Sequence SwitchAfterReplace(Engine::Ref<WeaponID> weapon);
    Engine::Sequence ReplaceWith(Engine::Ref<WeaponID> weapon);
    Engine::Sequence Hide();
    Engine::Sequence PutDown();
    /// Takes the key of the first slot of the weapon's group that holds it.
    void TakeKeyOf(const WeaponID* weapon);

    std::vector<InventoryGroup> groups;
    std::map<std::string, std::size_t> cacheGroupToSlots;  ///< Each group's place in `groups`, by its name.
};

}  // namespace Trivex
