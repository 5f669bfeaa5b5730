/*
 * Shows the offered weapon, reveals the close button on a timer and lends the weapon after a
 * rewarded video. Show takes the weapon from the offer, Refresh fills the labels and bars from it,
 * and the sequence then waits to bring up closeX. TryNow hands the ads service a callback that
 * sets the weapon on the profile before dismissing the popup.
 */
#include "screens/loadout/UIWeaponTryPopup.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "framework/app/App.h"
#include "player/inventory/WeaponID.h"
#include "progression/items/WeaponData.h"
#include "progression/offers/Offers.h"
#include "progression/profile/ProfileData.h"
#include "screens/loadout/UIWeaponInfo.h"
#include "services/ads/AdsController.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UIWeaponTryPopup);

namespace {

constexpr float CloseDelay = 3;  ///< Seconds before the popup may be closed.

}  // namespace

void UIWeaponTryPopup::Describe(Type<UIWeaponTryPopup>& type) {
    type.Base<QMFramework::UIPopupWindow>()
        .Field("weaponTitle", &UIWeaponTryPopup::weaponTitle)
        .Field("weaponIcon", &UIWeaponTryPopup::weaponIcon)
        .Field("weaponParams", &UIWeaponTryPopup::weaponParams)
        .Field("closeX", &UIWeaponTryPopup::closeX)
        .Readout("weapon", &UIWeaponTryPopup::weapon)
        .Method("TryNow", &UIWeaponTryPopup::TryNow)
        .Method("DelayDisplayX", &UIWeaponTryPopup::DelayDisplayX);
}

void UIWeaponTryPopup::Show(CloseCallback closeCallback) {
    UIPopupWindow::Show(std::move(closeCallback));
    WeaponTry& offer = App::Offers().WeaponTry();
    // Read before Showed, so the popup keeps the weapon that was current when it opened.
    weapon = offer.CurrentWeapon();
    offer.Showed();
    // Refresh dereferences weapon, so an empty offer has to leave before it.
    if (!weapon) return Dismiss();

    Refresh();
    if (closeX) closeX->SetActive(false);
    Start(DisplayXLater());
}

Sequence UIWeaponTryPopup::DisplayXLater() {
    co_await Seconds(CloseDelay);
    DelayDisplayX();
}

void UIWeaponTryPopup::Refresh() {
    if (weaponTitle) weaponTitle->SetText(weapon->Title());
    const Trivex::WeaponID* id = weapon->Weapon();
    if (weaponIcon) weaponIcon->SetSprite(id ? id->GetImage() : nullptr);
    for (UIWeaponInfoSlider* bar : weaponParams) {
        if (bar) bar->Set(weapon->Params());
    }
}

void UIWeaponTryPopup::DelayDisplayX() {
    if (closeX) closeX->SetActive(true);
}

void UIWeaponTryPopup::TryNow() {
    if (!App::Ads().CanShowIncentivizedVideo()) return Dismiss();

    // The popup closes when the video has told, so that the mission begins with the weapon already lent.
    App::Ads().ShowIncentivizedVideo(VideoLocation::WeaponTry, [self = Ref(this), offered = weapon](bool rewarded) {
        // The callback works from its own copies: the loan needs only the weapon captured at the
        // tap, and the popup is checked in case it has gone. A video without a reward closes the
        // popup and lends nothing.
        if (rewarded && offered) App::User().SetTryingWeapon(offered.Get());
        if (self) self->Dismiss();
    });
}

void UIWeaponTryPopup::Dismiss(bool instant) {
    UIPopupWindow::Dismiss(instant);
    StopAllSequences();
}
