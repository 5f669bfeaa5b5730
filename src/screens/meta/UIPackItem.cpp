/*
 * Draws one pack item into optional labels and images. Set keeps a copy of the item and redraws,
 * and enabling redraws from that copy; the rich-text variant differs only in the flag it gives the
 * labels.
 */
#include "screens/meta/UIPackItem.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "engine/core/Format.h"
#include "framework/core/utilities/BigNumberFormatter.h"
#include "progression/items/ItemData.h"

using namespace Engine;

REGISTER_TYPE(UIPackItem);
REGISTER_TYPE(UIPackItemRichText);

void UIPackItem::Describe(Type<UIPackItem>& type) {
    type.Field("title", &UIPackItem::_title)
        .Field("icon", &UIPackItem::_icon)
        .Field("tx", &UIPackItem::_tx)
        .Field("value", &UIPackItem::_value)
        .Field("valueStr", &UIPackItem::_valueStr)
        .Field("item", &UIPackItem::_item)
        .Method("Set", &UIPackItem::Set);
}

void UIPackItem::Set(const PackItem& item) {
    _item = item;
    UpdateUI();
}

void UIPackItem::UpdateUI() const {
    const ItemData* item = _item.Item();
    // Without an item the whole object is switched off, so a later Set with an item has to switch
    // it on again here.
    Owner().SetActive(item != nullptr);
    if (!item) return;

    if (_title) {
        _title->SetRich(RichLabels());
        _title->SetText(item->Title());
        _title->SetColor(item->ItemTierColor());
    }
    if (_icon) _icon->SetSprite(item->Thumbnail());
    if (_tx) _tx->SetColor(item->ItemTierBGColor());
    if (!_value) return;

    const int amount = _item.Amount();
    _value->Owner().SetActive(amount > 1);
    // An amount of 1 hides the value label. With 25, a `_valueStr` of "x{0}" gives "x25", and an
    // empty one leaves the text to the big-number formatter.
    if (amount <= 1) return;
    _value->SetRich(RichLabels());
    _value->SetText(_valueStr.empty() ? QMFramework::IntFormattingExtension::FormattedString(amount)
                                      : Format(_valueStr, amount));
}
