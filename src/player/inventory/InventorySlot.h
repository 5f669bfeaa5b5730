#pragma once

#include <vector>

#include "engine/input/Key.h"
#include "player/inventory/WeaponID.h"

namespace Trivex {

enum class SwitchWeaponMode { ByKey, ByMouseWheel, Both };

/// A key and the weapon that it draws. `Key::None` leaves the slot unbound, and a null weapon leaves it empty.
struct InventorySlot {
    static void Describe(Engine::Type<InventorySlot>& type);
    static const InventorySlot Empty;

    Engine::Key GetKey() const { return key; }
    void SetKey(Engine::Key value) { key = value; }
    WeaponID* GetWeapon() const { return weapon; }
    void SetWeapon(WeaponID* value) { weapon = value; }

    bool operator==(const InventorySlot& other) const {
        return key == other.key && WeaponID::Equals(weapon, other.weapon);
    }

    Engine::Key key = Engine::Key::None;
    Engine::Ref<WeaponID> weapon;
};

/// Slots under a weapon group's name. Two groups of one name are the same group.
struct InventoryGroup {
    static void Describe(Engine::Type<InventoryGroup>& type);
    static const InventoryGroup Empty;

    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    std::vector<InventorySlot>& GetInventorySlots() { return inventorySlots; }
    void SetInventorySlotsRange(std::vector<InventorySlot> slots) { inventorySlots = std::move(slots); }
    /// `InventorySlot::Empty` beyond the list.
    const InventorySlot& GetInventorySlot(int index) const;
    void SetInventorySlot(int index, const InventorySlot& slot);
    int GetInventorySlotsLength() const { return static_cast<int>(inventorySlots.size()); }

    bool operator==(const InventoryGroup& other) const { return name == other.name; }

    std::string name;
    std::vector<InventorySlot> inventorySlots;
};

}  // namespace Trivex
