#pragma once

#include "framework/core/Singleton.h"

enum class RoomTimeState { None, Started, Countdown, Waiting };

/// The round's clock. It starts the round on its first frame, keeps the seconds left in the room, and ends the round.
class MatchTimeManager : public QMFramework::Singleton<MatchTimeManager> {
public:
    static void Describe(Engine::Type<MatchTimeManager>& type);

    // Whole seconds.
    int RoundDuration() const { return _roundDuration; }
    int CurrentTime() const { return _currentTime; }
    int RoundTimeRemain() const { return _roundDuration - _currentTime; }

    bool IsFinished() const { return _isFinished; }
    RoomTimeState TimeState() const { return _timeState; }
    /// `Started` announces the start of the match.
    void SetTimeState(RoomTimeState state);

    void Init();
    /// Reads the round's length from the room, and starts counting.
    void GetTime();
    void FinishRound();

private:
    void OnFirstFrame() override { Init(); }
    void OnFixedStep() override;

    int _roundDuration = 0;
    RoomTimeState _timeState = RoomTimeState::None;
    int _currentTime = 0;
    bool _initialized = false;
    double _reference = -1;  ///< The game time at which it began to count.
    bool _isFinished = false;
};
