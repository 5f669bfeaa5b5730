/*
 * Polls the ads service on each frame to switch between the available and unavailable looks, and
 * on a press plays a rewarded video that ends in applying an item pack and showing the thanks
 * window.
 */
#include "screens/meta/UIFreeCoin.h"

#include "engine/canvas/controls/Button.h"
#include "framework/app/App.h"
#include "progression/store/StoreItemPackData.h"
#include "progression/store/UIBuyThanks.h"
#include "services/ads/AdsController.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UIFreeCoin);

void UIFreeCoin::Describe(Type<UIFreeCoin>& type) {
    type.Field("avilableObject", &UIFreeCoin::_avilableObject)
        .Field("unaviliableObject", &UIFreeCoin::_unaviliableObject)
        .Field("button", &UIFreeCoin::_button)
        .Field("itemData", &UIFreeCoin::_itemData)
        .Field("buyThanks", &UIFreeCoin::_buyThanks)
        .Method("OnButtonClick", &UIFreeCoin::OnButtonClick);
}

void UIFreeCoin::OnFrame() {
    // Until the app reports itself valid the ads service isn't asked, and the objects keep the
    // state they had.
    if (!App::IsVaild()) return;

    const bool available = App::Ads().CanShowIncentivizedVideo();
    if (_unaviliableObject) _unaviliableObject->SetActive(!available);
    if (_avilableObject) _avilableObject->SetActive(available);
    if (_button) _button->SetInteractable(available);
}

void UIFreeCoin::OnButtonClick() {
    // The coins are granted even if the button has gone by the time the video ends.
    App::Ads().ShowIncentivizedVideo(VideoLocation::Home, [pack = _itemData, thanks = _buyThanks](bool rewarded) {
        // The callback holds its own references, not this component. A video without a reward, or
        // an unset pack, gives nothing.
        if (!rewarded || !pack) return;

        pack->BuyApply(1);
        if (thanks) thanks->Show(pack.Get(), nullptr);
    });
}
