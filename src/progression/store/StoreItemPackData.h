#pragma once

#include "progression/store/StorePack.h"

/// A pack that always holds the same.
class StoreItemPackData : public StorePack {
public:
    static void Describe(Engine::Type<StoreItemPackData>& type);

    const std::vector<PackItem>& Items() const { return _items; }

    template <class T>
    const PackItem* GetFirstItemOfType() const {
        for (const PackItem& entry : _items) {
            if (dynamic_cast<T*>(entry.Item())) return &entry;
        }
        return nullptr;
    }

    /// Whether there is room for one pack, whatever the quantity.
    bool CanBuyApply(int quantity) const override;
    void Open(int quantity) override;

private:
    std::vector<PackItem> _items;
};
