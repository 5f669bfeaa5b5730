/*
 * Sells a crate and opens it once the purchase has succeeded. The two currency buttons hand the
 * purchase to the buy panel, whose result comes back to OnBought; the video button joins the same
 * path at the coin purchase. OnBought then shows the opening popup for the panel's pack and logs
 * the event.
 */
#include "screens/meta/UICasesCrate.h"

#include "framework/app/App.h"
#include "framework/ui/UIControl.h"
#include "progression/profile/ProfileData.h"
#include "progression/store/StoreRandomItemPackData.h"
#include "progression/store/UIBuyPanel.h"
#include "screens/menu/UIPopupMessage.h"
#include "screens/meta/UIOpenCasesPopup.h"
#include "services/ads/AdsController.h"
#include "services/analytics/QMA.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UICasesWindow);
REGISTER_TYPE(UICasesCrate);

void UICasesCrate::Describe(Type<UICasesCrate>& type) {
    type.Field("buyPanel", &UICasesCrate::_buyPanel)
        .Field("openCasesPopup", &UICasesCrate::_openCasesPopup)
        .Method("BuySoftCurrency", &UICasesCrate::BuySoftCurrency)
        .Method("BuyHardCurrency", &UICasesCrate::BuyHardCurrency)
        .Method("BuyFreeVideo", &UICasesCrate::BuyFreeVideo);
}

void UICasesCrate::BuySoftCurrency() {
    if (_buyPanel) _buyPanel->BuySoftCurrency([this](BuyResult result) { OnBought(result); });
}

void UICasesCrate::BuyHardCurrency() {
    if (_buyPanel) _buyPanel->BuyHardCurrency([this](BuyResult result) { OnBought(result); });
}

void UICasesCrate::BuyFreeVideo() {
    if (!App::Ads().CanShowIncentivizedVideo()) return UIPopupMessage::ShowKey("pop_no_ads_now");

    // The crate may be gone by the time the video ends, so the callback holds a reference that it
    // can test instead of a bare pointer.
    App::Ads().ShowIncentivizedVideo(VideoLocation::Shop, [self = Ref(this)](bool rewarded) {
        if (rewarded && self) self->BuySoftCurrency();
    });
}

void UICasesCrate::OnBought(BuyResult result) const {
    if (result != BuyResult::Succeeded || !_buyPanel) return;

    auto* pack = dynamic_cast<StoreRandomItemPackData*>(_buyPanel->Buyable());
    // Only a random-item pack can be opened, so any other buyable ends here with neither popup nor
    // log entry.
    if (!pack) return;

    if (auto* popup = QMFramework::UIControl::PopupOr<UIOpenCasesPopup>(_openCasesPopup)) popup->Show(pack);
    QMA::Log("OpenCase", {{"sc", std::to_string(App::User().SoftCurrency())},
                          {"hc", std::to_string(App::User().HardCurrency())},
                          {"craft", pack->Title()}});
}
