/*
 * Sets the currency's present amount without animation on the first frame, then counts to each new
 * amount as the item reports it.
 */
#include "screens/menu/UICurrencyItemDataText.h"

#include "framework/ui/UIAnimatedNumericalText.h"
#include "progression/items/ItemData.h"

using namespace Engine;

REGISTER_TYPE(UICurrencyItemDataText);

void UICurrencyItemDataText::Describe(Type<UICurrencyItemDataText>& type) {
    type.Field("currency", &UICurrencyItemDataText::_currency).Field("text", &UICurrencyItemDataText::_text);
}

void UICurrencyItemDataText::OnFirstFrame() {
    // Nothing is subscribed unless both references are set, which lets OnAmountChanged use _text
    // unchecked.
    if (!_currency || !_text) return;

    // The item is an asset and outlives this counter, which the subscription does not.
    _currency->AmountChanged.Subscribe(this, &UICurrencyItemDataText::OnAmountChanged);
    _text->SetNonAnimatedValue(_currency->Amount());
}

void UICurrencyItemDataText::OnAmountChanged(int, int newAmount) {
    _text->SetValue(newAmount, CountSeconds);
}
