/*
 * Tracks which daily prize comes next and when it falls due. A start or a resume marks a check as
 * pending, and the next loaded menu runs it through CheckDailyEntrance, which may open the prize.
 * CollectBonus then pays it out and ScheduleNext moves to the following day and saves. Day and
 * week are kept inside the configured sequences by their setters.
 */
#include "progression/daily/DailyBonus.h"

#include "framework/app/App.h"
#include "framework/core/AppDateTime.h"
#include "framework/core/save/SaveUtils.h"
#include "progression/profile/ProfileData.h"
#include "services/analytics/QMA.h"

using namespace Engine;

namespace QMFramework {

REGISTER_TYPE(DailyBonus);

void DailyBonus::Describe(Type<DailyBonus>& type) {
    type.Field("sequences", &DailyBonus::_sequences)
        .Readout("currentDay", &DailyBonus::_currentDay)
        .Readout("currentWeek", &DailyBonus::_currentWeek);
}

void DailyBonus::OnFirstFrame() {
    _checkPending = true;
    App::MenuLoaded.Subscribe(this, &DailyBonus::CheckDailyEntrance);
}

void DailyBonus::OnAppPause(bool paused) {
    // Only marks the check; the prize itself waits for the next call of CheckDailyEntrance.
    if (!paused) _checkPending = true;
}

bool DailyBonus::Enabled() const {
    return App::IsVaild() && App::User().Statistics().PlayedCount() > 0;
}

bool DailyBonus::CanGetPrize() const {
    return _canGetPrize && !App::FirstSession();
}

std::optional<DailyBonusPrize> DailyBonus::CollectBonus() {
    // The day check also covers an empty list of weeks, where no day is valid.
    if (!_canGetPrize || !IsDayOfWeek(_currentDay)) return std::nullopt;

    const DailyBonusItem& today = CurrentBonusSequence()[_currentDay];
    DailyBonusPrize prize(today.Item(), today.RandomItem());
    prize.BuyApply(1);
    // Whoever has collected a prize knows the daily prizes, and is not told after a mission that they are open.
    _unlockedNotified = true;
    ScheduleNext();
    CollectedBonus.Raise();
    QMA::Log("DailyBonus", {{"Day", _currentDay}, {"Week", _currentWeek}});
    return prize;
}

void DailyBonus::CheckDailyEntrance() {
    // While the bonus isn't enabled the check stays pending, so it isn't lost for a later menu
    // load.
    if (!_checkPending || !Enabled()) return;

    // A next prize more than a day ahead was set by a clock that has since come back; it is due today.
    if (_nextPrizeDate > CurrentDateTimeDay().AddDays(1)) _nextPrizeDate = CurrentDateTimeDay();
    // A prize collected on Monday at 15:00 sets Tuesday 00:00, so a check on Tuesday or on Friday
    // opens just one. Until it is collected, each later check raises WillGivePrize again.
    if (AppDateTime::UtcNow() > _nextPrizeDate) {
        Log::Debug("Give Prize");
        GivePrize();
    }
    _checkPending = false;
}

void DailyBonus::GivePrize() {
    _canGetPrize = true;
    App::SaveGame();
    WillGivePrize.Raise();
}

void DailyBonus::ScheduleNext() {
    SetCurrentDay(_currentDay + 1);
    _canGetPrize = false;
    // Counted from today, not from the old due date, so missed days don't pile up.
    _nextPrizeDate = CurrentDateTimeDay().AddDays(1);
    App::SaveGame();
}

void DailyBonus::ResetPrize() {
    _nextPrizeDate = CurrentDateTimeDay();
    _currentDay = 0;
    _canGetPrize = false;
    App::SaveGame();
}

void DailyBonus::SetCurrentDay(int day) {
    _currentDay = IsDayOfWeek(day) ? day : 0;
    // In a week of 7, day 7 becomes day 0 of the next week; a negative day becomes 0 and keeps the
    // week.
    if (day >= std::ssize(CurrentBonusSequence())) SetCurrentWeek(_currentWeek + 1);
}

void DailyBonus::SetCurrentWeek(int week) {
    // With 4 weeks, week 4 becomes 3, so the last one repeats. The outer max turns the -1 of an
    // empty list into 0.
    _currentWeek = std::max(std::min(week, static_cast<int>(_sequences.size()) - 1), 0);
    if (!IsDayOfWeek(_currentDay)) _currentDay = 0;
}

std::span<const DailyBonusItem> DailyBonus::CurrentBonusSequence() const {
    if (_sequences.empty()) return {};
    return _sequences[_currentWeek].Sequence();
}

DateTime DailyBonus::CurrentDateTimeDay() {
    return AppDateTime::UtcNow().Date();
}

SaveValue DailyBonus::Save(SaveDocument&) {
    SaveObject saved{{SaveTag::CurrentDay, _currentDay}, {SaveTag::CurrentWeek, _currentWeek}};
    if (_nextPrizeDate.Ticks() > 0) saved.Set(SaveTag::NextPrizeDay, SaveUtils::SaveDateTime(_nextPrizeDate));
    saved.Set(SaveTag::CanGetPrize, _canGetPrize);
    saved.Set(SaveTag::UnlockedNotified, _unlockedNotified);
    return saved;
}

void DailyBonus::Load(const SaveValue& saved, SaveDocument&) {
    saved.Read(SaveTag::CurrentDay, _currentDay);
    saved.Read(SaveTag::CurrentWeek, _currentWeek);
    // The configured weeks may be fewer or shorter than when the game was saved, so both numbers
    // are brought back into range.
    SetCurrentWeek(_currentWeek);

    saved.Read(SaveTag::CanGetPrize, _canGetPrize);
    if (saved.Has(SaveTag::NextPrizeDay)) _nextPrizeDate = SaveUtils::LoadDateTime(saved[SaveTag::NextPrizeDay]);
    saved.Read(SaveTag::UnlockedNotified, _unlockedNotified);
}

}  // namespace QMFramework
