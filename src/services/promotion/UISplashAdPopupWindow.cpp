#include "services/promotion/UISplashAdPopupWindow.h"

#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "framework/app/App.h"
#include "platform/Links.h"
#include "services/ads/AdsController.h"
#include "services/promotion/PackageManager.h"
#include "services/promotion/UICrosspromotionViews.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UISplashAdPopupWindow);
REGISTER_TYPE(UIMoreGame);

namespace {

bool PromotionLoaded() {
    const UICrosspromotionRectBanner* banner = UICrosspromotionRectBanner::Instance();
    return banner && banner->Loaded();
}

}  // namespace

void UISplashAdPopupWindow::Describe(Type<UISplashAdPopupWindow>& type) {
    type.Base<UIPopupWindow>().Method("Close", &UISplashAdPopupWindow::Close);
}

bool UISplashAdPopupWindow::HasContent() {
    return App::Ads().RectangleBannerReady() || PromotionLoaded();
}

void UISplashAdPopupWindow::Show(CloseCallback closeCallback) {
    UIPopupWindow::Show(std::move(closeCallback));
    if (App::Ads().RectangleBannerReady()) return App::Ads().TryShowRectangleBanner(BannerPosition::Center);
    if (PromotionLoaded()) return UICrosspromotionRectBanner::Instance()->Show();
    // Dismissed after the base has shown it, or the showing would undo the dismissal.
    Dismiss();
}

void UISplashAdPopupWindow::Close() {
    HideBanners();
    Dismiss();
}

void UISplashAdPopupWindow::OnFrame() {
    // The back key leaves it as its close button does; the menu's own back step waits while a popup is up.
    if (Showing() && Input::WasReleased(Key::Escape)) Close();
}

void UISplashAdPopupWindow::OnDisable() {
    // Both banners outlive the menu, and would stay up without the popup around them.
    if (App::IsVaild()) HideBanners();
}

void UISplashAdPopupWindow::HideBanners() {
    App::Ads().HideRectangleBanner();
    if (UICrosspromotionRectBanner* banner = UICrosspromotionRectBanner::Instance()) banner->Hide();
}

void UIMoreGame::Describe(Type<UIMoreGame>& type) {
    type.Method("OnMoreClicked", &UIMoreGame::OnMoreClicked);
}

void UIMoreGame::OnMoreClicked() {
    if (App::Ads().TryShowInterstitial(IntersitialLocation::MoreGame)) return;

    const Json& settings = Content::Table("settings")["moreGames"];
    const std::string developerId = settings["developerId"].AsString();
    if (PackageManager::OpenDevPage(developerId)) return;
    Platform::Links::Open(settings["developerPage"].AsString() + developerId);
}
