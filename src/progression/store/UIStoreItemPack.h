#pragma once

#include "engine/scene/Component.h"
#include "progression/store/StoreItemPackData.h"
#include "progression/store/StoreRandomItemPackData.h"

namespace Engine {
class Label;
}
class UIBuyPanel;

/// What the store tiles of fixed and random packs share: a pack bound to the buy panel on the same object.
template <class Data>
class UIStorePackTile : public Engine::Component {
public:
    template <class Tile>
    static Engine::Type<Tile>& DescribeTile(Engine::Type<Tile>& type) {
        return type.Field("data", &UIStorePackTile::_data)
            .Field("referenceData", &UIStorePackTile::_referenceData)
            .Field("buyPanel", &UIStorePackTile::_buyPanel)
            .Field("quantity", &UIStorePackTile::_quantity);
    }

    Engine::Event<> EnabelChanged;  ///< When the tile is enabled or disabled.

    Data* GetData() const { return _data; }
    /// Follows the new pack's changes from now on, and refreshes.
    void SetData(Data* data);
    Data* RefData() const { return _referenceData; }
    void SetRefData(Data* data) { _referenceData = data; }
    int Quantity() const { return _quantity; }
    void SetQuantity(int quantity);

    /// The field, or else the panel on the same object.
    UIBuyPanel* BuyPanel();
    void SetBuyPanel();

    virtual void UpdateUI() { SetBuyPanel(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { EnabelChanged.Raise(); }

    Engine::Ref<Data> _data, _referenceData;
    Engine::Ref<UIBuyPanel> _buyPanel;
    int _quantity = 1;
};

/// The store tile of a fixed pack. A pack of one item shows its amount, and beside it how much more that is than a
/// reference pack.
class UIStoreItemPack : public UIStorePackTile<StoreItemPackData> {
public:
    static void Describe(Engine::Type<UIStoreItemPack>& type);

    bool ShowComparativeValue() const { return _showComparativeValue; }
    void SetShowComparativeValue(bool shown) { _showComparativeValue = shown; }

    void UpdateUI() override;

private:
    void ShowComparison(const PackItem& main);
    std::string Amount(int amount, bool big) const;

    Engine::Ref<Engine::Label> _currencyAmountLabel;
    std::string _currencyText;  ///< A text key with {0} for the amount; the number alone when empty.
    Engine::Ref<Engine::Label> _offLabel;
    Engine::Ref<Engine::Object> _offLabelObject;
    Engine::Ref<Engine::Label> _offSalePercent;
    Engine::Ref<Engine::Label> _bestSaleOffText;  ///< A label a scene may set; the tile leaves it alone.
    bool _showComparativeValue = false;
};

/// The store tile of a crate.
class UIStoreRandomItemPack : public UIStorePackTile<StoreRandomItemPackData> {
public:
    static void Describe(Engine::Type<UIStoreRandomItemPack>& type);
};
