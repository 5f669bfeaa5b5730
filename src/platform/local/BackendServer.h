#pragma once

#include "platform/Backend.h"
#include "platform/local/Database.h"

namespace Platform {

/// What a real backend does on its own machines, on "backend.sqlite" in the services folder. Its title data and its
/// leaderboards' first players come from content.
class BackendServer {
public:
    /// What a request that cannot be granted throws.
    struct Refusal : std::runtime_error {
        Refusal(Backend::ErrorCode reason, const std::string& message) : std::runtime_error(message), code(reason) {}

        Backend::ErrorCode code;
    };

    BackendServer();

    void Transact(const std::function<void()>& request) { _database.Transact(request); }

    Backend::Session Login(const std::string& customId, bool createAccount);
    /// The id of the player that a session was given to.
    std::string Authorise(const Backend::Session& session);

    Backend::Profile GetProfile(const std::string& player, Backend::ProfileView view);
    void SetAvatarUrl(const std::string& player, const std::string& url);
    void SetDisplayName(const std::string& player, const std::string& name);

    Backend::Records GetData(const std::string& reader, Backend::Shelf shelf, const std::string& owner,
                             const std::vector<std::string>& keys);
    Backend::Records GetTitleData(const std::vector<std::string>& keys);
    std::uint32_t ChangeData(const std::string& player, Backend::Shelf shelf, const Backend::DataChange& change);

    void UpdateStatistic(const std::string& player, const Backend::StatisticValue& update);
    std::vector<Backend::StatisticValue> GetStatistics(const std::string& player,
                                                       const std::vector<std::string>& names);
    Backend::Page GetLeaderboard(const std::string& statistic, int start, int count, Backend::ProfileView view);
    Backend::Page GetLeaderboardAround(const std::string& statistic, const std::string& player, int count,
                                       Backend::ProfileView view);

private:
    void SeedTitleData();
    void SeedBots();
    void RequireNotBanned(const std::string& player);

    Database _database;
    std::map<std::string, std::string> _playersByTicket;
};

}  // namespace Platform
