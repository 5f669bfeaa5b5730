#pragma once

#include "match/room/Player.h"

class QMNetworkClient;

/// The most players, bots included, that content may give a room: the match makes teams and bots for each.
inline constexpr std::uint8_t MostPlayers = 32;

struct RoomOptions {
    std::uint8_t MaxPlayers = 0;
    std::string SceneName;
    PropertyTable CustomRoomProperties;
};

/// The room of a team match. Its properties hold the round's clock and scores, and every change is reported at once.
class Room : public Engine::Tracked {
public:
    Room(QMNetworkClient& client, std::string roomName, const RoomOptions& options);

    QMNetworkClient& NetworkClient() const { return _client; }
    const std::string& Name() const { return _name; }
    int MaxPlayers() const { return _maxPlayers; }
    const std::string& SceneName() const { return _sceneName; }

    const PropertyTable& CustomProperties() const { return _customProperties; }
    /// Merges them in, and tells the callback targets. A value of none is stored as such.
    void SetCustomProperties(const PropertyTable& properties);
    void SetCustomProperty(const std::string& key, std::any value);

    /// By actor number.
    const std::map<int, Engine::Ref<Player>>& Players() const { return _players; }
    /// False when the player's actor number is taken.
    bool AddPlayer(Player& player);

private:
    void InternalCacheProperties(const PropertyTable& properties);
    void OnPropertiesUpdate(const PropertyTable& changed);
    void StorePlayer(Player& player);

    QMNetworkClient& _client;
    std::string _name, _sceneName;
    std::uint8_t _maxPlayers;
    PropertyTable _customProperties;
    std::map<int, Engine::Ref<Player>> _players;
};

/// A room's properties by what they mean.
namespace RoomExtensions {

int GetRoomScore(const Room& room, Team team);
void SetTeamScore(Room& room, Team team, int scoreToAdd);

}  // namespace RoomExtensions
