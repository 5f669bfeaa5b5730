/*
 * Keeps a power-up's charges as its item amount, and prices them through the store pack. Execute
 * takes the charge before it raises Activated. Each change of amount also raises BuyApplyChanged,
 * because the room left for a purchase depends on it.
 */
#include "progression/powerups/PowerupData.h"

using namespace Engine;

namespace QMFramework {
namespace {

constexpr int FirstCharges = 5;

}  // namespace

REGISTER_TYPE(PowerupData);

void PowerupData::Describe(Type<PowerupData>& type) {
    type.Base<ItemData>()
        .Field("storeData", &PowerupData::_storeData)
        .Field("freeData", &PowerupData::_freeData)
        .Field("videoBonusData", &PowerupData::_videoBonusData);
}

void PowerupData::Execute(Component*) {
    if (!Owned()) return;

    AddAmount(-1);
    Activated.Raise();
}

void PowerupData::Initialize() {
    if (IsInitialized()) return;

    AddAmount(FirstCharges);
    Initialized();
}

int PowerupData::Count() const {
    if (!_storeData) return 0;

    std::int64_t count = 0;
    for (const PackItem& entry : _storeData->Items()) {
        const ItemData* item = entry.Item();
        // The exact type must match, so a pack of 3 medkits, 2 bombs and 2 more medkits counts 5
        // for the medkit.
        if (item && typeid(*item) == typeid(*this)) count += entry.Amount();
    }
    return Math::Saturate(count);
}

const BuyableInfo& PowerupData::StoreInfo() const {
    static const BuyableInfo notForSale;
    return _storeData ? _storeData->StoreInfo() : notForSale;
}

void PowerupData::OnAmountChanged(int oldAmount, int newAmount) {
    ItemData::OnAmountChanged(oldAmount, newAmount);
    BuyApplyChanged.Raise();
}

}  // namespace QMFramework
