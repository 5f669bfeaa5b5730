/*
 * Keeps one item's amount within its limits, reports changes, and turns the amount and the
 * first-grant flag into a save value and back. Derived items join in through virtual hooks:
 * MaxQuantity sets the limit, OnAmountChanged sees each change made by SetAmount, and SaveTo and
 * LoadFrom handle extra fields.
 */
#include "progression/items/ItemData.h"

#include <utility>

#include "progression/items/ColorData.h"

using namespace Engine;
using namespace QMFramework;

REGISTER_TYPE(ItemData);
REGISTER_TYPE(CurrencyItemData);
REGISTER_TYPE(NoAdsItemData);

void ItemData::Describe(Type<ItemData>& type) {
    type.Field("uniqueId", &ItemData::_uniqueId)
        .Field("title", &ItemData::_title)
        .Field("descriptionKey", &ItemData::_descriptionKey)
        .Field("itemType", &ItemData::_itemType)
        .Field("itemTier", &ItemData::_itemTier)
        .Field("maxAmount", &ItemData::_maxAmount)
        .Field("amount", &ItemData::_amount)
        .Field("initialized", &ItemData::_initialized)
        .Field("icon", &ItemData::_icon)
        .Field("thumbnail", &ItemData::_thumbnail);
}

void ItemData::SetAmount(int amount) {
    // Clamped before the comparison, so asking for 15 when 10 of 10 are held changes nothing and
    // raises no event.
    amount = Math::Clamp(amount, 0, MaxQuantity());
    // The new amount is stored before the hook runs, so listeners that read Amount already see it.
    if (amount != _amount) OnAmountChanged(std::exchange(_amount, amount), amount);
}

bool ItemData::CanAdd(std::int64_t count, int& exceeded) const {
    // The sum is 64-bit, so a large count cannot overflow it. Holding 8 of 10 and adding 5 gives
    // an excess of 3; with room to spare the result is 0.
    exceeded = std::max(Math::Saturate(_amount + count - MaxQuantity()), 0);
    return exceeded == 0;
}

bool ItemData::Equals(const Tracked* other) const {
    const auto* item = dynamic_cast<const ItemData*>(other);
    return item && item->_uniqueId == _uniqueId;
}

Color ItemData::ItemTierColor() const {
    return ColorData::Instance().Of(_itemTier).text;
}

Color ItemData::ItemTierBGColor() const {
    return ColorData::Instance().Of(_itemTier).background;
}

SaveValue ItemData::Save(SaveDocument& document) {
    SaveObject saved{{SaveTag::Amount, _amount}, {SaveTag::Initialized, _initialized}};
    SaveTo(saved, document);
    return saved;
}

void ItemData::Load(const SaveValue& saved, SaveDocument& document) {
    // Anything but an object is rejected before a field is touched.
    if (!saved.IsObject()) return saved.Reject("an item is an object");

    saved.Read(SaveTag::Amount, _amount);
    saved.Read(SaveTag::Initialized, _initialized);
    LoadFrom(saved.AsObject(), document);
}
