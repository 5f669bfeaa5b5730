/*
 * Presents a gift, then grants it if the player watches a rewarded video to the end. Show stores
 * the gift, fills the group that matches its item and reports to the offer that it was shown. Both
 * buttons close the popup and log the choice; the gift stays in videoGift, so it can still be read
 * after closing.
 */
#include "screens/meta/UIVideoBonusPopup.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "framework/app/App.h"
#include "framework/core/utilities/BigNumberFormatter.h"
#include "progression/items/WeaponData.h"
#include "progression/offers/Offers.h"
#include "progression/profile/ProfileData.h"
#include "progression/store/UIBuyThanks.h"
#include "services/ads/AdsController.h"
#include "services/analytics/QMA.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UIVideoBonusPopup);

void UIVideoBonusPopup::Describe(Type<UIVideoBonusPopup>& type) {
    type.Base<UIPopupWindow>()
        .Field("weaponChipGroup", &UIVideoBonusPopup::_weaponChipGroup)
        .Field("weaponChipTitle", &UIVideoBonusPopup::_weaponChipTitle)
        .Field("weaponChipAmount", &UIVideoBonusPopup::_weaponChipAmount)
        .Field("weaponChipImage", &UIVideoBonusPopup::_weaponChipImage)
        .Field("softCurrencyGroup", &UIVideoBonusPopup::_softCurrencyGroup)
        .Field("softCurrencyAmount", &UIVideoBonusPopup::_softCurrencyAmount)
        .Field("hardCurrencyGroup", &UIVideoBonusPopup::_hardCurrencyGroup)
        .Field("hardCurrencyAmount", &UIVideoBonusPopup::_hardCurrencyAmount)
        .Field("buyThanks", &UIVideoBonusPopup::_buyThanks)
        .Method("OnClose", &UIVideoBonusPopup::OnClose)
        .Method("OnWatchVideo", &UIVideoBonusPopup::OnWatchVideo);
}

void UIVideoBonusPopup::Show(VideoGift gift, CloseCallback closeCallback) {
    videoGift = std::move(gift);
    // Runs before the popup is open, so its own Dismiss for an empty gift comes too early. That is
    // why the check is repeated after Show.
    UpdateUI();
    Show(std::move(closeCallback));
    App::Offers().VideoBonus().ShowedGift();
    // With nothing to give it would stand empty; it closes, so that whoever waits on it goes on.
    if (!videoGift || !videoGift->Item) Dismiss(true);
}

void UIVideoBonusPopup::UpdateUI() {
    if (!videoGift || !videoGift->Item) return Dismiss();

    ItemData* item = videoGift->Item;
    const std::string amount = std::to_string(videoGift->Amount);
    const ProfileData& profile = App::User();
    auto* chip = dynamic_cast<WeaponChipData*>(item);
    // Weapon chips are recognised by type, the currencies by being the very objects the profile
    // holds. An item that is none of these leaves all three groups hidden.
    const bool soft = item == profile.SoftCurrencyData(), hard = item == profile.HardCurrencyData();

    if (_weaponChipGroup) _weaponChipGroup->SetActive(chip != nullptr);
    if (chip) {
        if (_weaponChipTitle) _weaponChipTitle->SetText(chip->Title());
        if (_weaponChipAmount) _weaponChipAmount->SetText(amount);
        if (_weaponChipImage) _weaponChipImage->SetSprite(chip->Icon());
    }
    // Each group is set on every call, so one left on by an earlier gift is switched off.
    if (_hardCurrencyGroup) _hardCurrencyGroup->SetActive(hard);
    // Currencies are grouped as the top bar shows them.
    const std::string sum = QMFramework::IntFormattingExtension::FormattedString(videoGift->Amount);
    if (hard && _hardCurrencyAmount) _hardCurrencyAmount->SetText(sum);
    if (_softCurrencyGroup) _softCurrencyGroup->SetActive(soft);
    if (soft && _softCurrencyAmount) _softCurrencyAmount->SetText(sum);
}

void UIVideoBonusPopup::OnClose() {
    Dismiss();
    LogChoice("VideoBonusDecline");
}

void UIVideoBonusPopup::OnWatchVideo() {
    // Closing does not depend on the video: the popup goes even if no reward follows.
    Dismiss();
    if (!videoGift) return;

    // The gift is granted even if the popup has gone by the time the video ends.
    App::Ads().ShowIncentivizedVideo(VideoLocation::VideoBonusPopup,
                                     [gift = *videoGift, thanks = _buyThanks](bool rewarded) {
                                         // The callback uses its own copies of the gift and the
                                         // thanks popup and never touches this object. Without a
                                         // reward it grants and saves nothing.
                                         if (!rewarded || !gift.Item) return;

                                         gift.Item->AddAmount(gift.Amount);
                                         if (thanks) thanks->Show(BuyThankItem(gift), nullptr);
                                         // Saved after the amount was added, so that the save
                                         // contains the gift.
                                         App::SaveGame();
                                     });
    // Records that the player agreed to watch, not that the reward was earned.
    LogChoice("VideoBonusAccept");
}

// Writes the item's raw title and the amount under the given event name. Without an item there is
// nothing to report, and no event is sent.
void UIVideoBonusPopup::LogChoice(const std::string& eventId) const {
    if (!videoGift || !videoGift->Item) return;

    QMA::Log(eventId, {{"Item", videoGift->Item->RawTitle()}, {"Amount", videoGift->Amount}});
}
