#include "screens/menu/UIExitGamePopup.h"

#include "framework/app/App.h"
#include "framework/ui/UIControl.h"
#include "services/ads/AdsController.h"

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
    const bool withAds = App::IsVaild() && App::Ads().RectangleBannerReady();
    ShowLayout(withAds);
    if (withAds) App::Ads().TryShowRectangleBanner(BannerPosition::Top);
}

void UIExitGamePopup::OnDisable() {
    if (App::IsVaild()) App::Ads().HideRectangleBanner();
}

void UIExitGamePopup::ShowLayout(bool withAds) const {
    if (_groupWithAds) _groupWithAds->SetActive(withAds);
    if (_groupWithoutAds) _groupWithoutAds->SetActive(!withAds);
}
