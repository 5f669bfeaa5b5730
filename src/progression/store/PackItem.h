#pragma once

#include <vector>

#include "engine/content/Type.h"

class ItemData;

/// A number of one item.
class PackItem {
public:
    static void Describe(Engine::Type<PackItem>& type);

    PackItem() = default;
    PackItem(ItemData* item, int amount);
    virtual ~PackItem() = default;

    ItemData* Item() const { return _item; }
    void SetItem(ItemData* item);
    virtual int Amount() const { return _amount; }
    virtual void SetAmount(int amount) { _amount = amount; }

    /// Adds it to what the player holds. What does not fit is lost.
    void Grant() const;

private:
    Engine::Ref<ItemData> _item;
    int _amount = 0;
};

/// The lines that a thanks popup shows.
using BuyThankItem = std::vector<PackItem>;

/// One of the things that a random pack may give.
class RandomPackItem : public PackItem {
public:
    static void Describe(Engine::Type<RandomPackItem>& type);

    int Weight() const { return _weight; }
    /// A new draw each time, unless content has fixed it.
    int Amount() const override { return _randomed ? PackItem::Amount() : Draw(); }
    /// Draws an amount and keeps it.
    int Random();
    PackItem Make() { return {Item(), Random()}; }

private:
    int Draw() const;

    int _weight = 0;
    int _minAmount = 0;
    int _maxAmount = 0;  ///< Excluded.
    bool _randomed = false;
};
