/*
 * Turns calls on the Backend interface into delayed requests to a BackendServer in the same
 * process. A method packs its arguments into a lambda, SendAs puts the session check in front,
 * Send posts it for a later frame, and Serve runs it in a transaction. Refusals and other
 * exceptions come back as a Failure in the Result. The lambdas capture by value because the
 * caller's references may be gone by the time they run.
 */
#include "platform/Network.h"
#include "platform/local/BackendServer.h"
#include "platform/local/Conditions.h"

namespace Platform {
namespace {

/// Plays the network's part between the game and a `BackendServer`: requests take a frame or more, and can fail.
class LocalBackend final : public Backend {
public:
    // The one request that uses Send directly, as there is no session to check yet.
    void Login(const std::string& customId, bool createAccount, Answer<Session> answer) override {
        Send(std::move(answer), [=](BackendServer& server) { return server.Login(customId, createAccount); });
    }

    void GetProfile(const Session& session, ProfileView view, Answer<Profile> answer) override {
        SendAs(session, std::move(answer), [=](auto& server, auto& player) { return server.GetProfile(player, view); });
    }

    void SetAvatarUrl(const Session& session, const std::string& url, Answer<> answer) override {
        SendAs(session, std::move(answer), [=](auto& server, auto& player) { server.SetAvatarUrl(player, url); });
    }

    void SetDisplayName(const Session& session, const std::string& name, Answer<> answer) override {
        SendAs(session, std::move(answer), [=](auto& server, auto& player) { server.SetDisplayName(player, name); });
    }

    void GetData(const Session& session, Shelf shelf, const std::string& playerId, const std::vector<std::string>& keys,
                 Answer<Records> answer) override {
        SendAs(session, std::move(answer),
               [=](auto& server, auto& player) { return server.GetData(player, shelf, playerId, keys); });
    }

    void GetTitleData(const Session& session, const std::vector<std::string>& keys, Answer<Records> answer) override {
        SendAs(session, std::move(answer), [=](auto& server, auto&) { return server.GetTitleData(keys); });
    }

    void ChangeData(const Session& session, Shelf shelf, const DataChange& change,
                    Answer<std::uint32_t> answer) override {
        SendAs(session, std::move(answer),
               [=](auto& server, auto& player) { return server.ChangeData(player, shelf, change); });
    }

    void UpdateStatistics(const Session& session, const std::vector<StatisticValue>& values, Answer<> answer) override {
        // The whole list shares one transaction: if the third value is refused, the first two are
        // undone as well.
        SendAs(session, std::move(answer), [=](auto& server, auto& player) {
            for (const StatisticValue& value : values) server.UpdateStatistic(player, value);
        });
    }

    void GetStatistics(const Session& session, const std::vector<std::string>& names,
                       Answer<std::vector<StatisticValue>> answer) override {
        SendAs(session, std::move(answer),
               [=](auto& server, auto& player) { return server.GetStatistics(player, names); });
    }

    void GetLeaderboard(const Session& session, const std::string& statistic, int start, int count, ProfileView view,
                        Answer<Page> answer) override {
        // The player id goes unused, but passing through SendAs still demands a valid session.
        SendAs(session, std::move(answer),
               [=](auto& server, auto&) { return server.GetLeaderboard(statistic, start, count, view); });
    }

    void GetLeaderboardAround(const Session& session, const std::string& statistic, const std::string& playerId,
                              int count, ProfileView view, Answer<Page> answer) override {
        SendAs(session, std::move(answer),
               [=](auto& server, auto&) { return server.GetLeaderboardAround(statistic, playerId, count, view); });
    }

private:
    /// Started by the first request that gets through, and shared with those on their way.
    using LazyServer = std::optional<BackendServer>;

    // Runs when the request is due, not when it was sent, so a network lost in between still fails
    // it. Returns nothing on success.
    static std::optional<Failure> Serve(LazyServer& server, const std::function<void()>& request) {
        if (!Network::IsReachable()) return Failure{ErrorCode::ConnectionError, "There is no network"};
        if (Conditions<Backend>::Get().failing) return Failure{ErrorCode::ServiceUnavailable, "The backend is down"};

        // Refusal must be caught before std::exception, its base, or its own error code would be
        // lost.
        try {
            // Has to happen outside Transact, since the constructor opens a transaction of its
            // own. If it throws, the optional stays empty and the next request tries again.
            if (!server) server.emplace();
            server->Transact(request);
            return std::nullopt;
        } catch (const BackendServer::Refusal& refusal) {
            return Failure{refusal.code, refusal.what()};
        } catch (const std::exception& failure) {
            // Takes in whatever is not a Refusal, such as an SQLite error or a missing row.
            return Failure{ErrorCode::ServiceUnavailable, failure.what()};
        }
    }

    template <class Value, class Request>
    void Send(Answer<Value> answer, Request request) {
        // The lambda shares ownership of the server and does not capture this, so a request on its
        // way still gets its answer after the LocalBackend is gone.
        Conditions<Backend>::Get().Answer([server = _server, answer = std::move(answer), request] {
            Result<Value> result;
            result.failure = Serve(*server, [&] {
                // A request whose Value is std::monostate returns nothing, so there is no result
                // to assign.
                if constexpr (std::is_same_v<Value, std::monostate>) {
                    request(**server);
                } else {
                    // Set before the commit, which can still fail, so a value alone does not mean
                    // success: the failure decides.
                    result.value = request(**server);
                }
            });
            // Called once the transaction is over, so nothing the answer does can roll the request
            // back.
            answer(result);
        });
    }

    /// The request is told whose session it is, and is refused without one.
    template <class Value, class Request>
    void SendAs(const Session& session, Answer<Value> answer, Request request) {
        // Authorising happens inside the request's own transaction, just before the work, and the
        // id it returns is the one the request acts for.
        Send(std::move(answer), [=](BackendServer& server) {
            const std::string player = server.Authorise(session);
            return request(server, player);
        });
    }

    // Tickets are kept in the server's memory, so a session is good only for the LocalBackend that
    // issued it.
    std::shared_ptr<LazyServer> _server = std::make_shared<LazyServer>();
};

}  // namespace

std::unique_ptr<Backend> Backend::MakeLocal() {
    return std::make_unique<LocalBackend>();
}

}  // namespace Platform
