#pragma once

#include "engine/core/Calendar.h"
#include "engine/scene/Component.h"
#include "progression/quests/DailyQuestItem.h"

class StoreRandomItemPackData;

/// Offers one quest at a time, until the day's rewards are claimed. The day ends at the device's local midnight.
class DailyQuestManager : public Engine::Component, public QMFramework::ISaveable {
public:
    enum class SaveTag { CurrentQuest, DailyCompletedQuest, DailyCompletedQuestList, QuestResetDate };

    static void Describe(Engine::Type<DailyQuestManager>& type);

    Engine::Event<> QuestScheduled;               ///< The current quest was replaced.
    Engine::Event<> QuestCompletedAmountChanged;  ///< Of the current quest.

    /// Whether the player has played enough to claim quests.
    bool Enabled() const;
    /// Null when there is none.
    DailyQuestItem* CurrentQuest() const { return _currentQuest.get(); }
    /// What the next claim opens; may be null.
    StoreRandomItemPackData* CurrentReward() const;

    int DailyCompletedQuest() const { return _dailyCompletedQuest; }
    int TotalQuestPerDay() const { return std::min(_totalQuestPerDay, static_cast<int>(_questRewards.size())); }
    bool CompletedToday() const { return _dailyCompletedQuest >= TotalQuestPerDay(); }
    /// Negative once the day is over, until `CheckSchedule` begins the next.
    Engine::TimeSpan ResetTimeRemain() const;
    static Engine::DateTime CurrentDateTimeDay();

    bool CanClaim() const;
    void Claim();
    /// Drops the current quest and draws again, which may give the same task.
    void Reroll();
    /// Begins a new day if one is due, and sees that there is a quest.
    void CheckSchedule();
    /// Draws a quest, unless the day's are done or the current one is still to be finished or claimed.
    void SchduleQuest();

    /// By weight. The first task gets one chance more than its weight, and the last one less. Null for an empty pool.
    DailyQuestData* PickQuestData() const;
    DailyQuestData* GetQuestById(std::string_view id) const;

    QMFramework::SaveValue Save(QMFramework::SaveDocument& document) override;
    void Load(const QMFramework::SaveValue& saved, QMFramework::SaveDocument& document) override;

private:
    void SetCurrentQuest(std::shared_ptr<DailyQuestItem> quest);
    void DropCurrentQuest();

    int _unlockPlayCount = 1;  ///< Matches.
    std::vector<Engine::Ref<DailyQuestData>> _questDatas;
    int _totalQuestPerDay = 3;
    std::vector<Engine::Ref<StoreRandomItemPackData>> _questRewards;  ///< For the day's first claim, its second...

    std::shared_ptr<DailyQuestItem> _currentQuest;
    int _dailyCompletedQuest = 0;
    std::vector<std::shared_ptr<DailyQuestItem>> _dailyCompletedQuestList;
    Engine::DateTime _questResetDate;  ///< Local.
};
