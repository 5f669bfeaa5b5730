/*
 * Chooses between two layouts each time the popup is enabled: one with a banner, from the ads
 * service or else the cross-promotion, and one without. Disabling the popup hides both kinds of
 * banner, and leaving the game dismisses the popup before asking the control to quit.
 */
#include "screens/menu/UIExitGamePopup.h"

#include "engine/input/Input.h"
#include "framework/app/App.h"
#include "framework/ui/UIControl.h"
#include "services/ads/AdsController.h"
#include "services/promotion/UICrosspromotionViews.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UIExitGamePopup);

void UIExitGamePopup::Describe(Type<UIExitGamePopup>& type) {
    type.Base<UIPopupWindow>()
        .Field("groupWithoutAds", &UIExitGamePopup::_groupWithoutAds)
        .Field("groupWithAds", &UIExitGamePopup::_groupWithAds)
        .Method("OnExitGame", &UIExitGamePopup::OnExitGame);
}

void UIExitGamePopup::OnExitGame() {
    Dismiss();
    QMFramework::UIControl::Quit();
}

void UIExitGamePopup::OnEnable() {
    // The ad comes first; the promotion stands in for it.
    UICrosspromotionRectBanner* promotion = UICrosspromotionRectBanner::Instance();
    // The validity test must come first, since App::Ads() is reached only when it passes. If it
    // fails, the promotion still gets its turn.
    if (App::IsVaild() && App::Ads().RectangleBannerReady()) {
        ShowLayout(true);
        App::Ads().TryShowRectangleBanner(BannerPosition::Top);
    } else if (promotion && promotion->Loaded()) {
        ShowLayout(true);
        promotion->Show();
    } else {
        ShowLayout(false);
    }
}

void UIExitGamePopup::OnFrame() {
    // The back key answers the question as staying does, and takes the ad above it away.
    if (Showing() && Input::WasReleased(Key::Escape)) Dismiss();
}

void UIExitGamePopup::OnDisable() {
    if (App::IsVaild()) App::Ads().HideRectangleBanner();
    // Which banner was shown is not remembered, so both are told to hide.
    if (UICrosspromotionRectBanner* promotion = UICrosspromotionRectBanner::Instance()) promotion->Hide();
}

void UIExitGamePopup::ShowLayout(bool withAds) const {
    // The groups get opposite states, so one layout replaces the other.
    if (_groupWithAds) _groupWithAds->SetActive(withAds);
    if (_groupWithoutAds) _groupWithoutAds->SetActive(!withAds);
}
