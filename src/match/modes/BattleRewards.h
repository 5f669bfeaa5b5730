#pragma once

#include "engine/content/Type.h"
#include "match/modes/KillStreakType.h"

class ItemData;

enum class PrizeType { SoftCurrency, Key, XP, Weapon };

struct PrizeItem {
    static void Describe(Engine::Type<PrizeItem>& type);

    ::PrizeType PrizeType = ::PrizeType::SoftCurrency;
    Engine::Ref<ItemData> Item;
    int Amount = 0;
};

struct Prize {
    static void Describe(Engine::Type<Prize>& type);

    std::vector<PrizeItem> Prizes;
};

/// What each feat of one kind earns.
struct StreakReward {
    static void Describe(Engine::Type<StreakReward>& type);

    KillStreakType StreakType = KillStreakType::Kill;
    ::Prize Prize;
};

/// What a round of team death-match pays, by the player's place in the team, counted from 0.
struct BattleRewards {
    static void Describe(Engine::Type<BattleRewards>& type);

    // A place beyond the table earns what the last one does.
    int GetSoftcurrencyReward(bool winner, int place) const;
    int GetKeyReward(bool winner, int place) const;
    /// Null for a feat that earns nothing.
    const StreakReward* GetStreakReward(KillStreakType streakType) const;

    std::vector<int> coinsForWinner{480, 450, 410, 390, 350, 320};
    std::vector<int> coinsForLoser{380, 360, 340, 320, 280, 260};
    std::vector<int> keysForWinner{5, 4, 3, 2, 1, 1};
    std::vector<int> keysForLoser{3, 2, 1, 1, 1, 1};
    std::vector<StreakReward> StreakRewards;
};
