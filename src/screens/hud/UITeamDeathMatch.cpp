/*
 * Repaints both score labels when a room property update carries either team's score; other
 * updates, and calls without a current room, leave the labels alone.
 */
#include "screens/hud/UITeamDeathMatch.h"

#include "engine/canvas/Label.h"
#include "engine/core/Format.h"
#include "match/modes/Team.h"
#include "match/room/Room.h"

using namespace Engine;

REGISTER_TYPE(UITeamDeathMatch);

void UITeamDeathMatch::Describe(Type<UITeamDeathMatch>& type) {
    type.Field("team1Score", &UITeamDeathMatch::_team1Score).Field("team2Score", &UITeamDeathMatch::_team2Score);
}

void UITeamDeathMatch::OnCustomPropertiesUpdate(const PropertyTable& propertiesThatChanged) {
    const Room* room = QMNetwork::CurrentRoom();
    if (!room || (!propertiesThatChanged.contains(std::string(PropertiesKeys::Team1Score)) &&
                  !propertiesThatChanged.contains(std::string(PropertiesKeys::Team2Score))))
        return;

    // Both scores are read back from the room, not from the table, since the table may carry just
    // one of them.
    _team1Score->SetText(FormatNumber(RoomExtensions::GetRoomScore(*room, Team::Team1)));
    _team2Score->SetText(FormatNumber(RoomExtensions::GetRoomScore(*room, Team::Team2)));
}
