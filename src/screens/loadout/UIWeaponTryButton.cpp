/*
 * Offers a weapon trial in return for a rewarded video. OnFrame shows or hides the button as the
 * offer and the video become available, and OnButtonClicked starts the video. Its callback lends
 * the weapon through the profile, then calls ShowReward to swap the video group for the reward
 * group. The _rewarded flag links these steps: it keeps the button visible and blocks further
 * clicks.
 */
#include "screens/loadout/UIWeaponTryButton.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "framework/app/App.h"
#include "player/inventory/WeaponID.h"
#include "progression/items/WeaponData.h"
#include "progression/offers/Offers.h"
#include "progression/profile/ProfileData.h"
#include "services/ads/AdsController.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UIWeaponTryButton);

void UIWeaponTryButton::Describe(Type<UIWeaponTryButton>& type) {
    type.Field("obj", &UIWeaponTryButton::_obj)
        .Field("videoGroup", &UIWeaponTryButton::_videoGroup)
        .Field("rewardedGroup", &UIWeaponTryButton::_rewardedGroup)
        .Field("weaponIcon", &UIWeaponTryButton::_weaponIcon)
        .Field("weaponTitle", &UIWeaponTryButton::_weaponTitle)
        .Readout("rewarded", &UIWeaponTryButton::_rewarded)
        .Method("OnButtonClicked", &UIWeaponTryButton::OnButtonClicked);
}

void UIWeaponTryButton::OnFirstFrame() {
    if (_videoGroup) _videoGroup->SetActive(true);
    if (_rewardedGroup) _rewardedGroup->SetActive(false);
}

void UIWeaponTryButton::OnFrame() {
    if (!App::IsVaild() || !_obj) return;

    // Checked every frame, as the offer and the video can each come and go while the screen is
    // open.
    const bool offered = App::Offers().WeaponTry().CanShowOffer() && App::Ads().CanShowIncentivizedVideo();
    _obj->SetActive(offered || _rewarded);
}

void UIWeaponTryButton::OnButtonClicked() {
    if (_rewarded) return;

    // The weapon is lent even if the button has gone by the time the video ends.
    App::Ads().ShowIncentivizedVideo(VideoLocation::WeaponTry, [self = Ref(this)](bool rewarded) {
        // A video that ends without a reward changes nothing, so the button can be clicked again.
        if (!rewarded) return;

        WeaponTry& offer = App::Offers().WeaponTry();
        offer.Showed();
        WeaponData* weapon = offer.CurrentWeapon();
        // UISelectWeaponPopup reads this weapon from the profile and lists it among the owned
        // ones.
        if (weapon) App::User().SetTryingWeapon(weapon);
        if (self) self->ShowReward(weapon);
    });
}

void UIWeaponTryButton::ShowReward(WeaponData* weapon) {
    _rewarded = true;
    if (_videoGroup) _videoGroup->SetActive(false);
    if (_rewardedGroup) _rewardedGroup->SetActive(true);
    // Without a weapon there is nothing to present, so the whole object is switched off.
    if (!weapon) return Owner().SetActive(false);

    const Trivex::WeaponID* id = weapon->Weapon();
    if (_weaponIcon) _weaponIcon->SetSprite(id ? id->GetImage() : nullptr);
    if (_weaponTitle) _weaponTitle->SetText(weapon->Title());
}
