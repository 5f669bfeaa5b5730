#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Calendar.h"
#include "platform/Service.h"

namespace Platform {

/// The online game backend: accounts, what they store, and leaderboards. Everything but `Login` needs its session.
class Backend : public Service<Backend> {
public:
    enum class ErrorCode {
        None,
        InvalidParams,
        NotAuthenticated,
        AccountBanned,
        AccountNotFound,
        ConnectionError,
        ServiceUnavailable
    };

    struct Failure {
        ErrorCode code = ErrorCode::None;
        std::string message;
    };

    template <class Value>
    struct Result {
        std::optional<Failure> failure;
        Value value{};
    };

    template <class Value = std::monostate>
    using Answer = std::function<void(const Result<Value>&)>;

    struct Session {
        std::string playerId, ticket;

        bool IsLoggedIn() const { return !ticket.empty(); }
    };

    /// Which parts of a profile a request wants; the others come back empty.
    struct ProfileView {
        bool avatarUrl = false, displayName = false, locations = false;
    };

    struct Profile {
        std::string avatarUrl, displayName;
        std::vector<std::string> locations;  ///< A country code for each, or an empty text.
    };

    /// A player's data for this game, or for all games of its publisher.
    enum class Shelf { User, Publisher };
    using Records = std::map<std::string, std::string>;

    struct DataChange {
        Records set;
        std::vector<std::string> remove;
        bool isPublic = false;  ///< Whether other players may read what is set.
    };

    struct StatisticValue {
        std::string name;
        int value = 0;
    };

    struct Entry {
        std::string playerId, displayName;
        int value = 0;
        int position = 0;  ///< From 0.
        std::optional<Profile> profile;
    };

    struct Page {
        std::vector<Entry> entries;
        std::optional<Engine::DateTime> nextReset;
        int version = 0;
    };

    static std::unique_ptr<Backend> MakeLocal();

    virtual void Login(const std::string& customId, bool createAccount, Answer<Session> answer) = 0;

    virtual void GetProfile(const Session& session, ProfileView view, Answer<Profile> answer) = 0;
    virtual void SetAvatarUrl(const Session& session, const std::string& url, Answer<> answer) = 0;
    virtual void SetDisplayName(const Session& session, const std::string& name, Answer<> answer) = 0;

    // No keys stand for all. Of another player's data only what is public can be read.
    virtual void GetData(const Session& session, Shelf shelf, const std::string& playerId,
                         const std::vector<std::string>& keys, Answer<Records> answer) = 0;
    virtual void GetTitleData(const Session& session, const std::vector<std::string>& keys, Answer<Records> answer) = 0;
    /// Answers with the shelf's version, which each change raises.
    virtual void ChangeData(const Session& session, Shelf shelf, const DataChange& change,
                            Answer<std::uint32_t> answer) = 0;

    virtual void UpdateStatistics(const Session& session, const std::vector<StatisticValue>& values,
                                  Answer<> answer) = 0;
    virtual void GetStatistics(const Session& session, const std::vector<std::string>& names,
                               Answer<std::vector<StatisticValue>> answer) = 0;
    virtual void GetLeaderboard(const Session& session, const std::string& statistic, int start, int count,
                                ProfileView view, Answer<Page> answer) = 0;
    /// For a player who is not on the board this is the board's end.
    virtual void GetLeaderboardAround(const Session& session, const std::string& statistic, const std::string& playerId,
                                      int count, ProfileView view, Answer<Page> answer) = 0;
};

}  // namespace Platform
