/*
 * Fills a label with the player's rank or total for one statistic. The rank label listens for
 * changes and asks for an update when it is enabled, while the value label is filled once. Both
 * send their number through Show, which prefers the configured format to the plain text.
 */
#include "services/backend/UIStatisticItemData.h"

#include "engine/core/Format.h"
#include "framework/core/utilities/BigNumberFormatter.h"

using namespace Engine;
using namespace QMFramework;

REGISTER_TYPE(UIStatisticItemDataRank);
REGISTER_TYPE(UIStatisticItemDataValue);

void UIStatisticItemDataBase::Describe(Type<UIStatisticItemDataBase>& type) {
    type.Field("item", &UIStatisticItemDataBase::_item)
        .Field("txtValue", &UIStatisticItemDataBase::_txtValue)
        .Field("format", &UIStatisticItemDataBase::_format);
}

void UIStatisticItemDataBase::Show(int number, std::string plain) const {
    // A format of "No. {0}" turns 7 into "No. 7"; the plain text is then dropped.
    _txtValue->SetText(_format.empty() ? std::move(plain) : Format(_format, number));
}

void UIStatisticItemDataRank::OnEnable() {
    if (!_item || !_txtValue) return;

    // Listening comes before asking, so that no change of rank is missed.
    Listen(_item->OnRankChanged, &UIStatisticItemDataRank::ShowRank);
    _item->UpdateRank();
    // The last known rank is shown at once, since the answer may come later or bring no change and
    // so raise no event.
    ShowRank();
}

void UIStatisticItemDataRank::ShowRank() const {
    // NoRank is -1 and would otherwise appear as a number.
    if (_item->Rank() == StatisticItemData::NoRank) return _txtValue->SetText("-");
    Show(_item->Rank(), std::to_string(_item->Rank()));
}

void UIStatisticItemDataValue::OnEnable() {
    if (_item && _txtValue) Show(_item->Amount(), IntFormattingExtension::FormattedString(_item->Amount()));
}
