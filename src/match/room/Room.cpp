/*
 * Keeps a room's properties and players. A property change is merged first and reported through
 * the client second, so a target that reads the room already sees the new value. Scores are
 * ordinary properties and take the same path.
 */
#include "match/room/Room.h"

#include "engine/core/Math.h"
#include "match/modes/Team.h"
#include "match/room/QMNetworkClient.h"

namespace {

// Any team but the first gets the second's key, so callers must sort out the other members
// beforehand.
const char* ScoreKey(Team team) {
    return team == Team::Team1 ? PropertiesKeys::Team1Score : PropertiesKeys::Team2Score;
}

}  // namespace

Room::Room(QMNetworkClient& client, std::string roomName, const RoomOptions& options)
    : _client(client), _name(std::move(roomName)), _sceneName(options.SceneName), _maxPlayers(options.MaxPlayers) {
    InternalCacheProperties(options.CustomRoomProperties);
}

void Room::SetCustomProperties(const PropertyTable& properties) {
    Extensions::Merge(_customProperties, properties);
    OnPropertiesUpdate(properties);
}

void Room::SetCustomProperty(const std::string& key, std::any value) {
    // `GetKeyValue` treats an empty key as absent, so a value stored under one could not be read
    // back.
    if (!key.empty()) SetCustomProperties({{key, std::move(value)}});
}

bool Room::AddPlayer(Player& player) {
    if (_players.contains(player.ActorNumber())) return false;

    StorePlayer(player);
    return true;
}

void Room::InternalCacheProperties(const PropertyTable& properties) {
    // Overrides `RoomOptions::MaxPlayers`: 8 there and 10 here gives 10. The value must be a
    // `std::uint8_t`, the type of the fallback; an `int` would throw.
    _maxPlayers = Extensions::GetKeyValue(properties, PropertiesKeys::RoomMaxPlayer, _maxPlayers);
    Extensions::MergeStringKey(_customProperties, properties);
}

void Room::OnPropertiesUpdate(const PropertyTable& changed) {
    _client.RoomCallbackTargets().OnCustomPropertiesUpdate(changed);
}

void Room::StorePlayer(Player& player) {
    _players[player.ActorNumber()] = &player;
    player.SetRommReference(this);
}

int RoomExtensions::GetRoomScore(const Room& room, Team team) {
    if (team != Team::Team1 && team != Team::Team2) return 0;
    return Extensions::GetKeyValue(room.CustomProperties(), ScoreKey(team), 0);
}

void RoomExtensions::SetTeamScore(Room& room, Team team, int scoreToAdd) {
    if (team == Team::None) return;
    // Every team but the first scores for the second, `All` too: it adds to what the second team has.
    const Team scorer = team == Team::Team1 ? Team::Team1 : Team::Team2;
    // Adding in 64 bits keeps 2147483647 + 1 from overflowing before `Saturate` sees it.
    room.SetCustomProperty(ScoreKey(scorer),
                           Engine::Math::Saturate(std::int64_t{GetRoomScore(room, scorer)} + scoreToAdd));
}
