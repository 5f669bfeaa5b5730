#pragma once

#include "engine/core/Ref.h"
#include "match/room/PropertyTable.h"

class Room;
enum class Team;

/// A member of a room. Bots are not; the only one is the local player, whose counters for the round live here.
class Player : public Engine::Tracked {
public:
    Player(std::string nickName, int actorNumber, bool isLocal, const PropertyTable& playerProperties = {});

    int ActorNumber() const { return _actorNumber; }
    bool IsLocal() const { return _isLocal; }
    const std::string& NickName() const { return _nickName; }
    void SetNickName(std::string nickName) { _nickName = std::move(nickName); }
    const std::string& CountryCode() const { return _countryCode; }
    void SetCountryCode(std::string countryCode) { _countryCode = std::move(countryCode); }
    /// The room it was last added to, even after that was left.
    Room* RommReference() const { return _rommReference; }
    void SetRommReference(Room* room);

    const PropertyTable& CustomProperties() const { return _customProperties; }
    void ClearCustomProperties() { _customProperties.clear(); }
    /// Merges them in, and tells the room's callback targets. A value of none removes its key.
    void SetCustomProperties(const PropertyTable& properties);
    void SetCustomProperty(const std::string& key, std::any value);
    void SetCustomPropertyAdd(const std::string& key, int addValue);

private:
    void InternalCacheProperties(const PropertyTable& properties);
    void Store(const PropertyTable& properties);

    Engine::Ref<Room> _rommReference;
    int _actorNumber;
    bool _isLocal;
    std::string _nickName, _countryCode;
    PropertyTable _customProperties;
};

/// A player's properties by what they mean.
namespace PlayerExtensions {

Team GetPlayerTeam(const Player* player);
void SetPlayerTeam(Player& player, Team team);
bool IsTeamMate(const Player* player);

template <class T>
T GetPropertyValue(const Player& player, const std::string& key, T fallback) {
    return Extensions::GetKeyValue(player.CustomProperties(), key, std::move(fallback));
}

inline int GetKills(const Player& player) {
    return GetPropertyValue(player, PropertiesKeys::KillsKey, 0);
}
inline int GetDeaths(const Player& player) {
    return GetPropertyValue(player, PropertiesKeys::DeathsKey, 0);
}
inline int GetHeadshot(const Player& player) {
    return GetPropertyValue(player, PropertiesKeys::HeadshotKey, 0);
}

inline void PostKill(Player& player, int count) {
    player.SetCustomPropertyAdd(PropertiesKeys::KillsKey, count);
}
inline void PostDeath(Player& player, int count) {
    player.SetCustomPropertyAdd(PropertiesKeys::DeathsKey, count);
}
inline void PostHeadshot(Player& player, int count) {
    player.SetCustomPropertyAdd(PropertiesKeys::HeadshotKey, count);
}

}  // namespace PlayerExtensions
