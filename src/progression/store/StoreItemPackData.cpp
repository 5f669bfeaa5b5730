/*
 * Sells a pack with fixed contents, granting every entry once for each pack opened and then
 * announcing the change once.
 */
#include "progression/store/StoreItemPackData.h"

#include "progression/items/ItemData.h"

REGISTER_TYPE(StoreItemPackData);

void StoreItemPackData::Describe(Engine::Type<StoreItemPackData>& type) {
    type.Base<StorePack>().Field("items", &StoreItemPackData::_items);
}

bool StoreItemPackData::CanBuyApply(int) const {
    return std::ranges::all_of(_items, [this](const PackItem& entry) {
        // Entries without an item never block the sale. With partial apply, room for 1 is enough;
        // otherwise the entry's whole amount has to fit.
        return !entry.Item() || entry.Item()->CanAdd(_allowParialApply ? 1 : entry.Amount());
    });
}

void StoreItemPackData::Open(int quantity) {
    for (int pack = 0; pack < quantity; ++pack) std::ranges::for_each(_items, &PackItem::Grant);
    BuyApplyChanged.Raise();
}
