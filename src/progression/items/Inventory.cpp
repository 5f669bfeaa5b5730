/*
 * Works on the item list of one catalogue asset: it finds items by id or by type, grants the
 * starting amounts, and saves and loads items under their unique ids. The items hold the amounts
 * themselves, and the component passes their separate change events on through its own
 * ItemAmountChanged.
 */
#include "progression/items/Inventory.h"

#include "progression/items/WeaponData.h"

using namespace Engine;
using namespace QMFramework;

REGISTER_TYPE(InventoryData);
REGISTER_TYPE(Inventory);

void InitialItem::Describe(Type<InitialItem>& type) {
    type.Field("item", &InitialItem::_item).Field("amount", &InitialItem::_amount);
}

void InventoryData::Describe(Type<InventoryData>& type) {
    type.Field("initialItems", &InventoryData::initialItems).Field("items", &InventoryData::items);
}

void Inventory::Describe(Type<Inventory>& type) {
    type.Field("data", &Inventory::_data);
}

void Inventory::OnCreate() {
    for (const Ref<ItemData>& item : OfType<ItemData>()) {
        item->AmountChanged.Subscribe(
            this, [this, item](int oldAmount, int newAmount) { ItemAmountChanged.Raise(item, oldAmount, newAmount); });
    }
}

ItemData* Inventory::Find(std::string_view id) const {
    // Entries of the list may be empty, hence the check before the id is read. With duplicate ids
    // the first entry wins.
    const auto found =
        std::ranges::find_if(_data->items, [id](ItemData* item) { return item && item->UniqueId() == id; });
    return found != _data->items.end() ? found->Get() : nullptr;
}

const std::vector<Ref<WeaponData>>& Inventory::AllWeapons() {
    // Built at the first call and then kept, so weapons added to the catalogue afterwards do not
    // appear.
    if (!_allWeapons) _allWeapons = OfType<WeaponData>();
    return *_allWeapons;
}

void Inventory::Initial() {
    for (const InitialItem& grant : _data->initialItems) {
        // Goes through the id, so an unlisted item is skipped like an empty grant.
        ItemData* item = grant.Item() ? Find(grant.Item()->UniqueId()) : nullptr;
        if (!item) continue;

        // SetAmount clamps, so a grant above the item's maximum is cut down to it.
        item->SetAmount(grant.Amount());
        item->Initialized();
    }
}

SaveValue Inventory::Save(SaveDocument& document) {
    SaveObject items;
    for (ItemData* item : OfType<ItemData>()) items.Set(item->UniqueId(), item->Save(document));
    return SaveObject{{SaveTag::Items, std::move(items)}};
}

void Inventory::Load(const SaveValue& saved, SaveDocument& document) {
    // Ids that the catalogue lacks are skipped, and items that the save lacks keep their state.
    for (const auto& [id, value] : saved[SaveTag::Items].AsObject()) {
        if (ItemData* item = Find(id)) item->Load(value, document);
    }
}
