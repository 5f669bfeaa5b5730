#pragma once

#include "progression/items/ItemData.h"
#include "progression/store/StoreItemPackData.h"

namespace Engine {
class Component;
}

namespace QMFramework {

/// An item whose amount is charges to spend in a match. It is sold at the prices of its store pack.
class PowerupData : public ItemData, public PricedBuyable {
public:
    static void Describe(Engine::Type<PowerupData>& type);

    Engine::Event<> Activated;  ///< A charge was spent.

    /// Spends a charge, if there is one. A kind overrides this, and calls it once its effect has taken place. It may
    /// run sequences on `parent`.
    virtual void Execute(Engine::Component* parent);
    /// Whether a charge spent now would take effect; its button looks disabled while not.
    virtual bool CanUse() { return true; }
    /// Gives the first charges, once in a save.
    void Initialize();

    StoreItemPackData* StoreData() const { return _storeData; }
    StoreItemPackData* Free() const { return _freeData; }
    StoreItemPackData* VideoBonus() const { return _videoBonusData; }
    /// The charges of its kind in its store pack.
    int Count() const;

    const BuyableInfo& StoreInfo() const override;
    bool CanBuyApply(int quantity) const override { return CanAdd(std::int64_t{quantity} * Count()); }
    void BuyApply(int quantity) override { AddAmount(std::int64_t{quantity} * Count()); }

protected:
    void OnAmountChanged(int oldAmount, int newAmount) override;
    void LoadFrom(const SaveObject&, SaveDocument&) override { Initialize(); }

private:
    Engine::Ref<StoreItemPackData> _storeData, _freeData, _videoBonusData;
};

}  // namespace QMFramework
