/*
 * Keeps what a purchase fell short by and the callback that tries it again; Show stores all three
 * values before it refreshes and opens the window, so an override of UpdateUI reads the new
 * shortfall.
 */
#include "progression/store/UIBuyNotEnoughCurrency.h"

using namespace Engine;

REGISTER_TYPE(UIBuyNotEnoughCurrency);

void UIBuyNotEnoughCurrency::Describe(Type<UIBuyNotEnoughCurrency>& type) {
    type.Base<UIPopupWindow>()
        .Readout("need", &UIBuyNotEnoughCurrency::_need)
        .Readout("currency", [](const UIBuyNotEnoughCurrency& popup) { return EnumName(popup._currency); })
        .Method("Action", &UIBuyNotEnoughCurrency::Action);
}

void UIBuyNotEnoughCurrency::Show(Currency currency, int need, std::function<void()> action) {
    _currency = currency;
    _need = need;
    _action = std::move(action);
    UpdateUI();
    UIPopupWindow::Show();
}

void UIBuyNotEnoughCurrency::Action() {
    if (_action) _action();
}
