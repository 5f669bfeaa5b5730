#include "match/modes/GameRuntime.h"

#include "match/modes/GameManagerMultiPlayer.h"

bool GameRuntime::GamePlaying() {
    if (!IsMultiplayer) return true;

    const GameManagerMultiPlayer* manager = GameManagerMultiPlayer::Instance();
    return manager && !manager->GameFinish;
}
