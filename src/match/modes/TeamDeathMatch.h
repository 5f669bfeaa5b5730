#pragma once

#include "match/modes/IGameModeLogic.h"
#include "match/room/QMRoomBehaviour.h"

/// A kill is a point, and the team with more of them when the time is up wins.
class TeamDeathMatch : public QMRoomBehaviour, public IGameModeLogic, public IRoomCallback {
public:
    /// `None` for a tie.
    Team GetWinnerTeam() const;

    void Initialize() override;
    void OnFinishTime(bool /*gameOver*/) override {}
    void OnLocalPoint(int points, Team teamToAddPoint) override;
    void OnLocalPlayerKill() override;
    void OnLocalPlayerDeath() override {}
    bool isLocalPlayerWinner() const override;

    void OnCustomPropertiesUpdate(const PropertyTable&) override {}
    void OnPlayerPropertiesUpdate(Player&, const PropertyTable&) override {}

private:
    void OnCreate() override { Initialize(); }
};
