/*
 * Runs the round's clock from the game time and mirrors the seconds left into the room. `Init`
 * announces the start, then `GetTime` takes the length and the reference time. From then on a
 * fixed step adds at most one second, until none is left and `FinishRound` tells the match.
 */
#include "match/modes/MatchTimeManager.h"

#include "match/modes/EventHandler.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "match/room/QMNetwork.h"

using namespace Engine;

namespace {

void PublishTimeRemain(int seconds) {
    if (Room* room = QMNetwork::CurrentRoom()) room->SetCustomProperty(PropertiesKeys::RoomTimeRemainKey, seconds);
}

}  // namespace

REGISTER_TYPE(MatchTimeManager);

void MatchTimeManager::Describe(Type<MatchTimeManager>& type) {
    type.Readout("RoundTimeRemain", &MatchTimeManager::RoundTimeRemain)
        .Readout("IsFinished", &MatchTimeManager::IsFinished);
}

void MatchTimeManager::Init() {
    const GameManagerMultiPlayer* match = GameManagerMultiPlayer::Instance();
    // While the match waits, `_initialized` stays false and the fixed steps do nothing until
    // `GetTime` is called.
    if (match && match->GameMatchSate == GameMatchState::Waiting) return;

    SetTimeState(RoomTimeState::Started);
    GetTime();
}

void MatchTimeManager::SetTimeState(RoomTimeState state) {
    _timeState = state;
    if (state == RoomTimeState::Started) EventHandler::CallOnMatchStart();
}

void MatchTimeManager::GetTime() {
    // Without a room there is no length either, and the round ends at once.
    const Room* room = QMNetwork::CurrentRoom();
    const std::optional duration =
        room ? Extensions::GetKeyValue<int>(room->CustomProperties(), PropertiesKeys::RoomTimeKey) : std::nullopt;
    if (duration) {
        _roundDuration = *duration;
        PublishTimeRemain(RoundTimeRemain());
    }
    _reference = Time::Now();
    GameManagerMultiPlayer* match = GameManagerMultiPlayer::Instance();
    // `exchange` hands back the old flag, so a repeated call does not set `Playing` again.
    if (!std::exchange(_initialized, true) && match) match->GameMatchSate = GameMatchState::Playing;
}

void MatchTimeManager::OnFixedStep() {
    if (!_initialized || _isFinished) return;

    // Measuring from the fixed reference keeps lateness from adding up: with a reference of 10.0,
    // the third second falls due at 13.0, however late the second one was noticed.
    if (Time::Now() - _reference - _currentTime >= 1) {
        ++_currentTime;
        PublishTimeRemain(RoundTimeRemain());
    }
    if (RoundTimeRemain() > 0) return;

    PublishTimeRemain(0);
    FinishRound();
}

void MatchTimeManager::FinishRound() {
    EventHandler::CallOnRoundEnd();
    GameManagerMultiPlayer* match = GameManagerMultiPlayer::Instance();
    if (!std::exchange(_isFinished, true) && match) match->OnGameTimeFinish(true);
}
