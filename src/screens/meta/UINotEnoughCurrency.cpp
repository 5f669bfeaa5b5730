/*
 * Tells the player which currency is short, then waits for one of three endings: a press on earn,
 * the auto-hide time, or a rise in soft currency that runs the stored action again. The base class
 * is given the currency, the amount and the action, and the methods here read them back as
 * `_currency`, `_need` and `_action`. Each ending goes through Dismiss().
 */
#include "screens/meta/UINotEnoughCurrency.h"

#include "engine/canvas/Label.h"
#include "engine/content/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "framework/app/App.h"
#include "framework/ui/UIControl.h"
#include "progression/profile/ProfileData.h"

using namespace Engine;
using namespace QMFramework;

REGISTER_TYPE(UINotEnoughCurrency);

void UINotEnoughCurrency::Describe(Type<UINotEnoughCurrency>& type) {
    type.Base<UIBuyNotEnoughCurrency>()
        .Field("control", &UINotEnoughCurrency::_control)
        .Field("autoHide", &UINotEnoughCurrency::_autoHide)
        .Field("duration", &UINotEnoughCurrency::_duration)
        .Field("txtMessage", &UINotEnoughCurrency::_txtMessage)
        .Field("messageString", &UINotEnoughCurrency::_messageString)
        .Field("chipIcon", &UINotEnoughCurrency::_chipIcon)
        .Field("cashIcon", &UINotEnoughCurrency::_cashIcon)
        .Field("keyIcon", &UINotEnoughCurrency::_keyIcon)
        .Method("OnEarn", &UINotEnoughCurrency::OnEarn);
}

void UINotEnoughCurrency::Show(Currency currency, int need, std::function<void()> action) {
    UIBuyNotEnoughCurrency::Show(currency, need, std::move(action));
    // Each Show restarts the auto-hide clock, so a popup shown again gets its full duration.
    _timeShow = Time::Real();
}

void UINotEnoughCurrency::UpdateUI() {
    if (_cashIcon) _cashIcon->SetActive(_currency == Currency::Soft);
    if (_keyIcon) _keyIcon->SetActive(_currency == Currency::Hard);
    if (_chipIcon) _chipIcon->SetActive(_currency == Currency::Chips);
    // The enum's name serves as the text key of the currency, so a new currency needs a text under
    // that name.
    if (_txtMessage)
        _txtMessage->SetText(Format(_messageString.Text(), _need, Localization::Text(EnumName(_currency))));
}

void UINotEnoughCurrency::OnEarn() {
    Dismiss();
    // With neither a control set nor a menu root the popup just closes.
    UIControl* control = _control ? _control.Get() : UIControl::Instance().Get();
    if (control) control->ShowScreen(_currency == Currency::Chips ? UIScreenType::Cases : UIScreenType::PackStore);
}

void UINotEnoughCurrency::OnEnable() {
    Listen(App::User().OnSoftCurrencyChanged, [this](int, int newAmount) { OnSoftCurrencyChanged(newAmount); });
}

void UINotEnoughCurrency::OnFrame() {
    // Shown at 10.0 with the default duration of 3, it goes on the first frame after 13.0. The
    // IsDismissing() test keeps later frames from dismissing it again.
    if (_autoHide && !IsDismissing() && Time::Real() - _timeShow > _duration) Dismiss();
}

void UINotEnoughCurrency::OnSoftCurrencyChanged(int newAmount) {
    if (!Showing() || IsDismissing() || _currency != Currency::Soft || newAmount < _need) return;

    // The retry pays, which changes the balance again: it must find the popup on its way out and the retry spent.
    Dismiss();
    if (auto retry = std::exchange(_action, nullptr)) retry();
}
