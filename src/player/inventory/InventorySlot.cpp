/*
 * Registers the fields of slots and groups, and gives access to a group's slots by index that
 * tolerates any index.
 */
#include "player/inventory/InventorySlot.h"

using namespace Engine;

namespace Trivex {

const InventorySlot InventorySlot::Empty;
const InventoryGroup InventoryGroup::Empty{"----", {}};

void InventorySlot::Describe(Type<InventorySlot>& type) {
    type.Field("key", &InventorySlot::key).Field("weapon", &InventorySlot::weapon);
}

void InventoryGroup::Describe(Type<InventoryGroup>& type) {
    type.Field("name", &InventoryGroup::name).Field("inventorySlots", &InventoryGroup::inventorySlots);
}

const InventorySlot& InventoryGroup::GetInventorySlot(int index) const {
    // With three slots, indices 0 to 2 are read and -1 or 3 gives the shared empty slot.
    return index >= 0 && index < GetInventorySlotsLength() ? inventorySlots[index] : InventorySlot::Empty;
}

void InventoryGroup::SetInventorySlot(int index, const InventorySlot& slot) {
    // Writes outside the list are ignored; it does not grow.
    if (index >= 0 && index < GetInventorySlotsLength()) inventorySlots[index] = slot;
}

}  // namespace Trivex
