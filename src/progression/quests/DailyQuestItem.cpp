/*
 * Follows one drawn quest until it is claimed. Init subscribes to the task's steps and to level
 * and menu loads; those loads tell the task when to start or end its watching, and the steps it
 * raises come back through OnProgress into the count. Stop undoes all of this, and Claim stops
 * before it marks the quest.
 */
#include "progression/quests/DailyQuestItem.h"

#include "framework/app/App.h"
#include "progression/quests/DailyQuestManager.h"

using namespace Engine;
using namespace QMFramework;

DailyQuestItem::DailyQuestItem(DailyQuestData& questInfo) : _questInfo(&questInfo) {
    Init();
}

DailyQuestItem::DailyQuestItem(const SaveValue& saved, SaveDocument& document) {
    // Loading comes before Init, which needs the task and the claimed flag to decide whether to
    // subscribe.
    DailyQuestItem::Load(saved, document);
    Init();
}

void DailyQuestItem::SetCompletedAmount(int amount) {
    // The exchange stores the new amount before the event goes out: on a step from 2 to 3,
    // listeners get (2, 3) and CompletedAmount() already says 3.
    if (amount != _completedAmount) QuestCompletedAmountChanged.Raise(std::exchange(_completedAmount, amount), amount);
}

void DailyQuestItem::Init() {
    if (_claimed || !_questInfo) return;

    _questInfo->NotifyCompletedHandler.Subscribe(this, &DailyQuestItem::OnProgress);
    App::LevelLoaded.Subscribe(this, &DailyQuestItem::OnLevelLoaded);
    App::MenuLoaded.Subscribe(this, &DailyQuestItem::OnMenuLoaded);
}

void DailyQuestItem::Stop() {
    if (_questInfo) {
        _questInfo->NotifyCompletedHandler.Unsubscribe(this);
        _questInfo->FinalizeAction();
    }
    App::LevelLoaded.Unsubscribe(this);
    App::MenuLoaded.Unsubscribe(this);
}

void DailyQuestItem::Claim() {
    if (!_questInfo) return;

    Stop();
    _claimed = _claimNotified = true;
}

void DailyQuestItem::OnProgress(int amount) {
    // The count is not capped at the required amount, so steps made after completion still add to
    // it.
    SetCompletedAmount(Math::Saturate(std::int64_t{_completedAmount} + amount));
}

void DailyQuestItem::OnLevelLoaded() {
    // SetClaimed changes only the flag, so a quest claimed that way is still subscribed and stops
    // here. The task needs no null check, as Init subscribes only when there is one.
    if (_claimed) return Stop();
    _questInfo->StartLevelAction();
}

void DailyQuestItem::OnMenuLoaded() {
    if (_claimed) return Stop();

    _questInfo->StartAppAction();
    if (_questInfo->IsExcuteInLevelAction()) _questInfo->FinalizeLevelAction();
}

SaveValue DailyQuestItem::Save(SaveDocument&) {
    SaveObject saved;
    if (_questInfo) saved.Set(SaveTag::QuestId, _questInfo->UniqueId());
    saved.Set(SaveTag::CompletedAmount, _completedAmount);
    saved.Set(SaveTag::Claimed, _claimed);
    saved.Set(SaveTag::ClaimNotified, _claimNotified);
    return saved;
}

void DailyQuestItem::Load(const SaveValue& saved, SaveDocument&) {
    if (saved.Has(SaveTag::QuestId)) {
        _questInfo = App::Quests().GetQuestById(saved[SaveTag::QuestId].AsString());
        // For an id that is not in the pool, the saved progress and claim flags are not read
        // either.
        if (!_questInfo) return;
    }
    saved.Read(SaveTag::CompletedAmount, _completedAmount);
    saved.Read(SaveTag::Claimed, _claimed);
    saved.Read(SaveTag::ClaimNotified, _claimNotified);
}
