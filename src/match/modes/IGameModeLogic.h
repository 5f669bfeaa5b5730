#pragma once

#include "match/modes/Team.h"

/// The rules by which a match is scored and won.
class IGameModeLogic {
public:
    virtual ~IGameModeLogic() = default;

    /// Offers itself to the match's manager.
    virtual void Initialize() = 0;
    virtual void OnFinishTime(bool gameOver) = 0;
    virtual void OnLocalPoint(int points, Team teamToAddPoint) = 0;
    virtual void OnLocalPlayerKill() = 0;
    virtual void OnLocalPlayerDeath() = 0;
    virtual bool isLocalPlayerWinner() const = 0;
};
