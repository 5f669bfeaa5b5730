/*
 * Describes the fields of daily prizes and pays a prize out.
 */
#include "progression/daily/DailyBonusPrize.h"

using namespace Engine;

namespace QMFramework {

void DailyBonusItem::Describe(Type<DailyBonusItem>& type) {
    type.Field("items", &DailyBonusItem::_items).Field("randomItem", &DailyBonusItem::_randomItem);
}

void DailyBonusSequence::Describe(Type<DailyBonusSequence>& type) {
    type.Field("items", &DailyBonusSequence::_items);
}

// With a quantity of 3, each fixed item is still granted once; the random pack is optional.
void DailyBonusPrize::BuyApply(int quantity) {
    for (const PackItem& item : _items) item.Grant();
    if (_randomItem) _randomItem->BuyApply(quantity);
}

}  // namespace QMFramework
