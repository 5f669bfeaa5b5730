/*
 * Offers one quest at a time, up to a daily number, and starts afresh at local midnight.
 * CheckSchedule, which also ends every load, clears a day that has passed and hands over to
 * SchduleQuest, which keeps an open quest or draws another. SetCurrentQuest makes the swap: it
 * detaches the old quest, forwards the new one's progress and announces the change. Claim pays the
 * reward that matches the number already claimed today, then raises that number and schedules
 * again.
 */
#include "progression/quests/DailyQuestManager.h"

#include "engine/core/Random.h"
#include "framework/app/App.h"
#include "framework/core/AppDateTime.h"
#include "framework/core/save/SaveUtils.h"
#include "progression/profile/ProfileData.h"
#include "progression/store/StoreRandomItemPackData.h"
#include "services/analytics/QMA.h"

using namespace Engine;
using namespace QMFramework;

namespace {

void LogQuestEvent(const std::string& name, const DailyQuestItem& quest, AnalyticsParameters parameters = {}) {
    parameters.emplace_back("ttl", quest.QuestRawTitle());
    parameters.emplace_back("amt", quest.RequiredAmount());
    parameters.emplace_back("c-amt", quest.CompletedAmount());
    QMA::Log(name, parameters);
}

/// Whether there is still something to do or to claim.
bool IsOpen(const DailyQuestItem& quest) {
    // An item without a task cannot be marked by its own Claim, so once completed it counts as
    // closed and SchduleQuest may replace it.
    return quest.Processing() || (quest.CanClaim() && quest.QuestData());
}

}  // namespace

REGISTER_TYPE(DailyQuestManager);

void DailyQuestManager::Describe(Type<DailyQuestManager>& type) {
    type.Field("unlockPlayCount", &DailyQuestManager::_unlockPlayCount)
        .Field("questDatas", &DailyQuestManager::_questDatas)
        .Field("totalQuestPerDay", &DailyQuestManager::_totalQuestPerDay)
        .Field("questRewards", &DailyQuestManager::_questRewards)
        .Readout("dailyCompletedQuest", &DailyQuestManager::_dailyCompletedQuest);
}

bool DailyQuestManager::Enabled() const {
    return App::User().Statistics().PlayedCount() >= _unlockPlayCount;
}

StoreRandomItemPackData* DailyQuestManager::CurrentReward() const {
    if (_questRewards.empty()) return nullptr;
    // The number claimed today is the index. With three rewards, counts 0, 1 and 2 take them in
    // turn, and every later count takes the first again.
    return _questRewards[_dailyCompletedQuest < std::ssize(_questRewards) ? _dailyCompletedQuest : 0];
}

TimeSpan DailyQuestManager::ResetTimeRemain() const {
    // Negative once the reset is due, until CheckSchedule moves the date on.
    return _questResetDate - AppDateTime::LocalNow();
}

DateTime DailyQuestManager::CurrentDateTimeDay() {
    return AppDateTime::LocalNow().Date();
}

bool DailyQuestManager::CanClaim() const {
    return Enabled() && _dailyCompletedQuest < _totalQuestPerDay && _currentQuest && _currentQuest->CanClaim();
}

void DailyQuestManager::Claim() {
    if (!CanClaim()) return;

    // This copy keeps the quest alive and at hand while SchduleQuest replaces _currentQuest.
    const std::shared_ptr<DailyQuestItem> quest = _currentQuest;
    quest->Claim();
    // The reward has to be picked before the count goes up, or the first claim of the day would
    // pay the second reward.
    StoreRandomItemPackData* reward = CurrentReward();
    if (reward) reward->BuyApply(1);
    LogQuestEvent("QuestClaimed", *quest, {{"rwd", reward ? reward->RawTitle() : ""}});

    _dailyCompletedQuestList.push_back(quest);
    ++_dailyCompletedQuest;
    SchduleQuest();
}

void DailyQuestManager::Reroll() {
    if (_currentQuest) LogQuestEvent("QuestReroll", *_currentQuest);
    // The quest must go first, because SchduleQuest would keep one that is still open. The draw
    // does not exclude the dropped task, so it can come up again.
    DropCurrentQuest();
    SchduleQuest();
}

void DailyQuestManager::CheckSchedule() {
    // A reset more than a day ahead was set by a clock that has since come back; the quests are due again today.
    if (_questResetDate > CurrentDateTimeDay().AddDays(1)) _questResetDate = CurrentDateTimeDay();
    // The date is the midnight that ends the day: set on Monday it is Tuesday 00:00, so checks
    // during Monday pass by and the first one after that midnight resets.
    if (AppDateTime::LocalNow() > _questResetDate) {
        // The date comes first, for a view that hears of the change and checks again.
        _questResetDate = CurrentDateTimeDay().AddDays(1);
        // The count and the list are cleared before SetCurrentQuest raises its event, so listeners
        // see the new day. A quest left unclaimed is dropped, even if completed.
        _dailyCompletedQuest = 0;
        _dailyCompletedQuestList.clear();
        SetCurrentQuest(nullptr);
    }
    SchduleQuest();
}

void DailyQuestManager::SchduleQuest() {
    if (CompletedToday()) return SetCurrentQuest(nullptr);
    if (_currentQuest && IsOpen(*_currentQuest)) return;

    if (DailyQuestData* task = PickQuestData()) SetCurrentQuest(std::make_shared<DailyQuestItem>(*task));
}

// Takes each weight off the draw until nothing is left. With weights 2 and 5, a draw of 2 falls to
// 0 and picks the first task; a draw of 3 falls to 1, then to -4, and picks the second. Null
// entries are passed over in both loops, and an empty pool gives null.
DailyQuestData* DailyQuestManager::PickQuestData() const {
    std::int64_t total = 0;
    for (const DailyQuestData* task : _questDatas) total += task ? task->Weight() : 0;

    std::int64_t draw = Random::Range(0, Math::Saturate(total));
    for (DailyQuestData* task : _questDatas) {
        if (task && (draw -= task->Weight()) <= 0) return task;
    }
    return nullptr;
}

// DailyQuestItem looks up its task here while a save is loading, so the pool must be filled by
// then.
DailyQuestData* DailyQuestManager::GetQuestById(std::string_view id) const {
    if (id.empty()) return nullptr;

    for (DailyQuestData* task : _questDatas) {
        if (task && task->UniqueId() == id) return task;
    }
    return nullptr;
}

void DailyQuestManager::SetCurrentQuest(std::shared_ptr<DailyQuestItem> quest) {
    // Setting the same quest again would otherwise stop it in DropCurrentQuest. Going from none to
    // none raises no event.
    if (quest == _currentQuest) return;

    DropCurrentQuest();
    _currentQuest = std::move(quest);
    if (_currentQuest) {
        _currentQuest->QuestCompletedAmountChanged.Subscribe(this, [this] { QuestCompletedAmountChanged.Raise(); });
    }
    QuestScheduled.Raise();
}

void DailyQuestManager::DropCurrentQuest() {
    if (!_currentQuest) return;

    _currentQuest->Stop();
    // A claimed quest lives on in _dailyCompletedQuestList, so its events must be cut here and not
    // left to its destruction.
    _currentQuest->QuestCompletedAmountChanged.Unsubscribe(this);
    _currentQuest.reset();
}

SaveValue DailyQuestManager::Save(SaveDocument& document) {
    SaveObject saved;
    // DateTime::Min() stands for a reset not yet set and is left out. Other dates are saved in UTC
    // and read back as local time: a midnight saved at UTC+2 is 22:00 UTC, and reads as 23:00 at
    // UTC+1.
    if (_questResetDate != DateTime::Min())
        saved.Set(SaveTag::QuestResetDate, SaveUtils::SaveDateTime(_questResetDate.ToUtc()));
    if (_currentQuest) saved.Set(SaveTag::CurrentQuest, _currentQuest->Save(document));

    SaveArray claimed;
    for (const auto& quest : _dailyCompletedQuestList) claimed.Add(quest->Save(document));
    if (claimed.Count() > 0) saved.Set(SaveTag::DailyCompletedQuestList, std::move(claimed));
    saved.Set(SaveTag::DailyCompletedQuest, _dailyCompletedQuest);
    return saved;
}

void DailyQuestManager::Load(const SaveValue& saved, SaveDocument& document) {
    if (saved.IsObject()) {
        // A negative count would index before the start of _questRewards in CurrentReward.
        _dailyCompletedQuest = std::max(saved[SaveTag::DailyCompletedQuest].AsInt(), 0);
        if (const SaveValue& claimed = saved[SaveTag::DailyCompletedQuestList]; claimed.IsArray()) {
            _dailyCompletedQuestList.clear();
            for (const SaveValue& quest : claimed.AsArray()) {
                _dailyCompletedQuestList.push_back(std::make_shared<DailyQuestItem>(quest, document));
            }
        }
        if (saved.Has(SaveTag::QuestResetDate))
            _questResetDate = SaveUtils::LoadDateTime(saved[SaveTag::QuestResetDate]).ToLocal();
        // Comes after the count, the list and the date, because SetCurrentQuest raises
        // QuestScheduled and listeners may read them.
        if (saved.Has(SaveTag::CurrentQuest))
            SetCurrentQuest(std::make_shared<DailyQuestItem>(saved[SaveTag::CurrentQuest], document));
    }
    // Runs without a saved object too, so a new game can get its first quest here, and a quest
    // saved on an earlier day is replaced.
    CheckSchedule();
}
