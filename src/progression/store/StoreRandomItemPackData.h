#pragma once

#include "progression/store/StorePack.h"

/// A crate: a few weighted draws among the items that the player still has room for.
class StoreRandomItemPackData : public StorePack {
public:
    static void Describe(Engine::Type<StoreRandomItemPackData>& type);

    Engine::Color TitleColor() const { return _titleColor; }
    /// What the last opening gave, in the order drawn.
    const std::vector<PackItem>& Items() const { return _items; }
    /// The number of draws of the last pack opened.
    int ItemCount() const { return _itemCount; }

    bool CanBuyApply(int quantity) const override;
    void Open(int quantity) override;

    /// One draw, which is not granted. The first candidate gets one chance more than its weight, and the last one less.
    std::optional<PackItem> PickRamdomItem();

private:
    Engine::Color _titleColor = Engine::Colors::White;
    int _minPackAmount = 0;
    int _maxPackAmount = 0;  ///< Excluded.
    std::vector<RandomPackItem> _randomItems;

    int _itemCount = 0;
    std::vector<PackItem> _items;
};
