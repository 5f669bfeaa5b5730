/*
 * Drives the ads controller against a local mediation service whose failures and delays the tests
 * set, and checks what the player sees, what callbacks are told and which analytics events come
 * out. Most tests boot the game to its menu, act through Play scripts or direct calls, and let
 * time run on in frames. Two others add a controller to a fresh object, to hand it fake providers
 * or its own session and level callbacks. Ad events come from a helper that remembers how far it
 * has read, so a test empties it just before the step it measures.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/input/Input.h"
#include "framework/ui/UIControl.h"
#include "platform/Mediation.h"
#include "platform/Network.h"
#include "platform/local/Conditions.h"
#include "progression/Career.h"
#include "progression/daily/DailyBonus.h"
#include "progression/profile/ProfileData.h"
#include "services/ads/AdsController.h"
#include "services/ads/AdsData.h"
#include "services/promotion/UISplashAdPopupWindow.h"
#include "support/Boot.h"
#include "support/JsonLines.h"

using namespace Engine;
using namespace Testing;
using Platform::Network::Reachability;
using QMFramework::App;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

auto& AdService() {
    return Platform::Conditions<Platform::Mediation>::Get();
}

AdsConfig& Configuration() {
    return QMFramework::ModuleData::Load<AdsData>()->adsConfig;
}

/// The ad events in the analytics file since the last call.
std::vector<std::string> NewAdEvents() {
    // The file is read whole on each call, but only lines from this position on are looked at. The
    // position is moved by the loop header, so lines skipped by the continue are also counted as
    // read.
    static std::size_t seen = 0;
    std::vector<std::string> events;
    for (const Json::Array lines = ServiceLines("analytics.jsonl"); seen < lines.size(); ++seen) {
        const Json& line = lines[seen];
        // One event can be recorded by several clients, so a single client's copy is kept to have
        // each event once.
        if (line["client"].AsString() != "engine" || !line["event"].AsString().starts_with("ads_")) continue;

        events.push_back(line["event"].AsString() + ' ' + line["parameters"].Dump());
    }
    return events;
}

// Builds the text in exactly the form NewAdEvents returns, since the two are compared as strings,
// key order included. "show", "interstitial" and "GameEnd" give ads_show
// {"provider":"any","type":"interstitial","placement":"GameEnd"}; an empty placement leaves that
// key out.
std::string AdEvent(std::string_view code, std::string_view type, std::string_view placement = {}) {
    const std::string more = placement.empty() ? "" : fmt::format(R"(,"placement":"{}")", placement);
    return fmt::format(R"(ads_{} {{"provider":"any","type":"{}"{}}})", code, type, more);
}

// Writes its calls into one string shared by several providers, so the order between providers can
// be checked too. The string is held by reference and must outlive the provider. Readiness is
// fixed at construction; Cache records the request but does not change it.
struct FakeProvider : IProvider, IInterstitial {
    FakeProvider(std::string name, bool hasAd, std::string& log) : id(std::move(name)), ready(hasAd), calls(log) {}

    std::string Id() const override { return id; }
    void Initialize(Component&) override { calls += "init:" + id + ' '; }
    void PauseChanged(bool) override {}
    void Tick() override {}
    void Show(const std::string&) override { calls += "show:" + id + ' '; }
    bool IsReady() const override { return ready; }
    void Cache() override { calls += "cache:" + id + ' '; }
    bool IsShowing() const override { return false; }

    std::string id;
    bool ready;
    std::string& calls;
};

}  // namespace

// Start, answer and close are appended to one string, so a missing, doubled or misplaced callback
// shows up as a different text.
TEST(Ads, AVideoAnswersOnceHoweverItEndsAndTheGameGoesOn) {
    BootToMenu();
    AdsController& ads = App::Ads();
    std::string told;
    ads.OnVideoStart.Subscribe(&ads, [&] { told += "start "; });
    ads.OnVideoClosed.Subscribe(&ads, [&] { told += "closed"; });

    // The cases share one session, so their order counts. The last two both run with a failing
    // service: the fourth still gets as far as start and tryshow, while the fifth is answered
    // false with no start and no event.
    const struct {
        const char *script, *told;
        std::vector<const char*> events;
        bool fails = false;
    } cases[] = {
        {"tap LearnMore\ngone SampleVideo 6", "start true closed", {"tryshow", "click", "cview", "close", "cache"}},
        {"wait 4\ntap SkipAd", "start false closed", {"tryshow", "close", "cache"}},
        {"until SkipAd\nkey Escape\nwait 1\ngone ExitGamePopup 0", "start false closed", {"tryshow", "close", "cache"}},
        {"wait 0.1\ngone SampleVideo 0", "start false closed", {"tryshow", "fail"}, true},
        {"", "false closed", {}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.script);
        told.clear();
        // Called only to move past events of the boot or the previous case.
        NewAdEvents();
        AdService().failing = each.fails;

        ads.ShowIncentivizedVideo(VideoLocation::Relive, [&](bool rewarded) { told += fmt::format("{} ", rewarded); });
        Play(each.script);
        RunSeconds(0.1);
        // RunSeconds goes on even while the game clock stands still, so a game left paused by the
        // video would show nearly no progress here instead of 6 seconds.
        const double resumedAt = Time::Now();
        RunSeconds(6);

        std::vector<std::string> expected;
        for (const char* code : each.events) expected.push_back(AdEvent(code, "rewardedVideo"));
        EXPECT_EQ(told, each.told);
        EXPECT_EQ(NewAdEvents(), expected);
        EXPECT_NEAR(Time::Now() - resumedAt, 6, 0.1);
    }
}

TEST(Ads, AnInterstitialPausesTheGameFreesTheMouseAndIsPaced) {
    BootToMenu();
    AdsController& ads = App::Ads();
    Scene::LoadNow("test/Gallery");
    NewAdEvents();

    ASSERT_TRUE(ads.TryShowInterstitial(IntersitialLocation::GameEnd));
    EXPECT_THAT(NewAdEvents(),
                ElementsAre(AdEvent("tryshow", "interstitial", "GameEnd"), AdEvent("tryshow", "interstitial"),
                            AdEvent("show", "interstitial", "GameEnd")));
    // The clock is read two frames after the ad was shown and must not move at all during the 28
    // seconds that follow.
    RunFrames(2);
    const double pausedAt = Time::Now();
    // A wish to capture the mouse must have no effect while the ad is up, as its close button has
    // to be reachable. The wish is withdrawn again before the ad is closed.
    Input::WantMouseCaptured(ads, true);
    RunSeconds(28);
    EXPECT_EQ(Time::Now(), pausedAt);
    EXPECT_FALSE(Input::IsMouseCaptured());

    Input::WantMouseCaptured(ads, false);
    Play("tap CloseAd\nwait 0.1");
    EXPECT_FALSE(Application::IsPaused());
    // Right after an interstitial both a second one and a rectangle between screens are refused.
    // Two seconds later the rectangle is allowed again, the interstitial not.
    EXPECT_FALSE(ads.TryShowInterstitial(IntersitialLocation::GamePause));
    EXPECT_FALSE(ads.CanShowRectBetweenScreenChange());

    RunSeconds(2);
    EXPECT_TRUE(ads.CanShowRectBetweenScreenChange());
    EXPECT_FALSE(ads.TryShowInterstitial(IntersitialLocation::GamePause)) << "one every three and a half minutes";
    // The 28 seconds under the ad, the 2 after it and these 180 make the 210 of the three and a
    // half minutes. The next refusal therefore comes from the ads-free flag, which the last
    // expectation confirms: with the setting for paying users on, the same request succeeds at
    // once.
    RunSeconds(180);
    App::User().SetAdsFree(true);
    EXPECT_FALSE(ads.TryShowInterstitial(IntersitialLocation::GamePause));
    EXPECT_TRUE(ads.RectangleBannerReady());
    Configuration().intersitialsShowForPayingUser = true;
    EXPECT_TRUE(ads.TryShowInterstitial(IntersitialLocation::GamePause));
}

TEST(Ads, OnlyAReturnToTheMenuAfterTheFirstSessionBringsAnInterstitial) {
    const auto visitMenuTwice = [](bool expectsAd) {
        BootToMenu();
        // Else the next session's start would wait at the daily prize's popup.
        if (!expectsAd) App::DailyBonus().CollectBonus();
        // A wait of 0 makes this a check that the boot itself brought no interstitial; only the
        // return to the menu below may bring one.
        Play("wait 1\ngone SampleInterstitial 0");
        App::GoToMenu(QMFramework::UIScreenType::Home);
        RunSeconds(1);
        EXPECT_EQ(Scene::FindNamed("SampleInterstitial") != nullptr, expectsAd);
    };
    // Runs as a session of its own, so that the boot after it counts as the second session.
    Launch([&] { visitMenuTwice(false); });
    visitMenuTwice(true);
}

TEST(Ads, ALaunchsRectangleWaitsUntilTheDailyPrizesInterstitialHasGone) {
    // The earlier session finishes a match and saves, which sets up the daily prize popup the next
    // boot is expected to open.
    Launch([] {
        BootToMenu();
        FinishMatch();
        RunUntilSaved();
    });
    // A real ad takes a while to come up, and the menu must not use the time to open another.
    AdService().delay = 0.5;
    BootToMenu();
    // Collects the prize, confirms it and stops as soon as the interstitial can be closed, the
    // moment at which the splash must still be hidden.
    Play("until DailyBonusPopup 3\nwait 1\ntap Collect\nuntil \"You got\" 2\nwait 1\ntap \"Great!\"\nuntil CloseAd 3");
    const auto* splash = QMFramework::UIControl::Instance()->GetPopup<UISplashAdPopupWindow>();
    ASSERT_TRUE(splash);
    EXPECT_FALSE(splash->Showing());

    Play("wait 2\ntap CloseAd\nuntil CloseSplash 3");
    EXPECT_TRUE(splash->Showing());
}

TEST(Ads, TheRectangleShowsOnRequestOnlyAndThereIsNoPlainBanner) {
    BootToMenu();
    AdsController& ads = App::Ads();
    ads.TryShowBanner(BannerPosition::Bottom);
    EXPECT_FALSE(ads.BannerReady());

    // The second pass shows that hiding really removed the rectangle and that it can be requested
    // again. The gone check at the top of the loop covers both: nothing before the first request,
    // nothing left after the hide.
    for (int show = 0; show < 2; ++show) {
        Play("gone SampleRectangle 0.1");
        ads.TryShowRectangleBanner(BannerPosition::Center);
        Play("tap Rectangle\nuntil Invented 0.1");
        EXPECT_FALSE(Application::IsPaused());
        ads.HideRectangleBanner();
    }
}

TEST(Ads, ARectangleLetsTheTapsOfItsFirstSecondThroughToTheButtonUnderIt) {
    BootToMenu();
    // The button lies where the rectangle comes up, so a tap there could be meant for either of
    // them.
    Object& canvas = Spawn(R"({"from": "ui/Canvas", "children": [
        {"from": "ui/Button", "name": "Under", "anchor": "top", "at": [0, -24], "size": [300, 250]}]})");
    int taps = 0;
    canvas.FindChild("Under")->Require<Button>().OnClick.Subscribe(&canvas, [&] { ++taps; });

    App::Ads().TryShowRectangleBanner(BannerPosition::Top);
    // Tapped as soon as the rectangle is there, within its first second, so the button gets the
    // tap. After the further second of waiting below, the ad takes it and the count stays at 1.
    Play("until SampleRectangle 1\ntap Under");
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(Scene::FindNamed("Invented")) << "the ad took no tap";

    Play("wait 1\ntap Rectangle\nuntil Invented 0.1");
    EXPECT_EQ(taps, 1);
}

TEST(Ads, FailedLoadsAreTriedAgainAfterTwentySecondsAndVideosFollowTheNetwork) {
    // Set before the boot so that the first loads fail, and cleared two frames later. From then on
    // a load would succeed, so ads still missing at 19 seconds show that no new attempt has been
    // made yet.
    AdService().failing = true;
    BootApp();
    AdsController& ads = App::Ads();
    RunFrames(2);
    AdService().failing = false;

    RunSeconds(19);
    EXPECT_FALSE(ads.TryShowInterstitial(IntersitialLocation::HUB));
    EXPECT_FALSE(ads.RectangleBannerReady());
    EXPECT_TRUE(ads.CanShowIncentivizedVideo());

    // 19 and 1.2 seconds pass the twenty second mark while the network is still there. The
    // rectangle and interstitial loaded then stay usable after the network goes, whereas videos
    // are refused without it.
    RunSeconds(1.2);
    Platform::Network::SetReachability(Reachability::None);
    RunSeconds(1);
    EXPECT_FALSE(ads.CanShowIncentivizedVideo());
    EXPECT_TRUE(ads.RectangleBannerReady());
    EXPECT_TRUE(ads.TryShowInterstitial(IntersitialLocation::HUB));
}

TEST(Ads, ProvidersAreSetUpOnceAndServeInTheirConfiguredOrder) {
    Configuration().regProviders = {"Missing", "AdsData"};
    Configuration().providers.interstitials = {"a", "b", "c", "d"};
    std::string calls;
    auto& ads = Object::Create("Ads").Add<AdsController>();
    // Registered out of order, with "a" twice and with "x", which the configuration does not list.
    // The first "a" is the one kept: it is not ready, and the second would have been shown.
    for (const auto& [id, ready] :
         {std::pair{"d", false}, {"c", true}, {"b", true}, {"a", false}, {"a", true}, {"x", true}})
        ads.RegisterProvider(std::make_unique<FakeProvider>(id, ready, calls));

    LogCapture log;
    ads.Initialize({}, {}, {});
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("Fail to initial ads provider:Missing with message:")));
    ads.Initialize({}, {}, {});
    ads.TryShowInterstitial(IntersitialLocation::HUB);
    // Initialization follows the order of registration and happens once despite two calls. Showing
    // follows the configured order: "a" is not ready and is told to load, "b" is shown, "c" is
    // ready and left alone, "d" is told to load.
    EXPECT_EQ(calls, "init:d init:c init:b init:a cache:a show:b cache:d ");
}

TEST(Ads, BeginnersCanBeSparedVideosAndInterstitials) {
    Configuration().videosAllowFirstSession = false;
    bool firstSession = true;
    int level = 6;
    auto& ads = Object::Create("Ads").Add<QMFramework::Ads>();
    // The callbacks read the locals by reference and are asked again on later requests, so
    // changing the variables below is enough, without another Initialize.
    ads.Initialize(
        {}, [&] { return firstSession; }, [&] { return level; });
    RunFrames(2);
    EXPECT_FALSE(ads.CanShowIncentivizedVideo());
    EXPECT_FALSE(ads.TryShowInterstitial(IntersitialLocation::HUB));

    firstSession = false;
    level = 7;
    EXPECT_TRUE(ads.CanShowIncentivizedVideo());
    EXPECT_TRUE(ads.TryShowInterstitial(IntersitialLocation::HUB));
}
