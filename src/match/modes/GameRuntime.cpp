/*
 * Answers from whichever manager the `IsMultiplayer` flag selects; with the flag set, a missing
 * team manager means not playing.
 */
#include "match/modes/GameRuntime.h"

#include "match/mission/GameManager.h"
#include "match/modes/GameManagerMultiPlayer.h"

bool GameRuntime::GamePlaying() {
    if (!IsMultiplayer) return !GameManager::IsVaild() || GameManager::Instance()->Playing();

    const GameManagerMultiPlayer* manager = GameManagerMultiPlayer::Instance();
    return manager && !manager->GameFinish;
}
