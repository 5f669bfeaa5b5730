/*
 * Draws the daily quest: a panel with the current quest or the wait for the next, a row of toggles
 * for the day's progress, an info popup, and a popup that exchanges the quest after a rewarded
 * video. DailyQuestManager holds the state, and the panel redraws on two of its events. While
 * there is nothing to do, the panel runs ResetTimer, which asks for a new schedule once the reset
 * time has passed. Claiming hands the quest's reward to the crate popup.
 */
#include "screens/meta/UIDailyQuest.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/content/Localization.h"
#include "engine/core/Format.h"
#include "framework/app/App.h"
#include "framework/core/utilities/TimeSpanExtensions.h"
#include "framework/ui/UIControl.h"
#include "framework/ui/UIParts.h"
#include "progression/quests/DailyQuestItem.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/store/StoreRandomItemPackData.h"
#include "screens/menu/UIPopupMessage.h"
#include "screens/meta/UIOpenCasesPopup.h"
#include "services/ads/AdsController.h"

using namespace Engine;
using namespace QMFramework;
using UIParts::SetShown;

REGISTER_TYPE(UIDailyQuestToggle);
REGISTER_TYPE(UIDailyQuest);
REGISTER_TYPE(UIDailyQuestChangePopup);
REGISTER_TYPE(UIDailyQuestInfoPopup);

namespace {

constexpr float TimerSeconds = 1;

}  // namespace

void UIDailyQuestToggle::Describe(Type<UIDailyQuestToggle>& type) {
    type.Field("index", &UIDailyQuestToggle::_index)
        .Field("completed", &UIDailyQuestToggle::_completed)
        .Field("current", &UIDailyQuestToggle::_current)
        .Field("next", &UIDailyQuestToggle::_next);
}

void UIDailyQuestToggle::UpdateUI() const {
    // The toggles' indices count from 1. With 2 quests done the current one is 3, so toggles 1 and
    // 2 show as completed, 3 as current and 4 as next.
    const int current = App::Quests().DailyCompletedQuest() + 1;
    SetShown(_completed, _index < current);
    SetShown(_current, _index == current);
    SetShown(_next, _index > current);
}

void UIDailyQuest::Describe(Type<UIDailyQuest>& type) {
    type.Field("toggles", &UIDailyQuest::_toggles)
        .Field("disabledGroup", &UIDailyQuest::_disabledGroup)
        .Field("enabledGroup", &UIDailyQuest::_enabledGroup)
        .Field("resetGroup", &UIDailyQuest::_resetGroup)
        .Field("resetRemainTimeText", &UIDailyQuest::_resetRemainTimeText)
        .Field("questGroup", &UIDailyQuest::_questGroup)
        .Field("questDesText", &UIDailyQuest::_questDesText)
        .Field("questProgress", &UIDailyQuest::_questProgress)
        .Field("questProgressText", &UIDailyQuest::_questProgressText)
        .Field("claimGroup", &UIDailyQuest::_claimGroup)
        .Field("popup", &UIDailyQuest::_popup)
        .Method("Claim", &UIDailyQuest::Claim)
        .Method("OnPoint", &UIDailyQuest::OnPoint);
}

void UIDailyQuest::OnEnable() {
    Listen(App::Quests().QuestCompletedAmountChanged, [this] { UpdateUI(); });
    Listen(App::Quests().QuestScheduled, [this] { UpdateUI(); });
    UpdateUI();
}

void UIDailyQuest::OnDisable() {
    _timer.Stop();
}

void UIDailyQuest::UpdateUI() {
    // ResetTimer holds this flag up while it asks for the schedule. Events raised meanwhile are
    // ignored here, and the timer calls this method itself when there is a quest to show.
    if (_checking) return;

    // Stopped ahead of the early return below, so that quests which become disabled leave no
    // countdown running.
    _timer.Stop();
    const DailyQuestManager& quests = App::Quests();
    SetShown(_enabledGroup, quests.Enabled());
    SetShown(_disabledGroup, !quests.Enabled());
    if (!quests.Enabled()) return;

    for (const UIDailyQuestToggle* toggle : _toggles) {
        if (toggle) toggle->UpdateUI();
    }
    const DailyQuestItem* quest = quests.CurrentQuest();
    // A missing quest counts as waiting too, which is why the code after the branch can use the
    // pointer without another test.
    const bool waiting = quests.CompletedToday() || !quest;
    SetShown(_resetGroup, waiting);
    SetShown(_questGroup, !waiting);
    if (waiting) {
        _timer = Start(ResetTimer());
        return;
    }
    if (_questDesText) _questDesText->SetText(quest->QuestDescription());
    if (_questProgress) {
        _questProgress->SetRange(0, static_cast<float>(quest->RequiredAmount()));
        _questProgress->SetValueSilently(static_cast<float>(quest->CompletedAmount()));
    }
    if (_questProgressText)
        _questProgressText->SetText(Format("{0}/{1}", quest->CompletedAmount(), quest->RequiredAmount()));
    SetShown(_claimGroup, quest->CanClaim());
}

Sequence UIDailyQuest::ResetTimer() {
    DailyQuestManager& quests = App::Quests();
    while (true) {
        const TimeSpan left = quests.ResetTimeRemain();
        // The time has run out, so the manager is asked again on each tick until it has a quest to
        // give.
        if (left <= TimeSpan()) {
            _checking = true;
            quests.CheckSchedule();
            // Lowered before the redraw below, since UpdateUI returns at once while it is up. That
            // redraw finds the panel no longer waiting, so it starts no second timer.
            _checking = false;
            // A new day's quest redraws the panel from here, once; a check that found none waits for the next.
            if (!quests.CompletedToday() && quests.CurrentQuest()) co_return UpdateUI();
        }
        if (_resetRemainTimeText) {
            // The span was taken before the check and may be negative, so the clock is held at
            // zero.
            _resetRemainTimeText->SetText(TimeSpanExtensions::FormatTimeSpan2(left > TimeSpan() ? left : TimeSpan()));
        }
        co_await Seconds(TimerSeconds);
    }
}

void UIDailyQuest::Claim() {
    DailyQuestManager& quests = App::Quests();
    if (!quests.CanClaim()) return;

    // Read before the claim, which may move the manager on and change what CurrentReward returns.
    StoreRandomItemPackData* reward = quests.CurrentReward();
    quests.Claim();
    const auto menu = UIControl::Instance();
    if (auto* crate = menu ? menu->GetPopup<UIOpenCasesPopup>() : nullptr; crate && reward) crate->Show(reward);
}

void UIDailyQuest::OnPoint() const {
    const DailyQuestManager& quests = App::Quests();
    const DailyQuestItem* quest = quests.CurrentQuest();
    // The info popup is for a quest still under way; one that can be claimed has the claim group
    // instead.
    if (_popup && quests.Enabled() && !quests.CompletedToday() && quest && !quest->CanClaim()) _popup->Show();
}

void UIDailyQuestChangePopup::Describe(Type<UIDailyQuestChangePopup>& type) {
    type.Base<UIPopupWindow>().Method("OnChange", &UIDailyQuestChangePopup::OnChange);
}

void UIDailyQuestChangePopup::OnChange() {
    Dismiss();
    if (!App::Ads().CanShowIncentivizedVideo()) return UIPopupMessage::ShowKey("pop_no_ads_now");

    // The popup is already dismissed, so the callback captures nothing from it. The app may also
    // be gone when the video ends, hence the test before the reroll.
    App::Ads().ShowIncentivizedVideo(VideoLocation::DailyObjectiveReroll, [](bool rewarded) {
        if (rewarded && App::IsVaild()) App::Quests().Reroll();
    });
}

void UIDailyQuestInfoPopup::Describe(Type<UIDailyQuestInfoPopup>& type) {
    type.Base<UIPopupWindow>()
        .Field("descText", &UIDailyQuestInfoPopup::_descText)
        .Field("progressText", &UIDailyQuestInfoPopup::_progressText)
        .Field("progressString", &UIDailyQuestInfoPopup::_progressString)
        .Field("countText", &UIDailyQuestInfoPopup::_countText)
        .Field("countString", &UIDailyQuestInfoPopup::_countString)
        .Field("rewardIcon", &UIDailyQuestInfoPopup::_rewardIcon)
        .Field("rewardTx", &UIDailyQuestInfoPopup::_rewardTx)
        .Field("indicator", &UIDailyQuestInfoPopup::_indicator)
        .Field("indicationPos", &UIDailyQuestInfoPopup::_indicationPos)
        .Field("changePopup", &UIDailyQuestInfoPopup::_changePopup)
        .Method("OnRefresh", &UIDailyQuestInfoPopup::OnRefresh);
}

void UIDailyQuestInfoPopup::UpdateUI() {
    const DailyQuestManager& quests = App::Quests();
    const DailyQuestItem* quest = quests.CurrentQuest();
    // The same test as the panel's waiting state: with no open quest there is nothing to describe,
    // so the popup closes itself.
    if (!quest || quests.CompletedToday()) return Dismiss();

    if (_descText) _descText->SetText(quest->QuestDescription());
    if (_countText) {
        _countText->SetText(
            Format(Localization::Text(_countString), quest->CompletedAmount(), quest->RequiredAmount()));
    }
    if (const StoreRandomItemPackData* reward = quests.CurrentReward()) {
        if (_rewardIcon) _rewardIcon->SetSprite(reward->Thumbnail());
        if (_rewardTx) _rewardTx->SetColor(reward->TitleColor());
    }
    if (_indicator && !_indicationPos.empty()) {
        // The number of finished quests serves as an index from 0, so 2 done points at the third
        // place. A negative count is raised to 0 first, since the cast to an unsigned type would
        // turn it into a huge number.
        const auto done = static_cast<std::size_t>(std::max(quests.DailyCompletedQuest(), 0));
        // It goes under the place rather than to where the place is now, which the popup's layout may still move.
        if (Object* place = _indicationPos[done < _indicationPos.size() ? done : 0]) {
            _indicator->SetParent(place, Keep::LocalPose);
            // Zero relative to its new parent puts the indicator right on the place, and it then
            // moves along with it.
            _indicator->SetLocalPosition({});
        }
    }
    // A repeated update replaces the countdown instead of adding a second one.
    _timer.Stop();
    _timer = Start(UpdateTimer());
}

Sequence UIDailyQuestInfoPopup::UpdateTimer() {
    while (true) {
        // The cast drops the fraction, so the popup closes as soon as less than one whole second
        // is left.
        const auto seconds = static_cast<std::int64_t>(App::Quests().ResetTimeRemain().TotalSeconds());
        if (seconds <= 0) co_return Dismiss();

        if (_progressText) {
            // Hours, minutes and seconds go in as separate numbers: 3725 seconds gives 1, 2 and 5.
            _progressText->SetText(
                Format(Localization::Text(_progressString), seconds / 3600, (seconds % 3600) / 60, seconds % 60));
        }
        co_await Seconds(TimerSeconds);
    }
}

void UIDailyQuestInfoPopup::OnRefresh() {
    // Nothing is exchanged here: this popup gives way to the change popup, whose OnChange asks for
    // the video and then for the reroll.
    Dismiss();
    if (_changePopup) _changePopup->Show();
}
