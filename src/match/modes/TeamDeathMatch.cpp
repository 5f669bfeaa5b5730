/*
 * Scores the match in the room and keeps no totals of its own. A local kill passes one point for
 * the team found on the local player, and the winner is worked out afresh from the room's two
 * scores.
 */
#include "match/modes/TeamDeathMatch.h"

#include "match/modes/GameManagerMultiPlayer.h"

namespace {

Team LocalTeam() {
    return PlayerExtensions::GetPlayerTeam(&QMNetwork::LocalPlayer());
}

}  // namespace

REGISTER_TYPE(TeamDeathMatch);

void TeamDeathMatch::Initialize() {
    GameManagerMultiPlayer* manager = GameManagerMultiPlayer::Instance();
    // A logic that the manager turns down must leave the match's state alone.
    if (manager && manager->IsGameMode(GameMode::TDM, *this)) manager->GameMatchSate = GameMatchState::Starting;
}

void TeamDeathMatch::OnLocalPoint(int points, Team teamToAddPoint) {
    if (Room* room = QMNetwork::CurrentRoom()) RoomExtensions::SetTeamScore(*room, teamToAddPoint, points);
}

void TeamDeathMatch::OnLocalPlayerKill() {
    OnLocalPoint(1, LocalTeam());
}

Team TeamDeathMatch::GetWinnerTeam() const {
    const Room* room = QMNetwork::CurrentRoom();
    if (!room) return Team::None;

    const int team1 = RoomExtensions::GetRoomScore(*room, Team::Team1);
    const int team2 = RoomExtensions::GetRoomScore(*room, Team::Team2);
    if (team1 == team2) return Team::None;
    return team1 > team2 ? Team::Team1 : Team::Team2;
}

bool TeamDeathMatch::isLocalPlayerWinner() const {
    const Team winner = GetWinnerTeam();
    // A tie gives `None`, which is also the team of a player without one, so it is ruled out
    // first.
    return winner != Team::None && winner == LocalTeam();
}
