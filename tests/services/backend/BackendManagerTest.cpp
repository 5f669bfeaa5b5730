/*
 * Drives BackendManager against the local backend and checks its answers for user data, title
 * data, statistics, ranks and errors. Answers arrive while frames run: a test hands in the shared
 * reply by reference, and Answered() runs two frames and checks that exactly one answer came.
 * LogIn has to come first, because a call without a session is refused at once. The last test
 * builds a BackendServer directly to see which seeding settings it rejects.
 */
#include "services/backend/BackendManager.h"

#include "engine/content/Content.h"
#include "platform/Home.h"
#include "platform/KeyValueStore.h"
#include "platform/Network.h"
#include "platform/local/BackendServer.h"
#include "platform/local/Conditions.h"
#include "platform/local/Database.h"
#include "support/Testing.h"

using namespace Engine;
using namespace Platform;
using namespace Testing;
using testing::ElementsAre;
using testing::Pair;

namespace {

using Dictionary = BackendManager::Dictionary;

/// Takes any one answer of the manager.
struct Reply {
    // One operator fits the different callback shapes: a success flag, a failure that is either an
    // enum or text, and any number of payloads. Enum failures become their names, so tests compare
    // plain strings in both cases. The fold calls Take for each payload, and one without a
    // matching overload does not compile.
    template <class Error, class... Payload>
    void operator()(bool succeeded, const Error& failure, const Payload&... payload) {
        ++count;
        ok = succeeded;
        if constexpr (std::is_enum_v<Error>) {
            error = EnumName(failure);
        } else {
            error = failure;
        }
        (Take(payload), ...);
    }

    // A null pointer empties the field, here and in the next overload, so a value left by an
    // earlier answer cannot satisfy a later check.
    void Take(const Dictionary* values) { data = values ? std::optional(*values) : std::nullopt; }
    void Take(const BackendStatistic* answer) { page = answer ? answer->StatisticPlayers : decltype(page)(); }
    void Take(std::uint32_t answer) { version = answer; }

    // Counts add up over several calls until Answered() sets this back to 0.
    int count = 0;
    bool ok = false;
    std::string error;
    std::optional<Dictionary> data;
    std::vector<BackendStatisticPlayer> page;
    std::uint32_t version = 0;
};

class BackendTest : public testing::Test {
protected:
    void LogIn(BackendManager& client, const std::string& id) {
        client.Login(id, nullptr);
        RunFrames(2);
    }

    /// Waits for the answer that `reply` was handed in for.
    const Reply& Answered() {
        RunFrames(2);
        // Exactly one answer may have come since the last wait: a callback that is never called
        // fails here, and so does one called twice. The exchange also clears the count for the
        // next call.
        EXPECT_EQ(std::exchange(reply.count, 0), 1);
        return reply;
    }

    BackendManager backend;
    Reply reply;
};

}  // namespace

TEST_F(BackendTest, AnswersAtOnceWithoutALogin) {
    LogCapture log;
    // No frame runs after this login starts, so the three calls below still find no session and
    // are answered before they return.
    backend.Login("device", nullptr);
    backend.ClientGetUserData("App", std::ref(reply));
    backend.ClientUpdateStatistic("Kills", 3, std::ref(reply));
    backend.ClientGetTitleData("cp", std::ref(reply));
    EXPECT_EQ(reply.count, 3);
    EXPECT_EQ(reply.error, "NotAuthenticated");
    // Three calls were refused, but the log holds a single error.
    EXPECT_EQ(log.errors.size(), 1u);
    RunFrames(2);
    EXPECT_TRUE(backend.Authenticated());
}

TEST_F(BackendTest, TheProviderRefusesAMadeUpSession) {
    LogIn(backend, "device");
    std::optional<Backend::Failure> failure;
    // This goes past the manager to the provider, with the real player id and an invented session,
    // so the refusal has to come from the provider itself.
    Backend::Provider().ChangeData({backend.PlayerId(), "guess"}, Backend::Shelf::User, {.set = {{"App", "x"}}},
                                   [&](const auto& result) { failure = result.failure; });
    RunFrames(2);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, Backend::ErrorCode::NotAuthenticated);
}

TEST_F(BackendTest, KeepsEachPlayersDataWithItsVersion) {
    // Serves as login id, key and value. It would break a statement if it were pasted into SQL
    // text, so it must come back unchanged.
    const std::string hostile = "'); DROP TABLE records; --";
    LogIn(backend, hostile);
    backend.ClientUpdateUserData(hostile, hostile, nullptr);
    backend.ClientUpdateUserData("App", "mine", std::ref(reply));
    // The two updates are two writes, so the second is answered with version 2, and the same
    // number is kept in the key-value store.
    EXPECT_EQ(Answered().version, 2u);
    EXPECT_EQ(KeyValueStore::GetInt("BackendDataVersion"), 2);
    backend.ClientUpdateUserPublisherData("App", "shared", std::ref(reply));
    EXPECT_TRUE(Answered().ok);

    BackendManager other;
    LogIn(other, "other");
    // Another player's manager is given the first player's id with a new value for App; the first
    // player must still read "mine".
    other.ClientUpdateUserData(backend.PlayerId(), {{"App", "theirs"}}, nullptr);
    backend.ClientGetUserData(std::ref(reply));
    EXPECT_THAT(Answered().data.value(), ElementsAre(Pair(hostile, hostile), Pair("App", "mine")));

    backend.ClientDeleteUserData({"App"}, nullptr);
    backend.ClientGetUserData("App", std::ref(reply));
    EXPECT_FALSE(Answered().data);
    // Publisher data is separate from user data: deleting App there leaves the publisher's App in
    // place.
    backend.ClientGetUserPublisherData(std::ref(reply));
    EXPECT_THAT(Answered().data.value(), ElementsAre(Pair("App", "shared")));
    backend.ClientUpdateUserData("", "value", std::ref(reply));
    EXPECT_EQ(Answered().error, "InvalidParams");
}

TEST_F(BackendTest, ServesTitleDataFromContent) {
    Content::AddFile("titledata/test.json", R"({"motto": "Hold fast", "limits": {"a": 1}, "unasked": ""})");
    LogIn(backend, "device");
    // An absent key is left out of the answer without an error, and a key that was not asked for
    // is not sent. Values are text, so the object under limits comes back as compact JSON.
    backend.ClientGetTitleData(BackendManager::Keys{"motto", "limits", "absent"}, std::ref(reply));
    EXPECT_THAT(Answered().data.value(), ElementsAre(Pair("limits", R"({"a":1})"), Pair("motto", "Hold fast")));
}

TEST_F(BackendTest, RanksThePlayerAmongTheBots) {
    LogIn(backend, "device");
    backend.ClientUpdateUserDisplayName("Ace", nullptr);
    backend.ClientUpdateUserAvatarUrl("7", nullptr);
    backend.ClientUpdateStatistic("Kills", 1, nullptr);
    backend.ClientGetUserStatisticRank("Kills", std::ref(reply), 1);
    ASSERT_EQ(Answered().page.size(), 1u);
    // Positions count from 1, so with a single kill the player stands behind 120 others.
    EXPECT_EQ(reply.page[0].Position, 121);

    backend.ClientUpdateStatistic("Kills", 1'000'000, nullptr);
    backend.ClientGetStatistic("Kills", std::ref(reply), 100, 0);
    ASSERT_EQ(Answered().page.size(), 100u);
    // The value is 1,000,000 and not 1,000,001, because the new value replaces the earlier 1 and
    // is not added to it.
    EXPECT_THAT(reply.page[0], testing::FieldsAre("Ace", backend.PlayerId(), 1'000'000, 1, "7", testing::_));
    EXPECT_TRUE(std::ranges::is_sorted(reply.page, std::greater(), &BackendStatisticPlayer::Value));
}

TEST_F(BackendTest, OnlyARejectedLoginIsDropped) {
    LogIn(backend, "device");
    Network::SetReachability(Network::Reachability::None);
    backend.ClientUpdateStatistic("Kills", 1, std::ref(reply));
    EXPECT_EQ(Answered().error, "ConnectionError");
    EXPECT_TRUE(backend.Authenticated());
    backend.ClientUpdateUserAvatarUrl("3", std::ref(reply));
    EXPECT_EQ(Answered().error, "ConnectionError") << "a refused avatar is answered too";

    Network::SetReachability(Network::Reachability::Lan);
    // Bans the players directly in the database, so the session in use is rejected at the next
    // call. Unlike the connection error above, this clears the player id.
    Database(Home::ServicesFolder() / "backend.sqlite").Run("UPDATE players SET banned = 1");
    backend.ClientUpdateStatistic("Kills", 1, std::ref(reply));
    EXPECT_EQ(Answered().error, "AccountBanned");
    EXPECT_EQ(backend.PlayerId(), "");
}

TEST(BackendServer, RefusesSeedingSettingsThatWouldNeverFinish) {
    // The first hole takes the score range and the second the end of the bots object, so `kills`
    // comes before `bots` in the arguments. A row may repeat a key that the template already has,
    // such as avatars, and its later value has to win. Doubled braces print as single ones.
    const auto settings = [](std::string_view bots, std::string_view kills) {
        return fmt::format(R"({{"backend": {{"statistics": {{"Kills": {{"method": "Last", "bots": {}}}}},
                               "bots": {{"avatars": 2, "firstNames": ["Ash"], "lastNames": ["Owl"],
                                         "countries": ["NZ"], {}}}}}}})",
                           kills, bots);
    };
    const struct {
        std::string bots, kills, place;
    } cases[] = {
        {R"("count": 2000000000)", "[1, 10]", "backend.bots.count: expected a number from 0 to 10000"},
        {R"("count": -5)", "[1, 10]", "backend.bots.count"},
        {R"("count": 3, "avatars": 0)", "[1, 10]", "backend.bots.avatars"},
        {R"("count": 3, "lastNames": [])", "[1, 10]", "backend.bots.lastNames: expected at least one name"},
        {R"("count": 3)", "[0, 10]", "backend.statistics.Kills.bots: expected [worst, best]"},
        {R"("count": 3)", "[10, 1]", "backend.statistics.Kills.bots"},
        {R"("count": 3)", "[1, 1e30]", "backend.statistics.Kills.bots"},
    };
    for (const auto& [bots, kills, place] : cases) {
        // Without a database file the server has to seed again, and so reads the settings written
        // on the next line.
        std::filesystem::remove(Home::ServicesFolder() / "backend.sqlite");
        Content::AddFile("settings/backend.json", settings(bots, kills));
        EXPECT_THAT([] { BackendServer server; }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(place)))
            << bots << " " << kills;
    }

    std::filesystem::remove(Home::ServicesFolder() / "backend.sqlite");
    Content::AddFile("settings/backend.json", settings(R"("count": 3)", "[1, 10]"));
    BackendServer server;
    // The same template with valid values seeds three bots and no player, so a request for ten
    // entries gives three.
    EXPECT_EQ(server.GetLeaderboard("Kills", 0, 10, {.displayName = true}).entries.size(), 3u);
}
