#pragma once

#include "engine/scene/Component.h"
#include "framework/core/save/SaveValue.h"
#include "progression/daily/DailyBonusPrize.h"

namespace QMFramework {

/// One prize for each day, by UTC, on which the player comes back. A missed day loses nothing, and the last week
/// repeats.
class DailyBonus : public Engine::Component, public ISaveable {
public:
    enum class SaveTag { CurrentDay, CurrentWeek, NextPrizeDay, CanGetPrize, UnlockedNotified };

    static void Describe(Engine::Type<DailyBonus>& type);

    Engine::Event<> WillGivePrize;  ///< A prize has become due.
    Engine::Event<> CollectedBonus;

    /// Whether the player has finished a match.
    bool Enabled() const;
    /// Never in the first session.
    bool CanGetPrize() const;
    /// Grants the prize that is due, if any, and moves on. Callers ask `CanGetPrize` first.
    std::optional<DailyBonusPrize> CollectBonus();

    /// Makes a prize due if its day has come. It looks once after each start or resume.
    void CheckDailyEntrance();
    void GivePrize();
    void ScheduleNext();
    void ResetPrize();

    /// The next day to claim, from 0. Setting one beyond the week begins the next week.
    int CurrentDay() const { return _currentDay; }
    void SetCurrentDay(int day);
    int CurrentWeek() const { return _currentWeek; }
    void SetCurrentWeek(int week);
    std::span<const DailyBonusItem> CurrentBonusSequence() const;
    static Engine::DateTime CurrentDateTimeDay();

    Engine::DateTime NextPrizeDate() const { return _nextPrizeDate; }
    void SetNextPrizeDate(Engine::DateTime date) { _nextPrizeDate = date; }
    bool CheckPending() const { return _checkPending; }
    void SetCheckPending(bool pending) { _checkPending = pending; }
    /// Whether the player has been told that there is a daily bonus.
    bool UnlockedNotified() const { return _unlockedNotified; }
    void SetUnlockedNotified(bool notified) { _unlockedNotified = notified; }

    SaveValue Save(SaveDocument& document) override;
    void Load(const SaveValue& saved, SaveDocument& document) override;

private:
    void OnFirstFrame() override;
    void OnAppPause(bool paused) override;

    bool IsDayOfWeek(int day) const { return day >= 0 && day < std::ssize(CurrentBonusSequence()); }

    std::vector<DailyBonusSequence> _sequences;

    int _currentDay = 0, _currentWeek = 0;
    Engine::DateTime _nextPrizeDate;
    bool _canGetPrize = true;
    bool _checkPending = false;
    bool _unlockedNotified = false;
};

}  // namespace QMFramework
