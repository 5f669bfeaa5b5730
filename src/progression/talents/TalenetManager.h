#pragma once

#include "engine/scene/Component.h"
#include "progression/talents/TalentBuyableInfo.h"
#include "progression/talents/TalentData.h"

class ItemData;

namespace QMFramework {

/// The player's talents. An upgrade is bought through the store, and then raises one of them at random.
class TalenetManager : public Engine::Component, public ISaveable {
public:
    enum class SaveTag { AllTalents, TalentScore, UpgradedTimes, UnlockedNotified };

    static void Describe(Engine::Type<TalenetManager>& type);

    Engine::Event<> TalentLevelChanged;  ///< The score is up to date by then.

    /// In the order in which they apply and are saved, so a new one goes at the end.
    const std::vector<Engine::Ref<TalentData>>& AllTalents() const { return _allTalents; }
    TalentData* GetTalent(TalentType type) const;
    /// Whether talents raise the player's health. The other talents act regardless.
    bool Enabled() const { return false; }

    int UnlockLevel() const { return _unlockLevel; }
    bool Unlocked() const;
    bool UnlockedNotified() const { return _unlockedNotified; }
    void SetUnlockedNotified(bool notified) { _unlockedNotified = notified; }

    IBuyable* StoreItemPack() { return &_storeItemPack; }
    int UpgradedTimes() const { return _storeItemPack.UpgradedTimes(); }
    bool IsMaxed() const { return Upgradable().empty(); }
    bool CanUpgrade() const;
    /// By drop rate, among those that can still rise; null when none can.
    TalentData* PickRandomTalent() const;
    void UpgradedTalent(TalentData* talent);

    /// The player's combat level.
    int TalentScore() const { return _talentScore; }
    void SetTalentScore(int score);

    SaveValue Save(SaveDocument& document) override;
    void Load(const SaveValue& saved, SaveDocument& document) override;

private:
    void OnCreate() override;
    void OnTalentLevelChanged();
    void CalcTalentScore();
    std::vector<TalentData*> Upgradable() const;

    std::vector<Engine::Ref<TalentData>> _allTalents;
    TalentBuyableInfo _storeItemPack;
    int _unlockLevel = 3;              ///< Of the campaign.
    Engine::Ref<ItemData> _statistic;  ///< Mirrors the score, if set.

    int _talentScore = 0;
    bool _unlockedNotified = false;
};

}  // namespace QMFramework
