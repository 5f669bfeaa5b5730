#pragma once

#include "engine/scene/Object.h"
#include "progression/items/ItemData.h"
#include "progression/store/BuyableInfo.h"

/// A body that the player can fight in.
class CharacterData : public ItemData, public PricedBuyable {
public:
    static void Describe(Engine::Type<CharacterData>& type);

    /// The template of the local player.
    Engine::Object* PlayerModel() const { return _playerModel; }
    // What the menu's character view shows.
    Engine::Object* TemplateStore() const { return _templateStore; }
    Engine::Object* TemplateStoreAddition() const { return _templateStoreAddition; }

    const BuyableInfo& StoreInfo() const override { return _buyableInfo; }
    bool CanBuyApply(int quantity) const override { return CanAdd(quantity); }
    void BuyApply(int quantity) override { AddAmount(quantity); }

private:
    BuyableInfo _buyableInfo;
    Engine::Ref<Engine::Object> _playerModel;
    Engine::Ref<Engine::Object> _templateStore, _templateStoreAddition;
};
