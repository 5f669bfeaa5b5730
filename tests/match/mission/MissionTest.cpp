/*
 * Plays missions on a walled test floor and checks the clock, the kills, the pay-out, the screens
 * and what the profile keeps. The fixture boots the app, picks a level of the first region, loads
 * the scene and hands back its GameManager. Most deaths are then reported to that manager directly
 * instead of being shot, after which frames or seconds are run until the state, the screens and
 * the user's coins can be read. The app's user, the time scale and the top bar's lock outlive a
 * scene, so the tests compare coins with a value taken beforehand and look at what is left after
 * leaving.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/UIGroup.h"
#include "engine/canvas/UIRect.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "framework/core/utilities/BigNumberFormatter.h"
#include "framework/ui/UIQuestionPopup.h"
#include "match/mission/GameManager.h"
#include "match/modes/GameRuntime.h"
#include "player/controller/FPController.h"
#include "player/controller/IHealth.h"
#include "player/controller/Names.h"
#include "progression/profile/ProfileData.h"
#include "progression/talents/TalenetManager.h"
#include "screens/hud/UIOptions.h"
#include "screens/hud/UIPause.h"
#include "screens/menu/UITopBar.h"
#include "screens/results/UIContinueScreen.h"
#include "screens/results/UIEndScreen.h"
#include "services/ads/AdsController.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Testing;
using QMFramework::App;

namespace {

/// A mission of the first region at the given level, on a floor where nothing spawns until the player walks off.
class Mission : public testing::Test {
protected:
    // Levels count from 1 here and from 0 in the region, so Begin(2) stores 1. The region is set
    // after the boot, which supplies the user, and before the scene loads, so that the mission
    // starts on that level. Two frames then let the scene start before its manager is handed out.
    static GameManager& Begin(int level = 1) {
        BootApp();
        RegionData& dock = App::User().Regions()[0];
        dock.SetCurrentLevel(level - 1);
        dock.SetSelecetdLevel(level - 1);
        Scene::LoadNow("test/WalledMission");
        RunFrames(2);
        return *GameManager::Instance();
    }

    static Object& Player() { return *Scene::FindTagged(Trivex::TNC::PLAYER); }

    // Reports the death of a bare object that the mission did not spawn itself. A test can thus
    // finish a level without a fight, and choose which deaths are head shots.
    static void KillOne(GameManager& mission, bool headshot) {
        Object& enemy = Object::Create("Enemy");
        mission.OnEnemyDeath(enemy, headshot);
    }
};

TEST(MissionRules, GrowWithTheLevel) {
    const struct {
        int level, enemies, seconds;
        // From the second row on there are level + 6 enemies, while level 1 has 5 and not 7. The
        // seconds fit 300 plus 30 for each enemy: 5 give 450, 8 give 540 and 46 give 1680.
        float health;
    } cases[] = {{1, 5, 450, 54}, {2, 8, 540, 56}, {3, 9, 570, 57}, {40, 46, 1680, 105}};
    const MissionRules rules;
    for (const auto& [level, enemies, seconds, health] : cases) {
        EXPECT_EQ(rules.EnemiesOf(level), enemies) << level;
        EXPECT_EQ(rules.TimeOf(level), seconds) << level;
        EXPECT_EQ(rules.EnemyHealthOf(level), health) << level;
    }
}

TEST_F(Mission, AWinPaysOnceForKillsHeadshotsTimeAndCoinsAndOpensTheNextLevel) {
    GameManager& mission = Begin();
    ASSERT_TRUE(mission.Playing());
    EXPECT_EQ(mission.TotalEnemiesCount(), 5);
    // The level's 450 s less 350.2 leave a little under 100, which the clock reports as 100. That
    // number is the time bonus in the reward below.
    RunSeconds(350.2);
    EXPECT_EQ(mission.TimeLeft(), 100);

    const int coins = App::User().SoftCurrency();
    // Five kills are the whole of level 1, so the last one decides the mission. The coin picked up
    // after it still counts, because the payment is looked for only after the next frame.
    for (const bool headshot : {true, false, true, false, false}) KillOne(mission, headshot);
    mission.AddPickedCoin(1);
    // The player dying in the same frame as the last enemy must not end the mission a second time.
    Player().Require<Trivex::FPController>().Health().SetHealth(0);
    RunFrames(1);

    EXPECT_EQ(mission.GetGameSubState(), GameSubState::GAMECOMPLETED);
    EXPECT_EQ(mission.Reward(), 490);  // 5 kills at 60, 2 head shots at 20, 100 s at 1, a coin at 50.
    EXPECT_EQ(App::User().SoftCurrency() - coins, 490);
    KillOne(mission, true);
    mission.AddPickedCoin(3);
    RunSeconds(6);
    EXPECT_EQ(mission.GetGameState(), GameState::COMPLETED) << "a slow-down to a standstill comes to its end";
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(mission.Reward(), 490) << "kills and coins after the payment count for nothing";
    EXPECT_EQ(App::User().SoftCurrency() - coins, 490);
    // The region was set to 0 at the start, so 1 means that the second level is open.
    EXPECT_EQ(App::User().Regions()[0].CurrentLevel(), 1);
    EXPECT_TRUE(UITopBar::Locked()) << "until the end screen has counted the reward up";
    // The end screen has not finished its count here, so the lock has to be released by the
    // leaving itself. Otherwise it would stay on in the next scene.
    Scene::LoadNow("test/Empty");
    EXPECT_FALSE(UITopBar::Locked()) << "however the mission is left";
}

TEST_F(Mission, TheEndScreenFliesTheCoinTalentsBonusIntoTheTotal) {
    GameManager& mission = Begin();
    // The talent has to be raised before the last kill, so that the bonus is there when the
    // mission is paid.
    App::Talents().GetTalent(QMFramework::TalentType::MoreCoin)->Upgrade();
    for (int kill = 0; kill < 5; ++kill) KillOne(mission, false);
    Play("until WonTitle 15\nwait 5");

    const Object& screen = Scene::Find<UIEndScreen>()->Owner();
    ASSERT_GT(mission.TalentReward(), 0);
    EXPECT_TRUE(screen.FindDescendant("TalentLine")->IsActive());
    EXPECT_FALSE(screen.FindDescendant("TalentBonus")->IsActive()) << "it has landed";
    // The talent's bonus is kept apart from Reward(), so the total on the card is the sum of the
    // two.
    EXPECT_EQ(screen.FindDescendant("TotalValue")->Require<Label>().Text(),
              QMFramework::IntFormattingExtension::FormattedString(mission.Reward() + mission.TalentReward()));

    // With its talent line the card is at its tallest, and it still stands clear of the screen's edges when wide.
    constexpr float Margin = 24;  // Reference pixels.
    for (const auto& [width, height] : {std::pair{1280, 720}, {2560, 1080}}) {
        Screen::SetSize(width, height);
        // The new size needs frames to reach the layout before the card is measured.
        RunFrames(2);
        const Rect card = screen.FindDescendant("Panel")->Require<UIRect>().ScreenBounds();
        // The bounds are in screen pixels, so the margin is scaled to match. The factor is read
        // after the resize: at a factor of 1.5 the 24 would become 36 pixels.
        const float margin = Margin * Canvas::ScaleFactor();
        EXPECT_GE(card.min.y, margin) << width << "x" << height;
        EXPECT_LE(card.Max().y, height - margin) << width << "x" << height;
    }
}

TEST_F(Mission, TheEndScreenShowsItsTotalAfterItsLinesAndClearsTheCardBeforeWhatFollows) {
    GameManager& mission = Begin();
    for (int kill = 0; kill < 5; ++kill) KillOne(mission, false);
    Play("until WonTitle 15");

    UIEndScreen& end = *Scene::Find<UIEndScreen>();
    const auto alpha = [&](std::string_view part) {
        return Ref(end.Owner().FindDescendant(part))->Require<UIGroup>().Alpha();
    };
    EXPECT_LT(alpha("Total"), 0.01f) << "the total waits for the lines";
    // Watches the total in each frame until the coins' line is fully shown. The limit of 600
    // frames keeps the test from hanging if that line never appears.
    for (int frame = 0; frame < 600 && alpha("CoinsLine") < 1; ++frame) {
        EXPECT_LT(alpha("Total"), 0.01f);
        RunFrames();
    }
    RunSeconds(1);
    EXPECT_EQ(alpha("Total"), 1);

    // Continuing has to take the card away within 0.15 s, so that the next thing shown does not
    // lie over it.
    end.OnContinue();
    RunSeconds(0.15);
    EXPECT_FALSE(end.Owner().FindDescendant("Panel")->IsActive());
}

TEST_F(Mission, TheNextLevelIsOpenAfterARestart) {
    // The block is one run of the app and the boot after it begins another, so what the second run
    // knows must have been saved. One frame lets the win be paid, and the wait for the save comes
    // after that.
    Launch([] {
        GameManager& mission = Begin();
        for (int kill = 0; kill < 5; ++kill) KillOne(mission, false);
        RunFrames(1);
        RunUntilSaved();
    });
    BootApp();
    RegionData& dock = App::User().Regions()[0];
    EXPECT_EQ(dock.CurrentLevel(), 1);
    // The selection moves on together with the progress, since both stood at 0 when the mission
    // began.
    EXPECT_EQ(dock.SelecetdLevel(), 1);
}

TEST_F(Mission, ATimeOutEndsItWithoutTheTimeBonus) {
    GameManager& mission = Begin(2);
    EXPECT_EQ(mission.TotalEnemiesCount(), 8);
    EXPECT_EQ(mission.TimeLeft(), 540);
    KillOne(mission, false);

    const int coins = App::User().SoftCurrency();
    // One second more than the level's 540 runs the clock out with seven of the eight enemies
    // left. The coins then grow by the single kill's 60 and nothing else.
    RunSeconds(541);
    EXPECT_EQ(mission.GetGameSubState(), GameSubState::TIMEOUT);
    EXPECT_EQ(App::User().SoftCurrency() - coins, 60);
    EXPECT_EQ(App::User().Regions()[0].CurrentLevel(), 1) << "a lost level stays to be won";
}

TEST_F(Mission, PausingFreezesTheClockAndThePlayer) {
    GameManager& mission = Begin();
    RunSeconds(2);
    const int left = mission.TimeLeft();
    Input::SetButton(Trivex::INC::PAUSE, true);
    RunFrames(1);
    // The button is let go after one frame, so that the long wait that follows contains a single
    // press.
    Input::SetButton(Trivex::INC::PAUSE, false);
    RunSeconds(5);
    EXPECT_EQ(mission.GetGameState(), GameState::PAUSED);
    EXPECT_EQ(mission.TimeLeft(), left);
    EXPECT_FALSE(GameRuntime::GamePlaying());

    mission.ResumeGame();
    // The extra 0.1 s takes the clock past the third second, so the result does not hang on a
    // rounding at the boundary.
    RunSeconds(3.1);
    EXPECT_EQ(mission.TimeLeft(), left - 3);
}

TEST_F(Mission, ThePauseAsksBeforeItLeavesForTheMenuAndStayingComesBackToIt) {
    GameManager& mission = Begin();
    mission.PauseGame();
    auto& pause = *Scene::Find<UIPause>();
    // The question is inactive until it is asked, and a plain search would not be enough to find
    // it.
    auto& question = *Scene::Find<QMFramework::UIQuestionPopup>(Inactive::Include);

    pause.OnMainMenu();
    // The mission is paused all the while, so these waits also show that the screens go on
    // changing while the mission's clock stands still.
    RunSeconds(1);
    EXPECT_TRUE(question.Showing());
    EXPECT_FALSE(pause.Owner().IsActive());
    question.OnNo();
    RunSeconds(1);
    EXPECT_FALSE(question.Showing());
    EXPECT_TRUE(pause.Owner().IsActive()) << "staying goes back to the pause";
    EXPECT_EQ(mission.GetGameState(), GameState::PAUSED);
    EXPECT_NE(App::State(), QMFramework::AppState::Menus);

    pause.OnMainMenu();
    RunSeconds(0.5);
    question.OnYes();
    // No frame has run since the answer: the state and the time scale must be right as soon as
    // OnYes returns.
    EXPECT_EQ(App::State(), QMFramework::AppState::Menus) << "on its way to the campaign's map";
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Mission, EnemiesSpawnOnlyWhereNoCharacterIsNearAndAtMostThreeAtOnce) {
    GameManager& mission = Begin();
    RunSeconds(10);
    EXPECT_EQ(mission.SpwanedEnemiesCount(), 0) << "the player stands within reach of both positions";

    // Moves the player far enough from the spawn positions for enemies to appear.
    Player().SetPosition({0, 1, 38});
    int mostAlive = 0;
    for (int second = 0; second < 60; ++second) {
        RunSeconds(1);
        // Those alive are the spawned less the killed. Level 1 has five enemies to give, so a
        // count that stays within three shows the limit at work and not a lack of enemies.
        mostAlive = std::max(mostAlive, mission.SpwanedEnemiesCount() - mission.Killed());
    }
    EXPECT_GE(mission.SpwanedEnemiesCount(), 2);
    EXPECT_LE(mostAlive, 3);
}

TEST_F(Mission, ADeathOffersOneContinueThatAWatchedVideoTurnsIntoAWholeLife) {
    // Each pass begins a mission of its own, so the continue used up in the first does not count
    // in the second.
    for (const bool taken : {true, false}) {
        GameManager& mission = Begin();
        ASSERT_TRUE(App::Ads().CanShowIncentivizedVideo());
        Trivex::IHealth& health = Player().Require<Trivex::FPController>().Health();
        health.SetHealth(0);
        RunFrames(2);
        auto& offer = *Scene::Find<UIContinueScreen>();
        ASSERT_TRUE(offer.Showing()) << taken;
        EXPECT_EQ(mission.GetGameState(), GameState::PAUSED);

        if (taken) offer.OnContinueClick();
        // Long enough for an offer that is left alone to run out and end the mission.
        RunSeconds(7);
        EXPECT_EQ(mission.GetGameSubState(), taken ? GameSubState::PLAYING : GameSubState::GAMEOVER) << taken;
        if (!taken) continue;

        EXPECT_EQ(health.GetHealth(), health.GetMaxHealth());
        EXPECT_TRUE(mission.Playing());
        // The same mission sees a second death, which must lead straight to the end without
        // another offer.
        health.SetHealth(0);
        RunFrames(2);
        EXPECT_FALSE(offer.Showing()) << "one continue a mission";
        EXPECT_EQ(mission.GetGameSubState(), GameSubState::GAMEOVER);
    }
}

TEST_F(Mission, TheOptionsStoreTheirSwitchesAsTheyClose) {
    Begin();
    auto& options = *Scene::Find<UIOptions>(Inactive::Include);
    options.Show();
    ASSERT_TRUE(App::AssistTarget());
    // Changes the switch on the screen but not the stored setting, which follows in Hide().
    options.Owner().FindDescendant("Assist")->Require<Toggle>().SetOn(false);
    EXPECT_TRUE(App::AssistTarget()) << "nothing is stored while it is open";

    options.Hide();
    EXPECT_FALSE(App::AssistTarget()) << "the switch under the auto-fire name drives the aim assist";
}

}  // namespace
