/*
 * Shows one power-up and keeps its count current by listening to that power-up's amount. Set is
 * the single way in: it moves the subscription, hands the store data to the tile and redraws, and
 * OnEnable runs it again for the power-up already held. A press on the free offer plays a rewarded
 * video, whose callback applies the power-up's free pack and then shows the thanks window.
 */
#include "screens/meta/UIPowerupInfo.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "engine/content/Localization.h"
#include "engine/core/Format.h"
#include "framework/app/App.h"
#include "progression/powerups/PowerupData.h"
#include "progression/store/UIBuyThanks.h"
#include "progression/store/UIStoreItemPack.h"
#include "services/ads/AdsController.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UIPowerupInfo);
REGISTER_TYPE(UIVideoBonusPopupItem);

void UIPowerupInfo::Describe(Type<UIPowerupInfo>& type) {
    type.Field("txtCount", &UIPowerupInfo::_txtCount)
        .Field("countString", &UIPowerupInfo::_countString)
        .Field("txtDescription", &UIPowerupInfo::_txtDescription)
        .Field("icon", &UIPowerupInfo::_icon)
        .Field("freeObj", &UIPowerupInfo::_freeObj)
        .Field("storeItemPack", &UIPowerupInfo::_storeItemPack)
        .Field("buyThanks", &UIPowerupInfo::_buyThanks)
        .Field("powerupData", &UIPowerupInfo::_powerupData)
        .Method("Set", &UIPowerupInfo::Set)
        .Method("OnFreeClicked", &UIPowerupInfo::OnFreeClicked);
}

void UIPowerupInfo::Set(QMFramework::PowerupData* powerup) {
    // Null is ignored: the panel keeps its present power-up and subscription.
    if (!powerup) return;

    // The old subscription goes before the new one is made. This matters even for the same
    // power-up, which OnEnable passes in again: without it one change could redraw the panel
    // twice.
    if (_powerupData) StopListening(_powerupData->AmountChanged);
    _powerupData = powerup;
    // Charges bought, won or spent elsewhere show at once.
    Listen(_powerupData->AmountChanged, [this] { UpdateUI(); });
    if (_storeItemPack) _storeItemPack->SetData(powerup->StoreData());
    UpdateUI();
}

void UIPowerupInfo::OnEnable() {
    Set(_powerupData);
}

void UIPowerupInfo::UpdateUI() const {
    if (!_powerupData) return;

    if (_txtCount) _txtCount->SetText(Format(Localization::Text(_countString), _powerupData->Amount()));
    if (_txtDescription) _txtDescription->SetText(_powerupData->Description());
    if (_icon) _icon->SetSprite(_powerupData->Icon());
    // The offer is refreshed only by a redraw, not on each frame, so it can be out of date;
    // OnFreeClicked therefore asks the ads service again.
    if (_freeObj) _freeObj->SetActive(App::Ads().CanShowIncentivizedVideo());
}

void UIPowerupInfo::OnFreeClicked() {
    if (!_powerupData || !App::Ads().CanShowIncentivizedVideo()) return;

    // The charge is granted even if the panel has gone by the time the video ends.
    App::Ads().ShowIncentivizedVideo(VideoLocation::PowerupPopup,
                                     [powerup = _powerupData, thanks = _buyThanks](bool rewarded) {
                                         // The power-up was captured at the press, so a Set during
                                         // the video doesn't change which one is rewarded.
                                         if (!rewarded || !powerup) return;

                                         StoreItemPackData* free = powerup->Free();
                                         // A power-up without a free pack grants nothing and shows
                                         // no thanks.
                                         if (free) free->BuyApply(1);
                                         if (thanks && free) thanks->Show(free, nullptr);
                                     });
}
