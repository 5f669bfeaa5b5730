/*
 * Checks the screens of a round, from single widgets to the whole set. The bar and pause tests
 * spawn one prefab on a bare canvas and drive it through room properties or its own methods. The
 * RoundScreens tests load a real round through Begin and then go through UIReference, the popups
 * and simulated input, running frames or seconds between an action and its check wherever the
 * screen needs time to follow. Screens that may be hidden are looked up with Inactive::Include.
 */
#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIRect.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Screen.h"
#include "match/bots/AIAgent.h"
#include "match/bots/combat/HealthScript.h"
#include "match/modes/AIManager.h"
#include "match/modes/DamageData.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "player/inventory/SimpleInventoryMobile.h"
#include "player/weapons/IWeaponReloading.h"
#include "progression/powerups/PowerupData.h"
#include "progression/powerups/UIBuyPowerupPopup.h"
#include "screens/hud/UIHUDWeaponSlot.h"
#include "screens/hud/UILeaveBattlePopup.h"
#include "screens/hud/UIPause.h"
#include "screens/hud/UIReference.h"
#include "screens/hud/UIScoreboard.h"
#include "screens/hud/UISettingPopup.h"
#include "screens/meta/UINotEnoughCurrency.h"
#include "screens/results/UITDMFinish.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Testing;
using QMFramework::App;
using testing::ElementsAre;

namespace {

// Wraps the prefab in a new Canvas object and returns the prefab's own root, the canvas's only
// child. The path is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
Object& OnCanvas(const std::string& from) {
    return Spawn(R"({"components": {"Canvas": {}}, "children": [{"from": ")" + from + R"("}]})").Child(0);
}

/// A team round on a bare floor, with its screens.
class RoundScreens : public testing::Test {
protected:
    // The order matters: the nickname is set before the room is made, so that the local player's
    // row carries it, and the room with its time of 300 seconds exists before the scene that plays
    // in it loads.
    void Begin(std::uint8_t players) {
        BootApp();
        QMNetwork::SetNickName("AmberFox");
        QMNetwork::CreateRoom("Room", {players, "", {{PropertiesKeys::RoomTimeKey, 300}}});
        Scene::LoadNow("test/WalledRound");
        RunFrames();
    }

    // Both accessors dereference without a check and so work only after Begin has loaded the
    // scene. The board is searched for among inactive objects too, as it is switched off while
    // closed.
    static UIReference& Screens() { return *UIReference::Instance(); }
    static UIScoreboard& Board() { return *Scene::Find<UIScoreboard>(Inactive::Include); }

    /// The names of one team's rows, top first.
    static std::vector<std::string> Column(const char* team) {
        // Rows are named after their players, and their order as children is the order on screen,
        // so the names alone show the ranking.
        std::vector<std::string> names;
        const Object& rows = *Board().Owner().FindDescendant(team)->FindDescendant("Rows");
        for (int i = 0; i < rows.ChildCount(); ++i) names.push_back(rows.Child(i).Name());
        return names;
    }
};

}  // namespace

TEST(UIMatchTimer, ShowsMinutesAndSecondsAndCountsTheLastTenDown) {
    QMNetwork::CreateRoom("Room", {});
    const Object& bar = OnCanvas("hud/MatchBar");
    // Minutes run past 59 with no hours, so 6000 seconds read 100:00. The countdown is empty at
    // 11, starts at 10 and still shows at 0.
    const struct {
        int seconds;
        const char *clock, *countdown;
    } cases[] = {{6000, "100:00", ""}, {600, "10:00", ""}, {11, "00:11", ""}, {10, "00:10", "10"}, {0, "00:00", "0"}};
    for (const auto& [seconds, clock, countdown] : cases) {
        // No frame runs between the change and the checks, so the bar has to follow the property
        // at once.
        QMNetwork::CurrentRoom()->SetCustomProperty(PropertiesKeys::RoomTimeRemainKey, seconds);
        EXPECT_EQ(TextOf(bar, "Time"), clock) << seconds;
        EXPECT_EQ(TextOf(bar, "Number"), countdown) << seconds;
    }
}

TEST(UITeamDeathMatch, ShowsBothScoresAtEachPoint) {
    QMNetwork::CreateRoom("Room", {});
    const Object& bar = OnCanvas("hud/MatchBar");
    // The two scores differ, so a bar that swapped the teams would read 3:1.
    RoomExtensions::SetTeamScore(*QMNetwork::CurrentRoom(), Team::Team2, 3);
    RoomExtensions::SetTeamScore(*QMNetwork::CurrentRoom(), Team::Team1, 1);
    EXPECT_EQ(TextOf(bar, "Team1Score") + ":" + TextOf(bar, "Team2Score"), "1:3");
}

TEST(UIPause, FlipsEachSettingAndShowsTheMenuButtonOnlyWithAnAction) {
    BootApp();
    auto& pause = *OnCanvas("hud/Pause").Find<UIPause>();
    int resumed = 0;
    // The second callback belongs to the main menu, and passing null for it hides that button.
    pause.Show([&] { ++resumed; }, nullptr);
    EXPECT_FALSE(pause.Owner().FindDescendant("MainMenu")->IsActive());

    // The settings are flipped from whatever they are now, so the test doesn't depend on their
    // defaults.
    const bool music = App::MusicEnable(), assist = App::AssistTarget();
    pause.Owner().FindDescendant("Music")->Require<Toggle>().SetOn(!music);
    pause.Owner().FindDescendant("Assist")->Require<Toggle>().SetOn(!assist);
    pause.OnToggle("Volume");
    EXPECT_EQ(App::MusicEnable(), !music);
    EXPECT_EQ(App::AssistTarget(), !assist);

    // The menu action is null at this point, and the screen must still close without calling it.
    pause.OnMainMenu();
    EXPECT_FALSE(pause.Owner().IsActive());
    // Shown again with no resume action. The 0 at the end covers two mistakes: calling the
    // callback left from the first Show would give 1, and running the menu action on resume would
    // give 10.
    pause.Show(nullptr, [&] { resumed += 10; });
    EXPECT_TRUE(pause.Owner().FindDescendant("MainMenu")->IsActive());
    EXPECT_EQ(pause.Owner().FindDescendant("Music")->Require<Toggle>().IsOn(), !music);
    pause.OnResume();
    EXPECT_EQ(resumed, 0);
}

TEST_F(RoundScreens, OpensTheMenuAtPauseAndClosesItAtTheNextButNeverFromTheRound) {
    Begin(2);
    const Object& menu = Scene::Find<UISettingPopup>(Inactive::Include)->Owner();
    // The button is held for one frame and then released, so that it counts as a single press.
    Input::SetButton("Pause", true);
    RunFrames();
    Input::SetButton("Pause", false);
    EXPECT_TRUE(menu.IsActive());
    // Asking for the popup to be hidden from the round's side leaves it open; only the player
    // closes it.
    Screens().ShowSettingPopup(false);
    EXPECT_TRUE(menu.IsActive());

    // Press and release are queued together before any frame runs, so even a key that is never
    // seen held down has to count.
    const auto pressEscape = [] {
        Input::Inject(Input::KeyChange{Key::Escape, true});
        Input::Inject(Input::KeyChange{Key::Escape, false});
        RunFrames(2);
    };
    pressEscape();
    EXPECT_FALSE(menu.IsActive()) << "the back key closes it";
    pressEscape();
    EXPECT_TRUE(menu.IsActive()) << "and opens it again, being the pause key";

    // Opening the settings swaps screens: the menu goes and the pause screen takes its place.
    menu.Require<UISettingPopup>().ShowSetting();
    EXPECT_FALSE(menu.IsActive());
    EXPECT_TRUE(Scene::Find<UIPause>()->Owner().IsActive());
}

TEST_F(RoundScreens, AsksBeforeLeavingAndThenLeavesOnceThroughTheFadeHoweverOftenLeaveIsTapped) {
    Begin(2);
    int menus = 0;
    // Counts arrivals at the menu, so leaving twice would show as 2 and not pass for one.
    App::MenuLoaded.Subscribe(&Screens(), [&] { ++menus; });
    auto& menu = *Scene::Find<UISettingPopup>(Inactive::Include);
    auto& question = *Scene::Find<UILeaveBattlePopup>(Inactive::Include);

    menu.Show();
    menu.LeaveBattle();
    RunSeconds(1);
    EXPECT_TRUE(question.Showing());
    EXPECT_FALSE(menu.Owner().IsActive());
    question.OnStay();
    RunSeconds(1);
    EXPECT_FALSE(question.Showing());
    EXPECT_TRUE(menu.Owner().IsActive()) << "staying goes back to the menu";
    EXPECT_EQ(menus, 0);

    // The second tap comes 0.3 seconds into the fade, and the fade is read 0.05 seconds later. One
    // that had started again would still be almost clear, so an alpha above 0.8 shows that the
    // first went on undisturbed.
    menu.LeaveBattle();
    RunSeconds(0.3);
    question.OnLeave();
    const Ref<UIImage> fade = &Screens().Owner().FindDescendant("Fade")->Require<UIImage>();
    RunSeconds(0.3);
    question.OnLeave();
    RunSeconds(0.05);
    EXPECT_GT(fade->Alpha(), 0.8f) << "the second tap started the fade again";
    ASSERT_TRUE(RunUntil([&] { return menus > 0; }, 5));
    // Goes on for another second after the menu has loaded, to give a second leaving time to turn
    // up in the count.
    RunSeconds(1);
    EXPECT_EQ(menus, 1);
}

TEST_F(RoundScreens, TheMenuComesBackWhenItsScoreboardIsClosedByATapButNotWhenTheRoundClosesIt) {
    Begin(2);
    auto& menu = *Scene::Find<UISettingPopup>(Inactive::Include);
    auto& board = *Scene::Find<UIScoreboard>(Inactive::Include);

    menu.Show();
    menu.ShowLeardboard();
    RunFrames();
    EXPECT_TRUE(board.Owner().IsActive());
    EXPECT_FALSE(menu.Owner().IsActive());
    // The empty event stands for a tap on the board, which closes it and brings back the menu that
    // opened it.
    board.OnPointerClick({});
    RunFrames();
    EXPECT_FALSE(board.Owner().IsActive());
    EXPECT_TRUE(menu.Owner().IsActive());

    menu.ShowLeardboard();
    RunFrames();
    // Closing the board from the round must also forget that the menu opened it. Otherwise the tap
    // on the next board, which the round opens itself, would bring the menu up.
    Screens().ShowScoreboard(false);
    RunFrames();
    EXPECT_FALSE(menu.Owner().IsActive());
    Screens().ShowScoreboard(true, false);
    board.OnPointerClick({});
    RunFrames();
    EXPECT_FALSE(menu.Owner().IsActive()) << "a board that the menu did not open leads back to the round";
}

TEST_F(RoundScreens, TheResultsBoardGrowsIntoTheScreenAndTheLiveOneStaysCompact) {
    Begin(2);
    auto& board = *Scene::Find<UIScoreboard>(Inactive::Include);
    // Calls front() on the rows, so it may be used only once the board has some; the ASSERT below
    // stops the test before the first call otherwise.
    const auto rowHeight = [&] { return board.Rows().front()->Owner().Require<UIRect>().Height(); };
    const Object& plate = *board.Owner().FindDescendant("Board");

    Screens().ShowScoreboard(true, true);
    RunFrames();
    ASSERT_FALSE(board.Rows().empty());
    EXPECT_EQ(rowHeight(), UIScoreboard::MostResultsRowHeight);
    EXPECT_GT(plate.LocalScale().x, 1);
    const Rect shown = plate.Require<UIRect>().ScreenBounds();
    EXPECT_GE(shown.min.x, 0);
    EXPECT_LE(shown.Max().x, static_cast<float>(Screen::Width()) + 0.5f) << "nothing is cut off";
    // It fills the room between the scores and the buttons along one side, and stands in the middle of the other.
    const Rect screen = board.Owner().Require<UIRect>().ScreenBounds();
    // Screen pixels to one canvas unit, needed because the bounds are in pixels while the board's
    // constants are in units.
    const float units = screen.size.y / board.Owner().Require<UIRect>().Height();
    const float above = screen.Max().y - shown.Max().y, below = shown.min.y - screen.min.y;
    // What is left of the gaps above and below once the reserve for the scores and buttons is
    // taken off, halved to give the share of each side.
    const float spare = (above + below - UIScoreboard::ResultsReserve * units) / 2;
    // Growth stops at whichever limit comes first: the side margins, the height between the
    // reserves, or the largest scale. One of the three has to hold on any screen shape.
    EXPECT_TRUE(std::abs(shown.size.x - (screen.size.x - 2 * UIScoreboard::ResultsMargin * units)) < 1 ||
                std::abs(spare) < 1 || plate.LocalScale().x == UIScoreboard::MostResultsScale)
        << shown.size.x << " wide, " << spare << " to spare above and below";
    // The part of the reserve above the plate is 92 units. Taking the spare share from the upper
    // gap must leave just that, and the rest of the reserve then lies below.
    EXPECT_NEAR(above - spare, 92 * units, 1) << "the spare room stands evenly above and below";

    // The same board is used for both views, so the live one has to undo the row height and the
    // scale set for the results.
    Screens().ShowScoreboard(true, false);
    RunFrames();
    EXPECT_EQ(rowHeight(), UIScoreboard::RowHeight);
    EXPECT_EQ(plate.LocalScale().x, 1);
}

TEST_F(RoundScreens, RanksRowsByKillsWithTheLaterMadeAboveOnATie) {
    Begin(2);
    auto& bots = AIManager::Instance()->BotsStatistics;
    // Alpha, Cobra and the local player all have no kills. Cobra comes after Alpha in the list and
    // so ranks above it, and the player's row falls below both.
    bots.insert(bots.begin(), {{.Name = "Alpha", .Kills = 0, .Team = Team::Team1},
                               {.Name = "Bravo", .Kills = 2, .Team = Team::Team1},
                               {.Name = "Cobra", .Kills = 0, .Team = Team::Team1}});
    Screens().ShowScoreboard(true, false);
    EXPECT_THAT(Column("Team1"), ElementsAre("Bravo", "Cobra", "Alpha", "AmberFox"));

    // Three kills pass Bravo's two. The board is already open and no frame runs, so the rows have
    // to move as soon as the score changes.
    PlayerExtensions::PostKill(QMNetwork::LocalPlayer(), 3);
    EXPECT_THAT(Column("Team1"), ElementsAre("AmberFox", "Bravo", "Cobra", "Alpha"));
    const Object& mine = *Board().Owner().FindDescendant("AmberFox");
    EXPECT_TRUE(mine.FindDescendant("Mine")->IsActive());
    EXPECT_FALSE(Board().Owner().FindDescendant("Bravo")->FindDescendant("Mine")->IsActive());
}

TEST_F(RoundScreens, ColoursTheDeadOnlyOnTheLiveBoardWhichATapCloses) {
    Begin(2);
    ASSERT_TRUE(RunUntil([] { return !AIManager::Instance()->AllBots.empty(); }, 20));
    RunSeconds(6);
    AIAgent& bot = *AIManager::Instance()->AllBots.front();
    const std::string name = bot.AIName();
    const auto& me = GameManagerMultiPlayer::Instance()->LocalActor;
    // Enough damage to kill the bot in one hit. The ASSERT matters because the colours below mean
    // nothing if the hit was refused.
    ASSERT_TRUE(
        bot.Require<Ostrel::HealthScript>().Damage(DamageData{.Damage = 1000, .From = me->Name, .SourceActor = me}));

    // Finds the row and its label anew at each call, so it keeps no pointer from one showing of
    // the board to the next.
    const auto deathsColour = [&] {
        return Board().Owner().FindDescendant(name)->FindDescendant("Deaths")->Require<Label>().GetColor();
    };
    Screens().ShowScoreboard(true, true);
    // Read when the bot is already dead. The static board must ignore that, so the difference from
    // the live board below comes from the kind of board and not from the death.
    const Color normal = deathsColour();
    Board().OnPointerClick({});
    EXPECT_TRUE(Board().Owner().IsActive()) << "a static board stays";
    EXPECT_FALSE(Board().Owner().Require<UIImage>().IsEnabled()) << "nor has it a backdrop";

    Screens().ShowScoreboard(true, false);
    EXPECT_NE(deathsColour(), normal);
    EXPECT_TRUE(Board().Owner().Require<UIImage>().IsEnabled());
    Board().OnPointerClick({});
    EXPECT_FALSE(Board().Owner().IsActive());
}

TEST_F(RoundScreens, MarksTheWeaponInHandAndSwitchesAtATapOrTheSwitchKey) {
    Begin(2);
    ASSERT_TRUE(RunUntil([] { return GameManagerMultiPlayer::Instance()->LocalPlayer; }, 5));
    const Object& body = *GameManagerMultiPlayer::Instance()->LocalPlayer;
    auto& primary = body.FindDescendant("PrimarySlot")->Require<UIHUDWeaponSlot>();
    auto& secondary = body.FindDescendant("SecondarySlot")->Require<UIHUDWeaponSlot>();
    const auto& inventory = body.Require<Trivex::SimpleInventoryMobile>();
    ASSERT_TRUE(RunUntil([&] { return primary.IsCurrent(); }, 3));
    EXPECT_FALSE(secondary.IsCurrent());
    // The label is compared with the weapon's own count rather than a fixed number, so the test
    // holds for any clip size.
    EXPECT_EQ(body.FindDescendant("PrimarySlot")->FindDescendant("Rounds")->Require<Label>().Text(),
              std::to_string(inventory.GetActiveWeaponTransform()->Find<Trivex::IWeaponReloading>()->GetBulletCount()));

    // Two seconds leave time for a needless switch to begin and show itself.
    primary.OnSlotClick();
    RunSeconds(2);
    EXPECT_TRUE(primary.IsCurrent()) << "a tap on the weapon in hand does nothing";
    // Kept from before the weapon is put away, so that the checks below look at the same object
    // both times.
    const Object& rifle = *inventory.GetActiveWeaponTransform();
    body.Require<Trivex::SimpleInventoryMobile>().HideWeapon(true);
    RunSeconds(1);
    ASSERT_FALSE(rifle.IsActive());
    // The same tap that did nothing above must now act: the slot decides by whether its weapon is
    // out, not only by whether it is the current one.
    primary.OnSlotClick();
    RunSeconds(1);
    EXPECT_TRUE(rifle.IsActive()) << "a tap on a weapon put away takes it out";
    secondary.OnSlotClick();
    ASSERT_TRUE(RunUntil([&] { return secondary.IsCurrent(); }, 3));
    EXPECT_FALSE(primary.IsCurrent());
    EXPECT_TRUE(body.FindDescendant("SecondarySlot")->FindDescendant("Selected")->IsActive());
    EXPECT_FALSE(body.FindDescendant("PrimarySlot")->FindDescendant("Selected")->IsActive());

    // From the secondary weapon the key leads back to the primary. The slot's mark and the
    // inventory's active weapon are checked separately, since one could change without the other.
    Input::SetButton("Switch Weapon", true);
    RunFrames();
    Input::SetButton("Switch Weapon", false);
    ASSERT_TRUE(RunUntil([&] { return primary.IsCurrent(); }, 3));
    EXPECT_TRUE(Trivex::WeaponID::Equals(inventory.GetActiveWeaponID(), inventory.PrimaryWeapon()));
}

TEST_F(RoundScreens, TheRoundsEndClosesItsPopupsBeforeTheResultsShow) {
    Begin(2);
    ASSERT_TRUE(RunUntil([] { return GameManagerMultiPlayer::Instance()->LocalPlayer; }, 5));
    auto& shortfall = *Scene::Find<UINotEnoughCurrency>(Inactive::Include);
    auto& charges = *Scene::Find<QMFramework::UIBuyPowerupPopup>(Inactive::Include);
    charges.Show(&Content::Load<QMFramework::PowerupData>("powerups/Grenade"), nullptr, nullptr);
    shortfall.Show(Currency::Soft, 100, nullptr);
    RunSeconds(1);
    // Both popups must really be up first, or finding them closed after the round would prove
    // nothing.
    ASSERT_TRUE(shortfall.Showing() && charges.Showing());

    // Ends the round by a direct call, which spares the test the 300 seconds of the room's time.
    GameManagerMultiPlayer::Instance()->OnGameTimeFinish(false);
    RunSeconds(1);
    EXPECT_FALSE(shortfall.Showing());
    EXPECT_FALSE(charges.Showing());
    EXPECT_TRUE(Scene::Find<UITDMFinish>(Inactive::Include)->Owner().IsActive());
}
