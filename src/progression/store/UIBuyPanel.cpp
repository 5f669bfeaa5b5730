/*
 * Draws the ways of paying for one buyable and carries a tap through to the store. UpdateUI asks
 * the store or the buyable what applies, shows or hides the objects and gathers the options that
 * apply into _enabledOption. The soft, hard and chips buys go through BuyWith, which opens the
 * shortfall popup or calls the store. The video buy checks for itself and may have to play a video
 * first. Purchases that reach the store report to Complete, which refreshes the panel again.
 */
#include "progression/store/UIBuyPanel.h"

#include "engine/canvas/Label.h"
#include "engine/content/Localization.h"
#include "engine/core/Format.h"
#include "framework/app/App.h"
#include "framework/core/utilities/BigNumberFormatter.h"
#include "framework/ui/UIControl.h"
#include "framework/ui/UIParts.h"
#include "progression/profile/ProfileData.h"
#include "progression/store/Store.h"
#include "progression/store/UIBuyNotEnoughCurrency.h"
#include "progression/store/UIBuyThanks.h"
#include "services/ads/AdsController.h"

using namespace Engine;
using QMFramework::App;
using UIParts::SetShown;

REGISTER_TYPE(UIBuyPanel);

namespace {

constexpr const char* DefaultFreeText = "prop_free";
constexpr const char* PlainProgress = "{0}/{1}";

// The options are bit flags, so their union is taken on the integer values.
BuyOption operator|(BuyOption a, BuyOption b) {
    return static_cast<BuyOption>(static_cast<int>(a) | static_cast<int>(b));
}

// An empty key falls back to the bare pattern, which does not pass through localization: 3 of 5
// then reads "3/5".
std::string Progress(const std::string& key, int done, int needed) {
    return Format(key.empty() ? PlainProgress : Localization::Text(key), done, needed);
}

}  // namespace

void UIBuyPanel::Describe(Type<UIBuyPanel>& type) {
    type.Field("softCurrencyObject", &UIBuyPanel::_softCurrencyObject)
        .Field("softCurrencyLabel", &UIBuyPanel::_softCurrencyLabel)
        .Field("softCurrencyFreeText", &UIBuyPanel::_softCurrencyFreeText)
        .Field("hardCurrencyObject", &UIBuyPanel::_hardCurrencyObject)
        .Field("hardCurrencyLabel", &UIBuyPanel::_hardCurrencyLabel)
        .Field("hardCurrencyFreeText", &UIBuyPanel::_hardCurrencyFreeText)
        .Field("chipsExchgObject", &UIBuyPanel::_chipsExchgObject)
        .Field("chipsExchgRedDot", &UIBuyPanel::_chipsExchgRedDot)
        .Field("chipValueLabel", &UIBuyPanel::_chipValueLabel)
        .Field("chipsValueString", &UIBuyPanel::_chipsValueString)
        .Field("freeVideoObject", &UIBuyPanel::_freeVideoObject)
        .Field("freeVideoLabel", &UIBuyPanel::_freeVideoLabel)
        .Field("freeVideoText", &UIBuyPanel::_freeVideoText)
        .Field("notEnoughtCurrencyPopup", &UIBuyPanel::_notEnoughtCurrencyPopup)
        .Field("buyThanks", &UIBuyPanel::_buyThanks)
        .Field("quantity", &UIBuyPanel::_quantity)
        .Readout("enabledOption", [](const UIBuyPanel& panel) { return static_cast<int>(panel._enabledOption); })
        .Method<void (UIBuyPanel::*)()>("BuySoftCurrency", &UIBuyPanel::BuySoftCurrency)
        .Method<void (UIBuyPanel::*)()>("BuyHardCurrency", &UIBuyPanel::BuyHardCurrency)
        .Method<void (UIBuyPanel::*)()>("BuyChipsExchange", &UIBuyPanel::BuyChipsExchange)
        .Method("BuyFreeVideo", &UIBuyPanel::BuyFreeVideo);
}

void UIBuyPanel::OnEnable() {
    // The panel subscribes to no balance or price, so it redraws on enable to catch what changed
    // while it was off.
    if (_buyable) UpdateUI();
}

void UIBuyPanel::Set(IBuyable* buyable, int quantity, BuyOption allowed, bool force) {
    // The buyable is compared by pointer, so a change inside the same one needs `force` or a
    // direct UpdateUI. A null buyable that replaces another is drawn too, and hides the options.
    if (!force && buyable == _buyable && quantity == _quantity && allowed == _allowedOptions) return;

    _buyable = buyable;
    _quantity = quantity;
    _allowedOptions = allowed;
    UpdateUI();
}

void UIBuyPanel::SetBuyable(IBuyable* buyable) {
    if (buyable == _buyable) return;

    // The quantity and the allowed options stay as the last Set left them.
    _buyable = buyable;
    if (_buyable) UpdateUI();
}

void UIBuyPanel::UpdateUI() {
    // Starting from none lets an option that no longer applies drop out.
    _enabledOption = BuyOption::None;
    if (RefreshPrice(_softCurrencyObject, _softCurrencyLabel, _softCurrencyFreeText, Currency::Soft, BuyOption::Soft)) {
        _enabledOption = _enabledOption | BuyOption::Soft;
    }
    if (RefreshPrice(_hardCurrencyObject, _hardCurrencyLabel, _hardCurrencyFreeText, Currency::Hard, BuyOption::Hard)) {
        _enabledOption = _enabledOption | BuyOption::Hard;
    }
    if (RefreshChips()) _enabledOption = _enabledOption | BuyOption::Chips;
    if (RefreshVideo()) _enabledOption = _enabledOption | BuyOption::Instant;
    // Raised last, so that a listener reads the finished EnabledOption.
    Updated.Raise();
}

bool UIBuyPanel::Allows(BuyOption option) const {
    return (static_cast<int>(_allowedOptions) & static_cast<int>(option)) != 0;
}

bool UIBuyPanel::RefreshPrice(Object* object, Label* label, const std::string& freeText, Currency currency,
                              BuyOption allowed) const {
    // Without an object there is nowhere to show the price, so the option stays out of
    // EnabledOption even if the store would sell.
    if (!object) return false;

    // An unaffordable price shows as well as an affordable one; a currency that does not apply hides the option.
    const BuyResult result = _buyable && Allows(allowed) ? App::Store().CanBuy(_buyable, currency, _quantity)
                                                         : BuyResult::FailedCantBuyApply;
    const bool shown = IsSuccess(result) || result == BuyResult::FailedNotEnoughCurrency;
    object->SetActive(shown);
    // The label is optional: an option without one still counts as shown.
    if (!shown || !label) return shown;

    // Only a shown option gets this far, which means that _buyable is set. A currency without a
    // cost reads as 0.
    const int price = currency == Currency::Soft ? _buyable->SoftCurrencyCost().value_or(0)
                                                 : _buyable->HardCurrencyCost().value_or(0);
    // A price of 0 or less is shown as words. Only the soft currency has a default text; the hard
    // one passes its key on even when it is empty.
    if (price > 0) {
        label->SetText(QMFramework::IntFormattingExtension::FormattedString(price));
    } else if (currency == Currency::Soft) {
        label->SetText(Localization::Text(freeText.empty() ? DefaultFreeText : freeText));
    } else {
        label->SetText(Localization::Text(freeText));
    }
    return true;
}

bool UIBuyPanel::RefreshChips() const {
    if (!_chipsExchgObject) return false;

    // Chips take their condition from the buyable and not from the store's CanBuy. Too few chips
    // do not hide the option.
    const bool shown = _buyable && Allows(BuyOption::Chips) && _buyable->CanExchangeByChips();
    _chipsExchgObject->SetActive(shown);
    if (!shown) return false;

    const int held = _buyable->ChipsAmount(), needed = _buyable->ChipsCost();
    if (_chipValueLabel) _chipValueLabel->SetText(Progress(_chipsValueString, held, needed));
    // The dot marks an exchange that can be made now: it shows at 10 of 10, but not at 9 of 10.
    SetShown(_chipsExchgRedDot, held >= needed);
    return true;
}

bool UIBuyPanel::RefreshVideo() const {
    // This depends on the buyable alone; the allowed options play no part.
    const bool shown = _buyable && _buyable->FreeByVideo();
    SetShown(_freeVideoObject, shown);
    if (!shown) return false;

    const int watched = App::User().GetItemVideoViewed(_buyable), needed = _buyable->VideoCost();
    if (!_freeVideoLabel) return true;

    // A text for a single video is shown as it stands, since a count would add nothing. With 1 of
    // 3 watched, the text is filled with 1 and 3. Without a text the numbers show even for one
    // video, as "0/1".
    if (_freeVideoText.empty() || needed >= 2) {
        _freeVideoLabel->SetText(Progress(_freeVideoText, watched, needed));
    } else {
        _freeVideoLabel->SetText(Localization::Text(_freeVideoText));
    }
    return true;
}

UIBuyNotEnoughCurrency* UIBuyPanel::NotEnoughPopup() const {
    return QMFramework::UIControl::PopupOr<UIBuyNotEnoughCurrency>(_notEnoughtCurrencyPopup);
}

UIBuyThanks* UIBuyPanel::ThanksPopup() const {
    return QMFramework::UIControl::PopupOr<UIBuyThanks>(_buyThanks);
}

// The retry copies the completion before the purchase takes it: in one call, the order would be the compiler's choice.
void UIBuyPanel::BuySoftCurrency(Completion completion) {
    if (!_buyable) return;

    // The cost less the balance: 500 against 320 gives 180. BuyWith uses it only once the store
    // has reported a shortfall.
    const int need = _buyable->SoftCurrencyCost().value_or(0) - App::User().SoftCurrency();
    // The retry runs the whole method again, so the shortfall is measured against the balance of
    // that moment. It holds a bare `this`, which the wrapper in BuyWith guards.
    auto again = [this, completion] { BuySoftCurrency(completion); };
    BuyWith(Currency::Soft, need, std::move(again), std::move(completion));
}

void UIBuyPanel::BuyHardCurrency(Completion completion) {
    if (!_buyable) return;

    const int need = _buyable->HardCurrencyCost().value_or(0) - App::User().HardCurrency();
    auto again = [this, completion] { BuyHardCurrency(completion); };
    BuyWith(Currency::Hard, need, std::move(again), std::move(completion));
}

void UIBuyPanel::BuyChipsExchange(Completion completion) {
    if (!_buyable) {
        // The button passes nullptr, so the completion is tested before the call.
        if (completion) completion(BuyResult::FailedCantBuyApply);
        return;
    }
    // The chips held come from the buyable, not from App::User() as the currencies do.
    const int need = _buyable->ChipsCost() - _buyable->ChipsAmount();
    auto again = [this, completion] { BuyChipsExchange(completion); };
    BuyWith(Currency::Chips, need, std::move(again), std::move(completion));
}

void UIBuyPanel::BuyWith(Currency currency, int need, std::function<void()> again, Completion completion) {
    UIBuyNotEnoughCurrency* popup = NotEnoughPopup();
    // Only a shortfall with a popup at hand is diverted. The completion then hears nothing yet: it
    // travels inside `again`, and a later attempt has to answer it. Other failures, and a
    // shortfall without a popup, go on to Buy and come back through its callback.
    if (popup && App::Store().CanBuy(_buyable, currency, _quantity) == BuyResult::FailedNotEnoughCurrency) {
        // The retry may come after this panel is gone.
        return popup->Show(currency, need, [self = Ref(this), again = std::move(again)] {
            if (self) again();
        });
    }
    App::Store().Buy(_buyable, currency, _quantity,
                     [this, completion = std::move(completion)](BuyResult result) { Complete(result, completion); });
}

void UIBuyPanel::BuyFreeVideo() {
    if (!_buyable) return;

    // For Currency::Free, FailedNotEnoughCurrency is taken to mean that videos are still to be
    // watched, and Succeeded that enough have been.
    const BuyResult result = App::Store().CanBuy(_buyable, Currency::Free, _quantity);
    if (result == BuyResult::Succeeded) {
        return App::Store().Buy(_buyable, Currency::Free, _quantity,
                                [this](BuyResult bought) { Complete(bought, nullptr); });
    }
    // Another failure, or no video to show, ends the tap quietly, without a popup or a refresh.
    if (result != BuyResult::FailedNotEnoughCurrency || !App::Ads().CanShowIncentivizedVideo()) return;

    // The video is counted, and what it completes is bought, even when the panel has gone meanwhile.
    App::Ads().ShowIncentivizedVideo(
        VideoLocation::Shop, [self = Ref(this), buyable = _buyable, quantity = _quantity](bool rewarded) {
            // The buyable and the quantity were captured at the tap, so a panel that has since
            // moved to another item still credits the one the video was watched for.
            if (!rewarded || !buyable) return;

            // Counted before the check, or the last video needed would not lead to the purchase:
            // with 2 of 3 watched, this one makes it 3.
            App::User().ItemVideoViewed(buyable);
            if (App::Store().CanBuy(buyable, Currency::Free, quantity) == BuyResult::Succeeded) {
                App::Store().Buy(buyable, Currency::Free, quantity, [self](BuyResult bought) {
                    if (self) self->Complete(bought, nullptr);
                });
            } else if (self) {
                // Nothing was bought, so Complete will not run, and the new progress has to be
                // drawn from here.
                self->UpdateUI();
            }
        });
}

void UIBuyPanel::Complete(BuyResult result, const Completion& completion) {
    if (UIBuyThanks* thanks = ThanksPopup(); IsSuccess(result) && thanks) thanks->Show(_buyable, nullptr);
    if (completion) completion(result);
    // The refresh comes last and follows a failure too, so the options show whatever the purchase
    // and the completion changed.
    UpdateUI();
}
