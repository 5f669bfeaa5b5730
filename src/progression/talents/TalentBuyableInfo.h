#pragma once

#include "engine/content/Type.h"
#include "progression/store/IBuyable.h"

namespace QMFramework {

/// The price of the next talent upgrade, whichever talent it turns out to raise. The first is free.
class TalentBuyableInfo : public Engine::Tracked, public IBuyable {
public:
    static void Describe(Engine::Type<TalentBuyableInfo>& type);

    int UpgradedTimes() const { return _upgradedTimes; }
    void SetUpgradedTimes(int times) { _upgradedTimes = times; }

    std::optional<int> SoftCurrencyCost() const override;
    std::optional<int> HardCurrencyCost() const override { return std::nullopt; }
    Engine::TimeSpan DeliveryTime() const override { return Engine::TimeSpan(INT64_MIN); }
    bool CanBuyApply(int) const override { return true; }
    /// Counts one upgrade, whatever the quantity. Raising a talent is up to the buyer.
    void BuyApply(int quantity) override;

private:
    int _baseCost = 0;
    std::vector<int> _costAddPerUpgraded;  ///< What each upgrade adds to the price, over and over.
    int _upgradedTimes = 0;
};

}  // namespace QMFramework
