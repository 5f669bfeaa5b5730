// The menu root's calls into the rest of the game.

#include "framework/app/App.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/AppDateTime.h"
#include "framework/ui/AppRater.h"
#include "framework/ui/UIControl.h"
#include "framework/ui/UIRatePopup.h"
#include "progression/daily/DailyBonus.h"
#include "progression/offers/Offers.h"
#include "progression/profile/ProfileData.h"
#include "progression/store/StoreItemPackData.h"
#include "screens/menu/UIExitGamePopup.h"
#include "screens/menu/UIFadeScreen.h"
#include "screens/menu/UILinkPopup.h"
#include "screens/meta/UIBuyItemThanks.h"
#include "screens/meta/UIDailyBonusPopup.h"
#include "screens/meta/UIVideoBonusPopup.h"
#include "services/ads/AdsController.h"
#include "services/promotion/UISplashAdPopupWindow.h"

using namespace Engine;

namespace QMFramework {
namespace {

constexpr int DaysBeforeRating = 1, MatchesBeforeRating = 5;
constexpr int ScreensBetweenSplashAds = 5;

bool SplashAdWanted() {
    return !App::User().AdsFree() && UISplashAdPopupWindow::HasContent();
}

}  // namespace

void UIControl::ShowQuitGame() {
    ShowPopup<UIExitGamePopup>();
}

void UIControl::ShowPagesNotOpened() {
    // The menu is the subscription's owner, so the captured `this` is not called once the menu has
    // gone.
    App::PageNotOpened.Subscribe(this, [this](const std::string& address) {
        if (auto* popup = GetPopup<UILinkPopup>()) popup->ShowAddress(address);
    });
}

void UIControl::ShowThanks(StoreItemPackData* pack) {
    if (!_instance) return;
    if (auto* thanks = _instance->GetPopup<UIBuyItemThanks>()) thanks->Show(pack, nullptr);
}

void UIControl::Quit() {
    // Without a menu or a fade the application quits at once; otherwise `App::Quit` runs as the
    // fade's callback.
    if (!_instance || !_instance->_fadeScreen) return App::Quit();
    _instance->_fadeScreen->FadeIn(false, App::Quit);
}

Sequence UIControl::StartSequence() {
    if (_fadeScreen) _fadeScreen->FadeOut(false);
    SoundManager::PlayMusic();
    ShowScreen(_defaultScreen);
    co_await NextFrame();

    // The exchange puts Home back, so the choice holds for one start. The default screen was shown
    // first and can therefore lie on the way back.
    if (StartupScreen != UIScreenType::Home) ShowScreen(std::exchange(StartupScreen, UIScreenType::Home));

    // A menu left while its popups were up has still had its start.
    const bool isSessionStart = std::exchange(_isSessionStart, false);
    App::DailyBonus().CheckDailyEntrance();
    if (auto* daily = GetPopup<UIDailyBonusPopup>(); daily && App::DailyBonus().CanGetPrize()) {
        daily->Show();
        co_await AwaitPopups(daily);
    }
    // A first session ends here: it may get the daily prize, but no video bonus, rating prompt or
    // ad.
    if (App::FirstSession()) co_return;

    bool adOffered = false;
    if (!isSessionStart) {
        VideoBonus& bonus = App::Offers().VideoBonus();
        auto* popup = GetPopup<UIVideoBonusPopup>();
        // The gift is asked for last, when there is a popup to show it. If there is none,
        // `adOffered` stays false and the interstitial below is still tried.
        if (popup && bonus.Enabled() && bonus.CanShowOffer()) {
            if (std::optional<VideoGift> gift = bonus.GetGift()) {
                popup->Show(*gift, nullptr);
                co_await NextFrame();
                adOffered = true;
                co_await AwaitPopups(popup);
            }
        }
    }
    // Returns at once when the player is not to be asked; otherwise the ad step waits until the
    // prompt has gone.
    co_await OfferRating(App::User().CreationDateTime(), App::User().Statistics().PlayedCount());
    if (isSessionStart) {
        co_await OfferSplashAd();
    } else if (!adOffered) {
        App::Ads().TryShowInterstitial(IntersitialLocation::HUB);
    }
}

Sequence UIControl::OfferRating(DateTime profileCreated, int playedCount) {
    // Both limits must be met: a profile two days old with 4 matches is not asked, but with 5 it
    // may be.
    const bool hasStayed =
        (AppDateTime::UtcNow() - profileCreated).Days() >= DaysBeforeRating && playedCount >= MatchesBeforeRating;
    auto* popup = GetPopup<UIRatePopup>();
    if (!hasStayed || !AppRater::CanAskForRating() || !popup) co_return;

    popup->Show();
    co_await AwaitPopups(popup);
}

Sequence UIControl::OfferSplashAd() {
    auto* popup = GetPopup<UISplashAdPopupWindow>();
    if (!popup || !SplashAdWanted()) co_return;

    popup->Show();
    co_await AwaitPopups(popup);
}

// Counts 5, 10, 15 and so on try the ad. The count goes up whether or not an ad may be shown, so a
// chance missed at 5 comes again at 10. Being static, it carries on over menu visits.
void UIControl::CountScreenChange() {
    if (++_screenChangedTimes % ScreensBetweenSplashAds != 0) return;
    if (App::Ads().CanShowRectBetweenScreenChange() && SplashAdWanted()) ShowPopup<UISplashAdPopupWindow>();
}

// Looks again each frame. The sequence keeps its own `Ref` to the popup while it waits; a null one
// drops out of the test, which leaves the other two conditions.
Sequence UIControl::AwaitPopups(Ref<UIPopupWindow> popup) const {
    // A popup may end in an interstitial, as the daily prize's does, and the next offer waits until it has gone.
    while ((popup && popup->Showing()) || !_windowManager->ActivePopupWindows().empty() ||
           App::Ads().InterstitialShowing())
        co_await NextFrame();
}

}  // namespace QMFramework
