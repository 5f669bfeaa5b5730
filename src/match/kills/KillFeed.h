#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "match/modes/Team.h"

namespace Trivex {
class WeaponID;
}

/// What a line of the kill feed reports. Only kills and team highlights are made and shown.
enum class KillFeedMessageType { WeaponKillEvent, TeamHighlightMessage, Message, KillAssistEvent };

/// The record that a line of the kill feed is written from.
struct KillFeed {
    std::string Killer, KillerCountryCode, Killed, KilledCountryCode, Assistor;
    std::string Message;  ///< A text key.
    bool HeadShot = false;
    Engine::Ref<Trivex::WeaponID> GunID;  ///< None for a kill without a weapon, such as a fall.
    Team KillerTeam = Team::None, KilledTeam = Team::None;
    Engine::Color KillerColor, KilledColor;
    float TimeToShow = 0;
    KillFeedMessageType messageType = KillFeedMessageType::WeaponKillEvent;
};
