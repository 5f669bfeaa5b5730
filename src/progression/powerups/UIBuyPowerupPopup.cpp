/*
 * Offers charges of one power-up for a watched video or for soft currency. Show stores the
 * power-up and the flight target, opens the window and fills it through Refresh. Both ways to pay
 * answer through a callback and, on success, end in CompleteAnimation, which launches the icon
 * copies and dismisses the popup. The video path adds the charge itself, while the currency path
 * only acts on the buy panel's result.
 */
#include "progression/powerups/UIBuyPowerupPopup.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "engine/tween/Tweens.h"
#include "framework/app/App.h"
#include "framework/audio/SoundManager.h"
#include "progression/powerups/PowerupData.h"
#include "progression/store/UIBuyPanel.h"
#include "progression/store/UIStoreItemPack.h"
#include "services/ads/AdsController.h"

using namespace Engine;

namespace QMFramework {

REGISTER_TYPE(UIBuyPowerupPopup);

namespace {

constexpr float FlightTime = 0.5f;     ///< Seconds of each charge's flight.
constexpr float FlightStagger = 0.1f;  ///< Seconds between one charge's start and the next.

}  // namespace

void UIBuyPowerupPopup::Describe(Type<UIBuyPowerupPopup>& type) {
    type.Base<UIPopupWindow>()
        .Field("txtName", &UIBuyPowerupPopup::_txtName)
        .Field("txtDesc", &UIBuyPowerupPopup::_txtDesc)
        .Field("imgIcon", &UIBuyPowerupPopup::_imgIcon)
        .Field("storeItemPack", &UIBuyPowerupPopup::_storeItemPack)
        .Field("videoButton", &UIBuyPowerupPopup::_videoButton)
        .Field("landedClip", &UIBuyPowerupPopup::_landedClip)
        .Method("OnVideoButtonClick", &UIBuyPowerupPopup::OnVideoButtonClick)
        .Method("OnBuySoftCurrency", &UIBuyPowerupPopup::OnBuySoftCurrency);
}

void UIBuyPowerupPopup::Show(PowerupData* powerup, Callback callback, Object* flightTarget) {
    _powerup = powerup;
    _buttonTransform = flightTarget;
    // The window passes itself to its handler, so the plain callback is wrapped; an empty one is
    // skipped.
    Show([callback = std::move(callback)](UIPopupWindow&) {
        if (callback) callback();
    });
    // Refresh comes after opening because it dismisses the popup at once when there is no
    // power-up.
    Refresh();
}

void UIBuyPowerupPopup::Refresh() {
    if (!_powerup) return Dismiss(true);

    if (_txtName) _txtName->SetText(_powerup->Title());
    if (_txtDesc) _txtDesc->SetText(_powerup->Description());
    if (_imgIcon) _imgIcon->SetSprite(_powerup->Icon());
    if (_storeItemPack) _storeItemPack->SetData(_powerup->StoreData());
    if (_videoButton) _videoButton->SetActive(App::Ads().CanShowIncentivizedVideo());
}

void UIBuyPowerupPopup::OnEnable() {
    App::Ads().TryShowBanner(BannerPosition::Bottom);
}

void UIBuyPowerupPopup::OnDisable() {
    // The popup can be disabled while the application shuts down, when App may no longer be there
    // to ask.
    if (App::IsVaild()) App::Ads().HideBanner();
}

void UIBuyPowerupPopup::OnVideoButtonClick() {
    // The button's visibility dates from the last Refresh, so availability is asked again at the
    // click.
    if (!_powerup || !App::Ads().CanShowIncentivizedVideo()) return;

    // The charge is granted even if the popup has gone by the time the video ends.
    App::Ads().ShowIncentivizedVideo(VideoLocation::PowerupPopup,
                                     [self = Ref(this), powerup = _powerup](bool rewarded) {
                                         if (!rewarded || !powerup) return;

                                         powerup->AddAmount(1);
                                         if (self) self->CompleteAnimation(1);
                                     });
}

void UIBuyPowerupPopup::OnBuySoftCurrency() {
    UIBuyPanel* panel = _storeItemPack ? _storeItemPack->BuyPanel() : nullptr;
    if (!panel) return;

    panel->BuySoftCurrency([self = Ref(this)](BuyResult result) {
        if (self) self->OnBuyComplete(static_cast<int>(result));
    });
}

void UIBuyPowerupPopup::OnBuyComplete(int result) {
    // A result of zero or less leaves the popup open, so the player can still try the other way to
    // pay.
    if (result > 0 && _powerup) CompleteAnimation(_powerup->Count());
}

void UIBuyPowerupPopup::CompleteAnimation(int count) {
    Object* layer = Owner().Parent();
    if (_imgIcon && _buttonTransform && layer) {
        Object& icon = _imgIcon->Owner();
        const Vec3 target = _buttonTransform->Position();
        // Three charges start at 0, 0.1 and 0.2 seconds, and the last lands after 0.7.
        for (int i = 0; i < count; ++i) {
            // Each copy leaves the popup, so that it flies on while the popup closes.
            Object& copy = Instantiate(icon, &icon);
            copy.SetParent(layer);
            // Unscaled time keeps the copies flying while the game's time scale is zero.
            Tweens::Move(copy, target, FlightTime)
                .Easing(Ease::OutSine)
                .After(static_cast<float>(i) * FlightStagger)
                .Unscaled()
                .OnDone(&copy,
                        [&copy, clip = _landedClip] {
                            SoundManager::PlayClip(clip);
                            Destroy(copy);
                        })
                .Play();
        }
    }
    Dismiss();
}

}  // namespace QMFramework
