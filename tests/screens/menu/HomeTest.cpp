/*
 * Tests the ways from the home screen into a match: the quick start, which picks a map by what was
 * played before, and the map list, which starts the chosen one. It also covers the list's
 * staggered entrance, the texts of a map's item and the note for locked talents. The tests press
 * the buttons through the windows' own methods and read the outcome from App's selected scene.
 * Item 0 of the list stands for any map, so the map at index i is item i + 1.
 */
#include "screens/menu/UIHomeWindow.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIGroup.h"
#include "engine/canvas/UIRect.h"
#include "framework/ui/UIControl.h"
#include "match/modes/MultiPlayerGameData.h"
#include "match/modes/SceneInfo.h"
#include "match/room/QMNetwork.h"
#include "progression/profile/ProfileData.h"
#include "progression/talents/TalenetManager.h"
#include "screens/menu/UIMapSelection.h"
#include "support/Boot.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace {

const std::vector<SceneInfo>& Maps() {
    return MultiPlayerGameData::Instance()->AllScenes;
}

std::string Selected() {
    return App::SelectedScene() ? App::SelectedScene()->SceneName : "none";
}

/// Back from a level start to the home screen, as a finished match would come.
void BackHome() {
    // The loading screen has to be reached first: while the old menu is still up, the wait for the
    // menu below would be over at once.
    ASSERT_TRUE(RunUntil([] { return Scene::Name() == "Loading"; }, 2));
    App::GoToMenu(UIScreenType::Home);
    ASSERT_TRUE(RunUntil([] { return Scene::Name() == "Menu"; }, 2));
    QMNetwork::LeaveRoom();
    RunSeconds(1);
}

UIMapSelection& OpenMapSelection() {
    UIControl::Instance()->ShowScreen(UIScreenType::MapSelection);
    // This Find passes over inactive objects, so on a second opening it also waits until the
    // window is up again.
    EXPECT_TRUE(RunUntil([] { return Scene::Find<UIMapSelection>() != nullptr; }, 1));
    return *Scene::Find<UIMapSelection>();
}

UIMapSelectionItem& Item(const UIMapSelection& window, int index) {
    // Throws if the index is out of range.
    return *window.Items().at(static_cast<std::size_t>(index));
}

float Alpha(const UIMapSelectionItem& item) {
    return item.Require<UIGroup>().Alpha();
}

}  // namespace

TEST(UIHomeWindow, QuickStartsPlayTheMapsInOrderAndThenAnyOfThem) {
    BootToMenu();
    // Starts from the third map, so that the first quick start has to change the selection instead
    // of keeping it.
    App::SetSelectedScene(&Maps()[2]);
    for (int played = 0; played < 6; ++played) {
        Scene::Find<UIHomeWindow>()->OnQuickStart();
        // The first three starts follow the list, one map each. After that the choice is free, and
        // only its being one of the maps is checked.
        if (played < 3) {
            EXPECT_EQ(Selected(), Maps()[played].SceneName) << "after " << played << " matches";
        }
        EXPECT_TRUE(std::ranges::count(Maps(), Selected(), &SceneInfo::SceneName)) << Selected();

        BackHome();
        // Coming home this way records no match, so it is entered by hand. The next quick start
        // goes by these figures: with the first map played once, it moves on to the second.
        SceneStatisticData match;
        match.SceneName = Selected();
        match.PlayedTimes = 1;
        App::User().Statistics().PlayedScene(match);
    }
}

TEST(UIMapSelection, ListsAnyMapAndThenEachMapAndPlaysTheirEntrancesInTurn) {
    BootToMenu();
    UIMapSelection& window = OpenMapSelection();
    ASSERT_EQ(window.Items().size(), Maps().size() + 1);
    EXPECT_EQ(Item(window, 0).Owner().Name(), "AnyMap");
    for (std::size_t i = 0; i < Maps().size(); ++i) EXPECT_EQ(window.Items()[i + 1]->GetSceneInfo(), Maps()[i]);

    // The second pass shows that the entrance plays again when the window is reopened, with the
    // same items.
    for (int pass = 0; pass < 2; ++pass) {
        // The first item's fade is the start of the clock, and the items follow 0.5 s apart, the
        // fourth at 1.5 s. The checks fall at about 0.25 s, 1.45 s, 1.6 s and 2 s: second not in,
        // fourth not in, fourth begun, fourth complete.
        ASSERT_TRUE(RunUntil([&] { return Alpha(Item(window, 0)) > 0; }, 0.5));
        RunSeconds(0.25);
        EXPECT_EQ(Alpha(Item(window, 1)), 0);
        RunSeconds(1.2);
        EXPECT_EQ(Alpha(Item(window, 3)), 0) << "the fourth comes in at 1.5 s";
        RunSeconds(0.15);
        EXPECT_GT(Alpha(Item(window, 3)), 0);
        RunSeconds(0.4);
        EXPECT_EQ(Alpha(Item(window, 3)), 1);

        UIControl::Instance()->ShowScreen(UIScreenType::Home);
        RunSeconds(1);
        OpenMapSelection();
        EXPECT_EQ(window.Items().size(), Maps().size() + 1) << "the items are made once";
    }
}

TEST(UIMapSelection, StartsOnTheLastMapTurnedOnAndOnlyOnce) {
    BootToMenu();
    UIMapSelection& window = OpenMapSelection();
    RunSeconds(2);
    EXPECT_EQ(window.CurrentScene(), nullptr);

    Item(window, 3).SetIsOn(true);
    Item(window, 2).SetIsOn(true);
    // An item reporting that it went off must not clear the choice, so the second map, which is
    // item 2, stays current.
    Item(window, 2).OnToggle(false);
    ASSERT_TRUE(window.CurrentScene());
    EXPECT_EQ(window.CurrentScene()->SceneName, Maps()[1].SceneName);
    window.OnStart();
    EXPECT_EQ(Selected(), Maps()[1].SceneName);

    // A second start, or a quick start, while the first is under way does nothing.
    Item(window, 3).SetIsOn(true);
    window.OnStart();
    // The home window is hidden behind the map list, so inactive objects have to be included to
    // find it.
    Scene::Find<UIHomeWindow>(Inactive::Include)->OnQuickStart();
    EXPECT_EQ(Selected(), Maps()[1].SceneName);
    EXPECT_TRUE(RunUntil([] { return Scene::Name() == "Loading"; }, 2));
}

TEST(UIMapSelection, AnyMapStartsAsTheQuickStartDoes) {
    BootToMenu();
    App::SetSelectedScene(&Maps()[2]);
    UIMapSelection& window = OpenMapSelection();
    RunSeconds(2);
    // No item has been turned on, so the start chooses as the quick start does and the third map
    // selected above is not kept.
    window.OnStart();
    EXPECT_EQ(Selected(), Maps()[0].SceneName) << "for a newcomer, the first map";
}

TEST(UIMapSelectionItem, ShowsTheRoundInWholeMinutesAndTheTeamSize) {
    Object& canvas = Spawn(R"({"from": "ui/Canvas", "children": [{"from": "menu/MapItem"}]})");
    auto& item = *canvas.FindInChildren<UIMapSelectionItem>();
    // Both figures drop the remainder: 90 s is 1 min and 59 s is 0 min, and 3 players make teams
    // of 1.
    const struct {
        int roomTime, maxPlayer;
        std::string_view time, team;
    } cases[] = {{300, 10, "5 min", "5 vs 5"}, {90, 8, "1 min", "4 vs 4"}, {59, 3, "0 min", "1 vs 1"}};
    for (const auto& [roomTime, maxPlayer, time, team] : cases) {
        item.Set({.ShowName = "Quay", .MaxPlayer = static_cast<std::uint8_t>(maxPlayer), .RoomTime = roomTime});
        EXPECT_EQ(Scene::FindNamed("Time")->FindInChildren<Label>()->Text(), time);
        EXPECT_EQ(Scene::FindNamed("Team")->FindInChildren<Label>()->Text(), team);
        EXPECT_EQ(Scene::FindNamed("Title")->Require<Label>().Text(), "Quay");
    }
}

TEST(UIHomeWindow, LockedTalentsShowANoteAndNoScreen) {
    BootToMenu();
    // The test needs a profile whose talents are still locked; otherwise the press would open the
    // screen.
    ASSERT_FALSE(App::Talents().Unlocked());
    Scene::Find<UIHomeWindow>()->OnTalent();
    RunSeconds(1);
    EXPECT_EQ(UIControl::Instance()->CurrentScreen()->ScreenType(), UIScreenType::Home);
    ASSERT_TRUE(Scene::FindNamed("Message"));
    EXPECT_EQ(Scene::FindNamed("Message")->Require<Label>().Text(), "Win missions to open talents.");
    // The note stands between the home's buttons, clear of Maps beside it.
    const Rect note = Ref(Scene::FindNamed("Toast")->FindDescendant("Content"))->Require<UIRect>().ScreenBounds();
    const Rect maps = Scene::FindNamed("Maps")->Require<UIRect>().ScreenBounds();
    // The right edge of the note has to lie left of the left edge of the Maps button, so they
    // cannot overlap.
    EXPECT_LT(note.Max().x, maps.min.x);
}
