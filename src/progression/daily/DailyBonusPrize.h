#pragma once

#include "progression/store/StoreRandomItemPackData.h"

namespace QMFramework {

/// What one day gives.
class DailyBonusItem {
public:
    static void Describe(Engine::Type<DailyBonusItem>& type);

    const std::vector<PackItem>& Item() const { return _items; }
    /// May be null.
    StoreRandomItemPackData* RandomItem() const { return _randomItem; }

private:
    std::vector<PackItem> _items;
    Engine::Ref<StoreRandomItemPackData> _randomItem;
};

/// One week of prizes.
class DailyBonusSequence {
public:
    static void Describe(Engine::Type<DailyBonusSequence>& type);

    const std::vector<DailyBonusItem>& Sequence() const { return _items; }

private:
    std::vector<DailyBonusItem> _items;
};

/// A day's prize as something bought for nothing, which is how the thanks popup can list it.
class DailyBonusPrize : public Engine::Tracked, public IBuyable {
public:
    DailyBonusPrize(std::vector<PackItem> items, StoreRandomItemPackData* randomItem)
        : _items(std::move(items)), _randomItem(randomItem) {}

    const std::vector<PackItem>& Items() const { return _items; }
    StoreRandomItemPackData* RandomItem() const { return _randomItem; }

    std::optional<int> SoftCurrencyCost() const override { return 0; }
    std::optional<int> HardCurrencyCost() const override { return 0; }
    Engine::TimeSpan DeliveryTime() const override { return Engine::TimeSpan(INT64_MAX); }
    bool CanBuyApply(int) const override { return true; }
    /// The quantity counts only for the random pack.
    void BuyApply(int quantity) override;

private:
    std::vector<PackItem> _items;
    Engine::Ref<StoreRandomItemPackData> _randomItem;
};

}  // namespace QMFramework
