/*
 * Looks up what a finished round pays. Coins and keys come from separate tables for winners and
 * losers, indexed by place through one shared helper, while streak prizes are found by their kind.
 * The lookups change nothing; paying out is up to the caller.
 */
#include "match/modes/BattleRewards.h"

#include "progression/items/ItemData.h"

using namespace Engine;

namespace {

int AtPlace(const std::vector<int>& table, int place) {
    // The empty case comes first, since there would be no last entry to clamp to. With six
    // entries, place 7 reads index 5, so a winner gets 320 coins by default; a negative place
    // reads the first entry.
    return table.empty() ? 0 : table[Math::Clamp(place, 0, static_cast<int>(table.size()) - 1)];
}

}  // namespace

void PrizeItem::Describe(Type<PrizeItem>& type) {
    type.Field("PrizeType", &PrizeItem::PrizeType).Field("Item", &PrizeItem::Item).Field("Amount", &PrizeItem::Amount);
}

void Prize::Describe(Type<Prize>& type) {
    type.Field("Prizes", &Prize::Prizes);
}

void StreakReward::Describe(Type<StreakReward>& type) {
    type.Field("StreakType", &StreakReward::StreakType).Field("Prize", &StreakReward::Prize);
}

void BattleRewards::Describe(Type<BattleRewards>& type) {
    type.Field("coinsForWinner", &BattleRewards::coinsForWinner)
        .Field("coinsForLoser", &BattleRewards::coinsForLoser)
        .Field("keysForWinner", &BattleRewards::keysForWinner)
        .Field("keysForLoser", &BattleRewards::keysForLoser)
        .Field("StreakRewards", &BattleRewards::StreakRewards);
}

int BattleRewards::GetSoftcurrencyReward(bool winner, int place) const {
    return AtPlace(winner ? coinsForWinner : coinsForLoser, place);
}

int BattleRewards::GetKeyReward(bool winner, int place) const {
    return AtPlace(winner ? keysForWinner : keysForLoser, place);
}

// If a kind is listed twice, the first entry counts. The pointer leads into StreakRewards, so it
// must not be kept once that list changes or goes away.
const StreakReward* BattleRewards::GetStreakReward(KillStreakType streakType) const {
    const auto found = std::ranges::find(StreakRewards, streakType, &StreakReward::StreakType);
    return found == StreakRewards.end() ? nullptr : &*found;
}
