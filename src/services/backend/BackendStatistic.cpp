/*
 * Gives a leaderboard row a one-line text form and finds a player's row in a page.
 */
#include "services/backend/BackendStatistic.h"

#include <fmt/format.h>

#include <algorithm>

std::string BackendStatisticPlayer::ToString() const {
    return fmt::format("Name: {} Id: {} Value: {} Position: {} Avatar: {} Country: {}", DisplayName, PlayerId, Value,
                       Position, AvatarUrl, CountryCode);
}

const BackendStatisticPlayer* BackendStatistic::Find(std::string_view playerId) const {
    const auto found = std::ranges::find(StatisticPlayers, playerId, &BackendStatisticPlayer::PlayerId);
    // Points into StatisticPlayers, so adding rows or destroying the page can leave it dangling.
    // With duplicate ids the first row wins.
    return found == StatisticPlayers.end() ? nullptr : &*found;
}
