#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Calendar.h"

/// One update of a statistic.
struct BackendStatisticInfo {
    std::string StatisticName;
    int Value = 0;
    std::uint32_t Version = 0;
};

/// One row of a leaderboard.
struct BackendStatisticPlayer {
    std::string ToString() const;

    std::string DisplayName, PlayerId;
    int Value = 0;
    int Position = 0;       ///< From 1.
    std::string AvatarUrl;  ///< The game keeps the avatar's index here.
    std::string CountryCode;
};

/// One page of a leaderboard.
struct BackendStatistic {
    /// Null when the player is not on it.
    const BackendStatisticPlayer* Find(std::string_view playerId) const;

    std::string StatisticName;
    std::optional<Engine::DateTime> NextResetDateTime = Engine::DateTime::Min();
    std::optional<Engine::DateTime> UpdatedDateTime = Engine::DateTime::Min();  ///< When it arrived, in UTC.
    std::vector<BackendStatisticPlayer> StatisticPlayers;
    int Version = 0;
};
