#pragma once

#include <cstdint>

/// The short keys under which a room, its players and its kill-feed messages keep their values.
namespace PropertiesKeys {

// Of the room.
constexpr const char* RoomMaxPlayer = "rmxp";      ///< A byte; all other numbers are ints.
constexpr const char* RoomTimeKey = "rTk";         ///< The round's length in seconds.
constexpr const char* RoomTimeRemainKey = "rTrk";  ///< Whole seconds left.
constexpr const char* Team1Score = "rTs1";
constexpr const char* Team2Score = "rTs2";
constexpr const char* GameModeKey = "rGm";  ///< A member name of `GameMode`.

// Of a player.
constexpr const char* TeamKey = "ptk";  ///< A member name of `Team`.
constexpr const char* KillsKey = "pkk";
constexpr const char* DeathsKey = "pdk";
constexpr const char* HeadshotKey = "phsk";
constexpr const char* DoubleKillKey = "pdkk";
constexpr const char* TripleKillKey = "ptkk";
constexpr const char* FourKillKey = "pfkk";
constexpr const char* FiveKillKey = "pfvk";
constexpr const char* SixKillKey = "pskk";

// Of a kill-feed message.
constexpr const char* KFKiller = "kfkr";
constexpr const char* KFKilled = "kfkd";
constexpr const char* KFGunID = "kfgid";
constexpr const char* KFKillerTeam = "kfkrt";
constexpr const char* KFKillerCountryCode = "kfkcc";
constexpr const char* KFKilledTeam = "kfkdt";
constexpr const char* KFKilledCountryCode = "kfkdcc";
constexpr const char* KFHeadshot = "kfhs";
constexpr const char* KFMessageType = "kfmt";
constexpr const char* KFMessage = "kfmsg";

}  // namespace PropertiesKeys

/// The byte keys of a player's own properties, apart from the game's.
namespace ActorProperties {

constexpr std::uint8_t PlayerName = 255;
constexpr std::uint8_t IsInactive = 254;
constexpr std::uint8_t UserId = 253;

}  // namespace ActorProperties
