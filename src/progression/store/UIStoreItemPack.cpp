/*
 * Binds a pack to a store tile and passes it on to a buy panel. The shared template redraws on
 * enable, when the pack or the quantity is replaced, and when the pack raises BuyApplyChanged. The
 * tile of a fixed pack writes its amount and comparison first and then hands over to the panel;
 * the random one goes straight to the panel.
 */
#include "progression/store/UIStoreItemPack.h"

#include <cmath>
#include <cstdlib>

#include "engine/canvas/Label.h"
#include "engine/content/Localization.h"
#include "engine/core/Format.h"
#include "framework/core/utilities/BigNumberFormatter.h"
#include "progression/items/ItemData.h"
#include "progression/store/UIBuyPanel.h"

using namespace Engine;

REGISTER_TYPE(UIStoreItemPack);
REGISTER_TYPE(UIStoreRandomItemPack);

template <class Data>
void UIStorePackTile<Data>::SetData(Data* data) {
    if (data == _data) return;

    // Without this, the old pack's changes would go on redrawing the tile.
    if (_data) _data->BuyApplyChanged.Unsubscribe(this);
    _data = data;
    if (_data) _data->BuyApplyChanged.Subscribe(this, [this] { UpdateUI(); });
    UpdateUI();
}

template <class Data>
void UIStorePackTile<Data>::SetQuantity(int quantity) {
    if (quantity == _quantity) return;

    _quantity = quantity;
    UpdateUI();
}

template <class Data>
UIBuyPanel* UIStorePackTile<Data>::BuyPanel() {
    if (!_buyPanel) _buyPanel = Owner().template Find<UIBuyPanel>();
    return _buyPanel;
}

template <class Data>
void UIStorePackTile<Data>::SetBuyPanel() {
    // Unforced, so the panel refreshes only if the pack, the quantity or the options differ from
    // what it holds.
    if (UIBuyPanel* panel = BuyPanel()) panel->Set(_data, _quantity, BuyOption::All, false);
}

template <class Data>
void UIStorePackTile<Data>::OnCreate() {
    // A pack set through the described field never went through SetData, so it is followed from
    // here.
    if (_data) _data->BuyApplyChanged.Subscribe(this, [this] { UpdateUI(); });
}

template <class Data>
void UIStorePackTile<Data>::OnEnable() {
    // A panel found on the object takes the place of the field; if there is none, the field stays.
    if (auto* panel = Owner().template Find<UIBuyPanel>()) _buyPanel = panel;
    UpdateUI();
    EnabelChanged.Raise();
}

// The member bodies are in this source file, so each pack type needs its instantiation here, or
// other sources that use the tile would not link.
template class UIStorePackTile<StoreItemPackData>;
template class UIStorePackTile<StoreRandomItemPackData>;

void UIStoreItemPack::Describe(Type<UIStoreItemPack>& type) {
    DescribeTile(type)
        .Field("currencyAmountLabel", &UIStoreItemPack::_currencyAmountLabel)
        .Field("currencyText", &UIStoreItemPack::_currencyText)
        .Field("offLabel", &UIStoreItemPack::_offLabel)
        .Field("offLabelObject", &UIStoreItemPack::_offLabelObject)
        .Field("offSalePercent", &UIStoreItemPack::_offSalePercent)
        .Field("bestSaleOffText", &UIStoreItemPack::_bestSaleOffText)
        .Field("showComparativeValue", &UIStoreItemPack::_showComparativeValue);
}

void UIStoreRandomItemPack::Describe(Type<UIStoreRandomItemPack>& type) {
    DescribeTile(type);
}

void UIStoreItemPack::UpdateUI() {
    if (!_data) return;

    // Only a pack of exactly one entry has a single amount to show. With more, the amount and the
    // comparison are left as they were.
    const PackItem* main = _data->Items().size() == 1 ? _data->GetFirstItemOfType<ItemData>() : nullptr;
    if (_currencyAmountLabel && main) {
        ShowComparison(*main);
        _currencyAmountLabel->SetText(Amount(main->Amount(), true));
    }
    SetBuyPanel();
}

void UIStoreItemPack::ShowComparison(const PackItem& main) {
    const PackItem* reference = _referenceData ? _referenceData->GetFirstItemOfType<CurrencyItemData>() : nullptr;
    // A reference of nothing has no share to compare with.
    const bool compares = reference && _offLabel && _offLabelObject && reference->Amount() > 0;
    if (_offLabelObject) _offLabelObject->SetActive(compares);
    if (!compares) return;

    _offLabel->SetText(Amount(reference->Amount(), false));
    if (_offSalePercent) {
        // The share goes through two decimals of text, as players are shown it elsewhere.
        const float share =
            static_cast<float>(std::abs(main.Amount() - reference->Amount())) / static_cast<float>(reference->Amount());
        // An amount of 400 against 300 gives 0.3333, then "0.33", and so 33 rather than 33.33. The
        // difference is absolute, so 200 against 300 gives 33 as well.
        const double rounded = std::strtod(FormatNumber(share, "F2").c_str(), nullptr);
        _offSalePercent->SetText(Format(Localization::Text("PackageOffset"), rounded * 100));
    }
}

std::string UIStoreItemPack::Amount(int amount, bool big) const {
    // A set text gets the bare number, so `big` matters only without one.
    if (!_currencyText.empty()) return Format(Localization::Text(_currencyText), amount);
    return big ? QMFramework::IntFormattingExtension::FormattedString(amount) : std::to_string(amount);
}
