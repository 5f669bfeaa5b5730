#include "match/modes/GameRuntime.h"

bool GameRuntime::GamePlaying() {
    return true;
}
