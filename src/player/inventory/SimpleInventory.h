#pragma once

#include "player/inventory/KeyedInventory.h"

namespace Trivex {

/// A row of slots, each drawn by its own key, or in turn with the wheel.
class SimpleInventory : public KeyedInventory, public ISimpleInventory {
public:
    static void Describe(Engine::Type<SimpleInventory>& type);

    bool Add(WeaponID* weapon) override;
    bool Remove(WeaponID* weapon) override;
    bool Remove(Engine::Key key) override;
    bool Replace(WeaponID* weapon) override;
    bool Replace(WeaponID* inventoryWeapon, WeaponID* someWeapon) override;
    bool AddSlot(Engine::Key key, WeaponID* weapon) override;
    bool RemoveSlot(Engine::Key key) override;
    bool ActivateWeapon(Engine::Key key) override;
    bool ActivateWeapon(WeaponID* weapon) override;
    using KeyedInventory::ActivateWeapon;
    void HideWeapon(bool hide) override;
    void Drop() override;

    WeaponID* GetActiveWeaponID() const override;
    Engine::Object* GetWeapon(const WeaponID* weapon) const override { return KeyedInventory::GetWeapon(weapon); }
    Engine::Object* GetActiveWeaponTransform() const override { return KeyedInventory::GetActiveWeaponTransform(); }
    int WeaponCount() const override;
    int SlotCount() const override { return static_cast<int>(slots.size()); }
    bool IsFull() const override;
    bool IsFull(const std::any& /*message*/) const override { return IsFull(); }
    const std::vector<InventorySlot>& Slots() const { return slots; }

private:
    std::vector<const InventorySlot*> AllSlots() const override;
    void SelectByKey() override;
    void SelectByWheel(float wheel) override;

    /// The slot of the active key, or -1.
    int ActiveSlot() const;
    /// Takes the key of the last slot holding the weapon.
    void TakeKeyOfLastSlot(const WeaponID* weapon);
    bool CanShowOrPutAway() const;

    Engine::Sequence SwitchTo(Engine::Ref<WeaponID> weapon);
    Engine::Sequence ReplaceWith(Engine::Ref<WeaponID> weapon);
    Engine::Sequence Hide(Engine::Ref<Engine::Object> model);
    Engine::Sequence PutDown();

    std::vector<InventorySlot> slots;
};

}  // namespace Trivex
