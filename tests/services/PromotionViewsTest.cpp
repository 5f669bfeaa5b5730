/*
 * Checks the places where a promotion stands in for an ad: the splash and exit popups, the
 * more-games button and the turning icon, as well as the store links behind them. The popup tests
 * walk down the same ladder within one session, first with an ad ready, then with ads switched off
 * in the configuration, and last with the promotion banner destroyed. What is on screen is judged
 * by looking up objects by name, and links by what the platform has recorded as opened.
 */
#include "services/promotion/UICrosspromotionViews.h"

#include "engine/core/Time.h"
#include "framework/ui/UIControl.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "progression/profile/ProfileData.h"
#include "screens/menu/UIExitGamePopup.h"
#include "services/ads/AdsController.h"
#include "services/ads/AdsData.h"
#include "services/promotion/UISplashAdPopupWindow.h"
#include "support/Boot.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace {

UISplashAdPopupWindow& SplashAd() {
    return *UIControl::Instance()->GetPopup<UISplashAdPopupWindow>();
}

bool RectangleAdShowing() {
    return Scene::FindNamed("SampleRectangle") != nullptr;
}

// FindNamed gives null for an object that does not exist, and its result is used directly here.
// The banner must therefore still be in the scene, and the tests do not ask after destroying it.
bool PromotionShowing() {
    return Scene::FindNamed("PromotionBanner")->FindDescendant("Banner")->IsActive();
}

}  // namespace

TEST(SplashAd, ShowsTheAdElseThePromotionElseClosesAtOnce) {
    BootToMenu();
    // Gives the rectangle and the promotion picture time to load; the assertions below stop the
    // test if either is missing, as the later steps would then prove nothing.
    RunSeconds(2);
    auto* banner = UICrosspromotionRectBanner::Instance();
    ASSERT_TRUE(banner && banner->Loaded());
    ASSERT_TRUE(App::Ads().RectangleBannerReady());

    SplashAd().Show();
    RunSeconds(0.5);
    EXPECT_TRUE(RectangleAdShowing());
    EXPECT_FALSE(PromotionShowing());
    SplashAd().Close();
    RunSeconds(0.5);
    EXPECT_FALSE(SplashAd().Showing());
    EXPECT_FALSE(RectangleAdShowing());

    SplashAd().Show();
    Play("wait 0.5\nkey Escape\nwait 0.5");
    EXPECT_FALSE(SplashAd().Showing()) << "the back key closes it";
    EXPECT_FALSE(RectangleAdShowing());
    // The key press must be used up by the popup. If it also reached the screen underneath, the
    // player would leave the home screen or be asked about quitting.
    EXPECT_TRUE(UIControl::Instance()->CurrentScreen()->ScreenType() == UIScreenType::Home) << "and nothing more";

    // Takes effect at once, without a new boot, and leaves the promotion as the next choice.
    ModuleData::Load<AdsData>()->adsConfig.enable = false;
    ASSERT_FALSE(App::Ads().RectangleBannerReady());
    SplashAd().Show();
    RunSeconds(0.5);
    EXPECT_FALSE(RectangleAdShowing());
    EXPECT_TRUE(PromotionShowing());
    // Left with the menu, it takes the promotion with it.
    SplashAd().Dismiss(true);
    EXPECT_FALSE(PromotionShowing());

    Destroy(banner->Owner());
    // Lets the destruction take effect before the popup looks for a banner. With neither content
    // left, it closes by itself within the next frames.
    RunFrames();
    SplashAd().Show();
    RunFrames();
    EXPECT_FALSE(SplashAd().Showing());
}

TEST(ExitGamePopup, ShowsTheAdElseThePromotionElseItsLayoutWithoutRoomForOne) {
    BootToMenu();
    RunSeconds(2);
    auto* banner = UICrosspromotionRectBanner::Instance();
    ASSERT_TRUE(banner && banner->Loaded());
    UIControl& control = *UIControl::Instance();
    // Returns whether the layout with room for an ad is in use. That is true for a promotion as
    // well, so the two are told apart by the helpers above.
    const auto open = [&control] {
        control.ShowQuitGame();
        RunSeconds(0.5);
        return Scene::FindNamed("ExitGamePopup")->FindDescendant("WithAds")->IsActive();
    };
    const auto close = [&control] {
        control.GetPopup<UIExitGamePopup>()->Dismiss(true);
        RunFrames();
    };

    EXPECT_TRUE(open());
    EXPECT_TRUE(RectangleAdShowing());
    EXPECT_FALSE(PromotionShowing());
    close();
    EXPECT_FALSE(RectangleAdShowing());

    EXPECT_TRUE(open());
    Play("key Escape\nwait 0.5");
    EXPECT_FALSE(RectangleAdShowing()) << "the back key stays in the game";
    EXPECT_FALSE(control.GetPopup<UIExitGamePopup>()->Showing());
    // The back key closes the popup like a refusal to quit and must not count as a confirmation.
    EXPECT_FALSE(Application::IsQuitting());

    ModuleData::Load<AdsData>()->adsConfig.enable = false;
    EXPECT_TRUE(open());
    EXPECT_TRUE(PromotionShowing());
    close();
    EXPECT_FALSE(PromotionShowing());

    Destroy(banner->Owner());
    RunFrames();
    EXPECT_FALSE(open()) << "neither an ad nor a promotion";
}

TEST(SplashAd, ComesBackEveryFifthScreenButNotWithinHalfAMinuteOrForTheAdsFree) {
    BootToMenu();
    UIControl& control = *UIControl::Instance();
    const auto changeScreens = [&](int count) {
        for (int change = 0; change < count; ++change) {
            control.ShowScreen(change % 2 == 0 ? UIScreenType::PlayerInfo : UIScreenType::Home);
            RunSeconds(0.5);
        }
    };
    // The menu's start was the first screen.
    changeScreens(4);
    // The menu and four changes make five screens, but only about two seconds have passed, so the
    // splash is held back by the half minute.
    EXPECT_FALSE(SplashAd().Showing());

    Time::AddRealTime(30);
    // The missed turn is not made up for: screens six to nine bring nothing even though the time
    // is now long enough, and the tenth brings the splash.
    changeScreens(4);
    EXPECT_FALSE(SplashAd().Showing());
    changeScreens(1);
    EXPECT_TRUE(SplashAd().Showing());
    SplashAd().Close();
    RunSeconds(0.5);

    App::User().SetAdsFree(true);
    changeScreens(5);
    EXPECT_FALSE(SplashAd().Showing());
}

TEST(MoreGames, AnAdWhenOneMayBeShownAndOtherwiseTheMakersPage) {
    BootToMenu();
    Time::AddRealTime(60);
    // Inactive objects are included, as the button need not be visible on the menu for its handler
    // to be called.
    UIMoreGame& button = *Scene::Find<UIMoreGame>(Inactive::Include);
    button.OnMoreClicked();
    RunFrames(2);
    EXPECT_NE(Scene::FindNamed("SampleInterstitial"), nullptr);
    Play("tap CloseAd\nwait 0.1");

    // The second click follows right after an interstitial, so another is refused and the button
    // opens the page instead. The count taken here shows that exactly one link was opened.
    const std::size_t opened = Platform::Links::Opened().size();
    button.OnMoreClicked();
    RunFrames(2);
    EXPECT_EQ(Scene::FindNamed("SampleInterstitial"), nullptr);
    ASSERT_EQ(Platform::Links::Opened().size(), opened + 1);
    EXPECT_EQ(Platform::Links::Opened().back(), "https://store.example.com/apps/dev?id=7403125568219046113");
}

TEST(PromotionIcon, TurnsEveryTenSecondsOfRealTimeAndAtATap) {
    BootToMenu();
    UIControl::Instance()->ShowScreen(UIScreenType::PlayerInfo);
    RunSeconds(1);
    UICrosspromotionIcon& icon = *Scene::Find<UICrosspromotionIcon>();
    ASSERT_TRUE(icon.Showing());
    const int count = static_cast<int>(Crosspromotion::Instance()->GetPromotionIcons().size());
    // With a single icon, (first + 1) % 1 is 0 and equals the old index, so the checks would pass
    // without a turn.
    ASSERT_GE(count, 2);

    const int first = UICrosspromotionIcon::SharedIndex();
    // Stops the game clock, so a turn after 10.1 seconds can only come from real time. With three
    // icons and index 2, the next index is 3 % 3 = 0.
    Time::SetScale(0);
    RunSeconds(10.1);
    EXPECT_EQ(UICrosspromotionIcon::SharedIndex(), (first + 1) % count);
    Time::SetScale(1);

    // Noted before the click, because the click also turns to the next icon, and the link must
    // name the app that was on show.
    const std::string shown = icon.Shown()->Id();
    icon.OnClicked();
    EXPECT_EQ(UICrosspromotionIcon::SharedIndex(), (first + 2) % count);
    ASSERT_FALSE(Platform::Links::Opened().empty());
    EXPECT_NE(Platform::Links::Opened().back().find("id=" + shown), std::string::npos);
    EXPECT_NE(Platform::Links::Opened().back().find("Icon"), std::string::npos);
}

TEST(PromotionButtons, OpenTheStorePageOfTheirAppWithThisGameAsTheSource) {
    BootToMenu();
    // The two components build different links: the first adds the source as a plain parameter,
    // the second packs source and medium, percent-encoded, into one referrer.
    Object& buttons = Spawn(R"({ "components": { "UICrosspromotion": { "appId": "com.quenmoor.lunavel" },
                                                "UICrosspromotionButton": { "bundleId": "com.quenmoor.kitemo" } } })");
    const std::string self = Platform::Device::ApplicationId();
    buttons.Require<UICrosspromotion>().OnPlayClicked();
    EXPECT_EQ(Platform::Links::Opened().back(),
              "https://store.example.com/apps/details?id=com.quenmoor.lunavel&utm_source=" + self);
    buttons.Require<UICrosspromotionButton>().OnClick();
    EXPECT_EQ(Platform::Links::Opened().back(),
              "https://store.example.com/apps/details?id=com.quenmoor.kitemo"
              "&referrer=utm_source%3D" +
                  self + "%26utm_medium%3Dbutton");
}
