/*
 * Exercises the leaderboard screen: how a row presents an entry, how late or missing answers are
 * handled, and how rows are reused. A fixture opens the screen and reduces its state to the names
 * of the parts that are active, so a check can demand the table, the loading mark or the empty
 * mark and nothing else. Delays and connection loss are set on the local backend and network, and
 * time is then run past the moment an answer is due. The order of those waits is what gives each
 * check its meaning.
 */
#include "screens/profile/UIStatisticWindow.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "framework/ui/UIControl.h"
#include "platform/Backend.h"
#include "platform/Network.h"
#include "platform/local/Conditions.h"
#include "progression/profile/ProfileData.h"
#include "services/backend/StatisticManager.h"
#include "support/Boot.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace {

// Keeps one reference to the window while the screen is left and opened again, so the cases rely
// on the window outliving a change of screen.
struct Leaderboard {
    Leaderboard() {
        BootToMenu();
        Open();
        window = Scene::Find<UIStatisticWindow>();
    }

    // The half second covers the opening only. It is far shorter than the five-second delay set
    // later, so a table seen right after this call cannot come from a new request.
    void Open() const {
        UIControl::Instance()->ShowScreen(UIScreenType::LeadBoard);
        RunSeconds(0.5);
    }
    void Leave() const {
        UIControl::Instance()->ShowScreen(UIScreenType::Home);
        RunSeconds(1);
    }

    Object& Part(std::string_view name) const { return *Ref(window->Owner().FindDescendant(name)); }
    /// Which of the table, the loading mark and the empty mark show.
    std::string Showing() const {
        std::string shown;
        for (const char* name : {"Table", "Loading", "Nothing"}) {
            if (Part(name).IsActive()) shown += name;
        }
        return shown;
    }
    int ActiveRows() const {
        return static_cast<int>(
            std::ranges::count_if(window->Rows(), [](auto& row) { return row->Owner().IsActive(); }));
    }
    // Needs at least one row that has been filled, so it may be called only while the table shows.
    int FirstValue() const { return window->Rows().front()->Data()->Value; }
    /// The statistics service's page, which comes from its cache when it is fresh.
    static int FirstValueOf(StatisticItemData& statistic) {
        // The callback writes to this local by reference, so the answer has to come before the
        // function returns, as it does from the cache. Otherwise -1 is returned.
        int value = -1;
        App::StatisticManager().GetStatisticRank(statistic, [&](bool ok, const BackendStatistic* page) {
            if (ok && !page->StatisticPlayers.empty()) value = page->StatisticPlayers.front().Value;
        });
        return value;
    }

    Ref<UIStatisticWindow> window;
};

}  // namespace

TEST(Leaderboard, RowsShowMedalsPlacesAndThePlayersOwnNameAndAvatar) {
    const Leaderboard board;
    RunSeconds(1);
    ASSERT_EQ(board.Showing(), "Table");
    auto& row = *board.window->Rows().front();
    Object& place = *row.Owner().FindDescendant("Place");
    // Gives the index of the last active icon, or -1 if none is on.
    const auto iconShown = [&] {
        int shown = -1;
        const char* icons[] = {"Gold", "Silver", "Bronze", "TopTen", "Rest"};
        for (int index = 0; index < 5; ++index) {
            if (row.Owner().FindDescendant(icons[index])->IsActive()) shown = index;
        }
        return shown;
    };

    // The first three places get a medal and no number, places up to ten share the fourth icon,
    // and the rest take the fifth. So 10 gives icon 3 and 25 gives icon 4, while 0 and -1 fall to
    // icon 4 as well.
    const struct {
        int position, icon;
        bool number;
    } places[] = {{1, 0, false}, {2, 1, false}, {3, 2, false}, {7, 3, true},
                  {10, 3, true}, {25, 4, true}, {-1, 4, true}, {0, 4, true}};
    for (const auto& expected : places) {
        SCOPED_TRACE(expected.position);
        BackendStatisticPlayer entry;
        entry.Position = expected.position;
        entry.DisplayName = "<color=red>Red</color>";
        entry.PlayerId = "someone";
        // One row takes every entry in turn, so each call must also switch off what the previous
        // entry had turned on.
        row.Set(entry);
        EXPECT_EQ(iconShown(), expected.icon);
        EXPECT_EQ(place.IsActive(), expected.number);
        if (expected.number) {
            // No place yet shows a dash, not an empty frame.
            EXPECT_EQ(place.Require<Label>().Text(), expected.position > 0 ? std::to_string(expected.position) : "-");
        }
        // A name that contains markup has to appear letter by letter and must not colour the
        // label.
        EXPECT_EQ(row.Owner().FindDescendant("Name")->Require<Label>().PlainText(), "<color=red>Red</color>");
    }

    PlayerProfile& player = App::User().Profile();
    player.SetAvatarIndex(4);
    player.SetDisplayName("Newer");
    BackendStatisticPlayer mine;
    // The entry carries the player's own id but an old name and avatar. The row must prefer the
    // profile's values, since the board can lag behind a change just made.
    mine.PlayerId = player.Id();
    mine.DisplayName = "Older";
    mine.AvatarUrl = "1";
    mine.Position = 12;
    row.Set(mine);
    EXPECT_TRUE(row.Owner().FindDescendant("Mine")->IsActive());
    EXPECT_EQ(row.Owner().FindDescendant("Name")->Require<Label>().Text(), "Newer");
    EXPECT_EQ(row.Owner().FindDescendant("Picture")->Require<UIImage>().GetSprite(), App::User().GetAvatar(4));
}

TEST(Leaderboard, ALateAnswerFillsNoOtherTabAndAScreenLeftWhileLoadingAsksAgain) {
    const Leaderboard board;
    auto& victories = *App::StatisticManager().Victories();
    auto& kills = *App::StatisticManager().Kills();
    EXPECT_EQ(board.window->Current(), &victories);
    RunSeconds(1);
    EXPECT_EQ(board.Showing(), "Table");

    // From here answers take five seconds. The refresh asks for victories at 0 s and the other tab
    // asks for kills at 1 s, so the answers are due at 5 s and 6 s. The checks fall at 5.5 s, with
    // only the first one in, and at 6.5 s, with both.
    Platform::Conditions<Platform::Backend>::Get().delay = 5;
    board.window->OnRefresh();
    RunSeconds(1);
    board.Part("KillsTab").Require<UIStatisticItem>().Selected();
    EXPECT_EQ(board.window->Current(), &kills);
    RunSeconds(4.5);  // The answer for victories is in, and is not shown.
    EXPECT_EQ(board.Showing(), "Loading");
    RunSeconds(1);
    EXPECT_EQ(board.Showing(), "Table");
    EXPECT_EQ(board.FirstValue(), Leaderboard::FirstValueOf(kills));
    // The two boards must start with different values, or the check before this one could not tell
    // whose rows are shown.
    EXPECT_NE(Leaderboard::FirstValueOf(kills), Leaderboard::FirstValueOf(victories));

    // Switching back to the tab shown reloads nothing; the refresh does, within the cache's life.
    board.Part("KillsTab").Require<UIStatisticItem>().Selected();
    EXPECT_EQ(board.Showing(), "Table");
    board.window->OnRefresh();
    EXPECT_EQ(board.Showing(), "Loading");

    // Its answer comes while the screen is away, and the return asks again, from the cache.
    board.Leave();
    // Leaving takes one second and this wait five more, which is past the delay, so the answer
    // arrives with the screen closed.
    RunSeconds(5);
    board.Open();
    EXPECT_EQ(board.Showing(), "Table");
    EXPECT_EQ(board.window->Current(), &kills);
}

TEST(Leaderboard, OfflineTheEmptyMarkShowsAndFewerEntriesHideTheRowsLeftOver) {
    const Leaderboard board;
    RunSeconds(1);
    // The count with a connection is the yardstick for the state after it has been lost and
    // restored.
    const int rows = board.ActiveRows();
    ASSERT_GT(rows, 3);

    Platform::Network::SetReachability(Platform::Network::Reachability::None);
    board.window->OnRefresh();
    RunSeconds(1);
    EXPECT_EQ(board.Showing(), "Nothing");

    Platform::Network::SetReachability(Platform::Network::Reachability::Lan);
    board.window->OnRefresh();
    RunSeconds(1);
    EXPECT_EQ(board.Showing(), "Table");
    EXPECT_EQ(board.ActiveRows(), rows);
    // The list of rows is no longer than the number shown, so refilling the table has reused its
    // rows and not added new ones.
    EXPECT_EQ(board.window->Rows().size(), static_cast<std::size_t>(rows));
}
