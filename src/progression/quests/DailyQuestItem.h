#pragma once

#include "framework/core/save/SaveValue.h"
#include "progression/quests/DailyQuestData.h"

/// A quest that has been drawn, and how far the player has come with it. It counts from each level load to the next
/// menu load. One whose task has left the pool has no texts and never moves.
class DailyQuestItem : public Engine::Tracked, public QMFramework::ISaveable {
public:
    enum class SaveTag { QuestId, CompletedAmount, Claimed, ClaimNotified };

    explicit DailyQuestItem(DailyQuestData& questInfo);
    DailyQuestItem(const QMFramework::SaveValue& saved, QMFramework::SaveDocument& document);

    Engine::Event<> QuestDataChanged;
    Engine::Event<int, int> QuestCompletedAmountChanged;  ///< The old and the new progress.

    int CompletedAmount() const { return _completedAmount; }
    void SetCompletedAmount(int amount);
    int RequiredAmount() const { return _questInfo ? _questInfo->RequiredAmount() : 1; }
    bool Completed() const { return _completedAmount >= RequiredAmount(); }
    bool Processing() const { return !Completed(); }
    bool CanClaim() const { return Completed() && !_claimed; }

    bool Claimed() const { return _claimed; }
    void SetClaimed(bool claimed) { _claimed = claimed; }
    bool ClaimedNotified() const { return _claimNotified; }
    void SetClaimedNotified(bool notified) { _claimNotified = notified; }

    DailyQuestData* QuestData() const { return _questInfo; }
    std::string QuestTitle() const { return _questInfo ? _questInfo->Title() : ""; }
    std::string QuestRawTitle() const { return _questInfo ? _questInfo->RawTitle() : ""; }
    std::string QuestDescription() const { return _questInfo ? _questInfo->Descrition() : ""; }
    Engine::Sprite* QuestIcon() const { return _questInfo ? _questInfo->Icon() : nullptr; }
    DailyQuestType QuestType() const { return _questInfo ? _questInfo->QuestType() : DailyQuestType::Empty; }

    /// Begins to follow the game, unless it is claimed.
    void Init();
    void Stop();
    void Claim();

    QMFramework::SaveValue Save(QMFramework::SaveDocument& document) override;
    void Load(const QMFramework::SaveValue& saved, QMFramework::SaveDocument& document) override;

private:
    void OnProgress(int amount);
    void OnLevelLoaded();
    void OnMenuLoaded();

    Engine::Ref<DailyQuestData> _questInfo;
    int _completedAmount = 0;
    bool _claimed = false, _claimNotified = false;
};
