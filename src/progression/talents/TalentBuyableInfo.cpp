/*
 * Prices the next upgrade from the number already bought, and counts and saves each purchase.
 */
#include "progression/talents/TalentBuyableInfo.h"

#include "framework/app/App.h"

using namespace Engine;

namespace QMFramework {

void TalentBuyableInfo::Describe(Type<TalentBuyableInfo>& type) {
    type.Field("baseCost", &TalentBuyableInfo::_baseCost)
        .Field("costAddPerUpgraded", &TalentBuyableInfo::_costAddPerUpgraded);
}

std::optional<int> TalentBuyableInfo::SoftCurrencyCost() const {
    if (_upgradedTimes == 0) return 0;

    // An empty list skips the loop, so the division by `steps` never meets 0.
    const std::int64_t steps = std::ssize(_costAddPerUpgraded);
    std::int64_t cost = _baseCost;
    for (std::int64_t step = 0; step < std::min<std::int64_t>(steps, _upgradedTimes); ++step) {
        // How often this step has had its turn: with 2 steps and 5 upgrades, step 0 counts 3 times
        // and step 1 twice.
        const std::int64_t timesTaken = (_upgradedTimes - step - 1) / steps + 1;
        cost += _costAddPerUpgraded[step] * timesTaken;
    }
    return Math::Saturate(cost);
}

void TalentBuyableInfo::BuyApply(int) {
    _upgradedTimes = Math::Saturate(_upgradedTimes + std::int64_t{1});
    App::SaveGame();
}

}  // namespace QMFramework
