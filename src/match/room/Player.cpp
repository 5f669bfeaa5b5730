/*
 * Keeps a player's properties in one table and reports changes to the room's callbacks. The public
 * setters merge and then notify, provided that the player has been given a room, while
 * `InternalCacheProperties` merges silently. The team lives in the same table, stored as its enum
 * name.
 */
#include "match/room/Player.h"

#include "engine/core/Math.h"
#include "engine/core/Names.h"
#include "match/modes/Team.h"
#include "match/room/QMNetwork.h"

Player::Player(std::string nickName, int actorNumber, bool isLocal, const PropertyTable& playerProperties)
    : _actorNumber(actorNumber), _isLocal(isLocal), _nickName(std::move(nickName)) {
    InternalCacheProperties(playerProperties);
}

void Player::SetRommReference(Room* room) {
    _rommReference = room;
}

void Player::SetCustomProperties(const PropertyTable& properties) {
    Store(properties);
    // Comes after the merge, so a callback that asks the player already sees the new values.
    if (_rommReference)
        _rommReference->NetworkClient().RoomCallbackTargets().OnPlayerPropertiesUpdate(*this, properties);
}

void Player::SetCustomProperty(const std::string& key, std::any value) {
    SetCustomProperties({{key, std::move(value)}});
}

void Player::SetCustomPropertyAdd(const std::string& key, int addValue) {
    // The sum is made in 64 bits, so it cannot overflow before `Saturate` narrows it. A missing
    // key counts as 0.
    const std::int64_t current = Extensions::GetKeyValue(_customProperties, key, 0);
    SetCustomProperty(key, Engine::Math::Saturate(current + addValue));
}

void Player::InternalCacheProperties(const PropertyTable& properties) {
    if (const auto entry = properties.find(ActorProperties::PlayerName); entry != properties.end()) {
        // A value of another type yields null here instead of throwing, and the old name stays.
        if (const auto* name = std::any_cast<std::string>(&entry->second)) _nickName = *name;
    }
    Store(properties);
}

void Player::Store(const PropertyTable& properties) {
    Extensions::MergeStringKey(_customProperties, properties);
    // Stripping after the merge lets a null value delete a key: it first replaces the old entry,
    // then goes.
    Extensions::StripKeysWithNullValues(_customProperties);
}

Team PlayerExtensions::GetPlayerTeam(const Player* player) {
    if (!player) return Team::None;
    // A missing entry and an unknown name both end as `None`.
    return Engine::ParseEnum<Team>(GetPropertyValue<std::string>(*player, PropertiesKeys::TeamKey, "None"))
        .value_or(Team::None);
}

void PlayerExtensions::SetPlayerTeam(Player& player, Team team) {
    player.SetCustomProperty(PropertiesKeys::TeamKey, Engine::EnumName(team));
}

bool PlayerExtensions::IsTeamMate(const Player* player) {
    return GetPlayerTeam(player) == GetPlayerTeam(&QMNetwork::LocalPlayer());
}
