/*
 * Checks the single offline room: how it is opened and left, how kills and team scores are stored
 * as properties, and in what order changes reach their listeners. Watchers write each change they
 * hear into one shared list, which shows the order across objects.
 */
#include "match/modes/Team.h"
#include "match/room/QMRoomBehaviour.h"
#include "support/Testing.h"

using namespace Engine;
using namespace PropertiesKeys;
using testing::ElementsAre;

namespace {

std::vector<std::string> heard;

struct Watcher : QMRoomBehaviour, IRoomCallback {
    void OnCustomPropertiesUpdate(const PropertyTable& changed) override {
        // Reads one entry of the change and expects a text key with a whole number, since any
        // other type would throw.
        const auto& [key, value] = *changed.begin();
        heard.push_back(fmt::format("{} {}={}", Owner().Name(), std::get<std::string>(key), std::any_cast<int>(value)));
        // The action is taken out before it runs. A change made inside it comes back to this same
        // watcher and would otherwise start it again.
        if (once) std::exchange(once, nullptr)();
    }
    void OnPlayerPropertiesUpdate(Player&, const PropertyTable& changed) override { OnCustomPropertiesUpdate(changed); }

    std::function<void()> once;
};

Watcher& NewWatcher(const char* name) {
    return Object::Create(name).Add<Watcher>();
}

}  // namespace

TEST(Room, OnlyOneExistsAndEachStartsWithCleanCounters) {
    Player& player = QMNetwork::LocalPlayer();
    ASSERT_TRUE(
        QMNetwork::CreateRoom("First", {.MaxPlayers = 2, .CustomRoomProperties = {{RoomMaxPlayer, std::uint8_t{8}}}}));
    NewWatcher("W");
    PlayerExtensions::PostKill(player, 1);
    PlayerExtensions::PostKill(player, 1);
    // Each kill adds to the stored count, so listeners hear the running total.
    EXPECT_THAT(heard, ElementsAre("W pkk=1", "W pkk=2"));

    Testing::LogCapture log;
    EXPECT_FALSE(QMNetwork::CreateRoom("Second", {}));
    EXPECT_EQ(log.errors.size(), 1u);
    Testing::Spawn(R"({"components": {"OfflineRoom": {}}})");
    EXPECT_EQ(QMNetwork::CurrentRoom()->MaxPlayers(), 8);

    QMNetwork::LeaveRoom();
    Testing::Spawn(R"({"components": {"OfflineRoom": {"GameTime": 90}}})");
    EXPECT_EQ(Extensions::GetKeyValue<int>(QMNetwork::CurrentRoom()->CustomProperties(), RoomTimeKey), 90);
    // The player outlives the room, so opening a new one has to reset the counters.
    EXPECT_EQ(PlayerExtensions::GetKills(player), 0);
    EXPECT_THAT(QMNetwork::PlayerList(), ElementsAre(&player));
}

TEST(Room, ANestedChangeOrADestroyedTargetDoesNotDisturbADispatch) {
    QMNetwork::CreateRoom("Room", {});
    Room& room = *QMNetwork::CurrentRoom();
    Watcher &a = NewWatcher("A"), &doomed = NewWatcher("Doomed");
    NewWatcher("B");
    NewWatcher("Off").SetEnabled(false);
    // This watcher already listens by itself. Adding it again must not make it hear a change
    // twice.
    QMNetwork::AddCallbackTarget(a);
    a.once = [&] {
        DestroyNow(&doomed);
        NewWatcher("Late");
        RoomExtensions::SetTeamScore(room, Team::Team2, 5);
    };

    RoomExtensions::SetTeamScore(room, Team::Team1, 1);

    // The inner change is dispatched in full before the outer one goes on to B. Late hears the
    // inner change but not the outer, which had begun before it existed, and neither Doomed nor
    // the disabled watcher is heard.
    EXPECT_THAT(heard, ElementsAre("A rTs1=1", "A rTs2=5", "B rTs2=5", "Late rTs2=5", "B rTs1=1"));
    EXPECT_EQ(RoomExtensions::GetRoomScore(room, Team::Team1), 1);
    EXPECT_EQ(RoomExtensions::GetRoomScore(room, Team::All), 0);
}

TEST(Room, APointForBothTeamsAddsToTheSecondTeamsScore) {
    QMNetwork::CreateRoom("Room", {});
    Room& room = *QMNetwork::CurrentRoom();
    RoomExtensions::SetTeamScore(room, Team::Team2, 5);
    RoomExtensions::SetTeamScore(room, Team::All, 2);
    RoomExtensions::SetTeamScore(room, Team::None, 9);

    // The point for both is added to the 5, giving 7, and one for no team changes nothing. Team1's
    // key is never written, and a missing key reads as 0.
    EXPECT_EQ(RoomExtensions::GetRoomScore(room, Team::Team2), 7);
    EXPECT_EQ(RoomExtensions::GetRoomScore(room, Team::Team1), 0);
    EXPECT_FALSE(room.CustomProperties().contains(PropertyKey(std::string(Team1Score))));
}
