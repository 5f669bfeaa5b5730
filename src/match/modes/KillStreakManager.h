#pragma once

#include <deque>

#include "framework/core/Singleton.h"
#include "match/modes/KillNotifierData.h"

/// Counts the local player's kills in a row, adds the streaks to the player's properties, and shows their
/// announcements one at a time.
class KillStreakManager : public QMFramework::Singleton<KillStreakManager> {
public:
    static void Describe(Engine::Type<KillStreakManager>& type);

    int CurrentStreak() const { return _currentStreak; }
    void SetCurrentStreak(int streak) { _currentStreak = streak; }

    /// Takes the next announcement off the queue, or null.
    KillStreakInfo* GetQueueNotifier();
    /// Shows the next announcement. False when none is waiting.
    bool CheckQueue();

private:
    void OnEnable() override;
    void OnFrame() override;

    void OnLocalKill(const KillInfo& killInfo);
    void OnLocalPlayerDeath();
    /// The configuration's own entry goes on the queue, so one queued twice shows its latest values twice.
    void Enqueue(KillStreakType type, int killId, const KillInfo& killInfo);
    void Pace();
    void RunCombo();

    Engine::Ref<Engine::Object> _content;  ///< The parent of the announcements.
    int _currentStreak = 0;
    float _timer = 0;
    float _comboTimeRemain = -1;
    std::deque<std::size_t> _queueNotifier;  ///< Places in the configuration's list.
};
