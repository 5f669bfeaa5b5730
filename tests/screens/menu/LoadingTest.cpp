/*
 * Tests the loading screen from the search for a battle, through the moment it is found, to the
 * level being let in. UseLoadingScene puts a small scene in place of the real one and has to be
 * called before StartLevel, which selects a map and waits for the screen. From then on the tests
 * run frames and watch the clock, the bar and the name of the current scene. The last two run an
 * earlier session first, because banners are held back in a player's first one.
 */
#include "screens/menu/UILoading.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/content/Content.h"
#include "match/modes/SceneInfo.h"
#include "match/room/QMNetwork.h"
#include "services/ads/AdsController.h"
#include "services/ads/AdsData.h"
#include "services/promotion/UICrosspromotionViews.h"
#include "support/Boot.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace {

/// The loading screen with only what it needs, and the search's length fixed to `seconds`.
void UseLoadingScene(int seconds, std::string_view foundTitle = "loading_found") {
    // The text goes through fmt, so doubled braces are literal ones and {0}, {1} and {2} are
    // filled in. The longest search is given as one second more than the shortest, its upper end
    // not being reached: 6 and 7 give a search of 6.
    Content::AddFile("scenes/Loading.json", fmt::format(R"({{"children": [{{"from": "ui/Canvas", "name": "Loading",
        "components": {{"UILoading": {{"step1Object": "Search", "step1Title": "Wait:Label", "step1TitleString": "loading_wait",
            "step1MinDuration": {0}, "step1MaxDuration": {1}, "step2Object": "Found", "step2SceneTitleText": "Title:Label",
            "step2SceneTitleString": "{2}", "step2ScenePreview": "Map:UIImage", "timeText": "Clock:Label", "loadingSlider": "Bar"}}}},
        "children": [
          {{"name": "Search", "children": [{{"from": "ui/Text", "name": "Wait"}}, {{"from": "ui/Text", "name": "Clock"}}]}},
          {{"name": "Found", "active": false, "children": [{{"from": "ui/Text", "name": "Title"}}, {{"name": "Map", "components": {{"UIImage": {{}}}}}},
            {{"from": "ui/ProgressBar", "name": "Bar", "active": false}}]}}]}}]}})",
                                                        seconds, seconds + 1, foundTitle));
}

/// Starts a level on an empty scene, and runs until the loading screen shows.
UILoading& StartLevel() {
    // Static because App is given its address and still needs the map after this function has
    // returned.
    static const SceneInfo map{.ShowName = "Dock", .SceneName = "test/Empty"};
    App::SetSelectedScene(&map);
    App::LoadingLevel();
    EXPECT_TRUE(RunUntil([] { return Scene::Name() == "Loading"; }));
    return *Scene::Find<UILoading>();
}

const Label& Named(std::string_view name) {
    return Scene::FindNamed(name)->Require<Label>();
}

bool PromotionShowing() {
    const Object* banner = Scene::FindNamed("PromotionBanner");
    // Also false when there is no banner object at all.
    return banner && banner->FindDescendant("Banner")->IsActive();
}

bool Found() {
    // Safe to ask in any scene: without an object of that name the battle counts as not found, so
    // it can serve as a condition to wait for.
    return Scene::FindNamed("Found") && Scene::FindNamed("Found")->IsActive();
}

}  // namespace

TEST(UILoading, TheClockCountsUpToTheSearchsLengthAndTheBattleIsFoundATickLater) {
    BootToMenu();
    // The 0 checks a search that shows a single time, and the 61 one that passes a minute: 1:01 in
    // the estimate and 01:01 on the clock.
    for (const int seconds : {6, 9, 0, 61}) {
        UseLoadingScene(seconds);
        StartLevel();
        EXPECT_EQ(Named("Wait").Text(), fmt::format("Estimated wait {}:{:02}", seconds / 60, seconds % 60));

        std::vector<std::string> shown;
        double searched = 0;
        // The limit of 70 s lies beyond the longest case, 61 s and one tick, and keeps a search
        // that never ends from hanging the test.
        for (; !Found() && searched < 70; searched += 1.0 / 60) {
            // A text is kept only when it differs from the last, so a second shown for many frames
            // is entered once.
            if (shown.empty() || shown.back() != Named("Clock").Text()) shown.push_back(Named("Clock").Text());
            RunFrames();
        }
        // Both ends count: a search of 6 s shows 00:00 to 00:06, which is 7 texts. A skipped or
        // repeated second would change the number.
        ASSERT_EQ(shown.size(), seconds + 1u) << seconds;
        EXPECT_EQ(shown.back(), fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
        // The last time shown stands for one more second before the battle is found, so a search
        // of 6 s takes 7.
        EXPECT_NEAR(searched, seconds + 1, 0.05) << seconds;
        EXPECT_EQ(Named("Title").Text(), "Team death match / <color=amber>Dock</color>");
        ASSERT_TRUE(RunUntil([] { return Scene::Name() == "test/Empty"; }, 6));
        QMNetwork::LeaveRoom();
    }
}

TEST(UILoading, TheBarRisesOverFiveSecondsHoweverFastTheLevelLoadsAndThenLetsItIn) {
    BootToMenu();
    // The level is ready at once; a progress held at 0.5 stands for a load that is slow to come.
    for (const float progress : {1.0f, 0.5f}) {
        UseLoadingScene(0, "");
        StartLevel();
        ASSERT_TRUE(RunUntil(Found, 2));
        EXPECT_EQ(Named("Title").Text(), "TEAM DEATH MATCH / <Color=#FF6500>Dock</Color>");

        // Reports the held progress before each frame, so that the bar sees it in place of the
        // finished load. With a progress of 1 nothing is reported and the real load counts.
        const auto run = [progress](double seconds) {
            for (double run = 0; run < seconds; run += 1.0 / 60) {
                if (progress < 1) App::OnProgress(progress);
                RunFrames();
            }
        };
        run(1.0 / 60);
        ASSERT_TRUE(Scene::FindNamed("Bar")) << "the bar shows a frame after the battle is found";
        const Slider& bar = Scene::FindNamed("Bar")->Require<Slider>();
        run(2.5);
        // Half of the five seconds has passed, so the bar is at half the progress: 0.5 for a
        // finished load and 0.25 for one held at 0.5.
        EXPECT_NEAR(bar.Value(), progress * 0.5f, 0.02f);
        run(2.4);
        // At about 4.9 s the bar has nearly reached the progress but the level is not in yet. It
        // has to come in within the next 0.2 s, on either side of the five-second mark.
        EXPECT_NEAR(bar.Value(), progress, 0.03f);
        EXPECT_EQ(Scene::Name(), "Loading");
        EXPECT_TRUE(RunUntil([] { return Scene::Name() == "test/Empty"; }, 0.2));
        EXPECT_EQ(App::State(), AppState::Level);
        QMNetwork::LeaveRoom();
    }
}

TEST(UILoading, AMissionSkipsTheSearchAndIsUnderWayWithinTwoSeconds) {
    BootToMenu();
    // A long search is asked for on purpose: if the mission did not skip it, the battle would not
    // be found already in the check below.
    UseLoadingScene(9);
    static const SceneInfo mission{.ShowName = "Sundown Dock", .SceneName = "test/Empty", .IsMission = true};
    App::SetSelectedScene(&mission);
    App::LoadingLevel();
    ASSERT_TRUE(RunUntil([] { return Scene::Name() == "Loading"; }));
    EXPECT_TRUE(Found()) << "no search for a mission";
    EXPECT_TRUE(RunUntil([] { return Scene::Name() == "test/Empty"; }, 2));
}

TEST(UILoading, ATapLetsTheLevelInOnlyOnceItMayStart) {
    BootToMenu();
    UseLoadingScene(0);
    UILoading& loading = StartLevel();
    // Tapped during the search, when the level may not start yet. The checks after the battle is
    // found show that the screen is still there.
    loading.OnTap();
    ASSERT_TRUE(RunUntil(Found, 2));
    RunFrames(3);
    EXPECT_EQ(Scene::Name(), "Loading");

    // No second tap is made. Once the level may start it comes in within 0.2 s, without the bar
    // and its five seconds.
    loading.CanStart();
    EXPECT_FALSE(Scene::FindNamed("Bar"));
    EXPECT_TRUE(RunUntil([] { return Scene::Name() == "test/Empty"; }, 0.2));
}

TEST(UILoading, OnlyALaterSessionSeesOneBannerDuringTheSearch) {
    Launch([] {
        BootToMenu();
        UILoading& loading = StartLevel();
        RunSeconds(3);
        EXPECT_FALSE(loading.ShowingAds()) << "the first session";
        // The first session has to be saved before it ends, or the next boot would count as the
        // first again.
        RunUntilSaved();
    });
    BootToMenu();
    UILoading& loading = StartLevel();
    RunSeconds(3);
    EXPECT_TRUE(loading.ShowingAds());
    EXPECT_FALSE(PromotionShowing()) << "the ad comes first";
}

TEST(UILoading, WithNoAdReadyThePromotionStandsInUntilTheBattleIsFound) {
    Launch([] {
        BootToMenu();
        RunUntilSaved();
    });
    BootToMenu();
    // Gives the promotion time to load, which the next line requires. Ads are then turned off, so
    // that the promotion is the one left to show.
    RunSeconds(2);
    ASSERT_TRUE(UICrosspromotionRectBanner::Instance() && UICrosspromotionRectBanner::Instance()->Loaded());
    ModuleData::Load<AdsData>()->adsConfig.enable = false;
    ASSERT_FALSE(App::Ads().RectangleBannerReady());

    UseLoadingScene(2);
    UILoading& loading = StartLevel();
    // One second into a search of two, so the banner is checked while the search is still under
    // way.
    RunSeconds(1);
    EXPECT_TRUE(loading.ShowingAds());
    EXPECT_TRUE(PromotionShowing());
    ASSERT_TRUE(RunUntil(Found, 3));
    EXPECT_FALSE(PromotionShowing());
}
