#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/content/Localization.h"
#include "progression/store/BuyableInfo.h"
#include "progression/store/PackItem.h"

/// What fixed and random packs share: a name, a picture and prices. Buying one opens it.
class StorePack : public Engine::Asset, public PricedBuyable {
public:
    static void Describe(Engine::Type<StorePack>& type);

    const std::string& UniqueId() const { return _uniqueId; }
    std::string Title() const { return _title.Text(); }
    const std::string& RawTitle() const { return _title.key; }
    Engine::Sprite* Thumbnail() const { return _thumbnail; }
    const BuyableInfo& StoreInfo() const override { return _storeInfo; }

    /// Gives the player the contents of this many.
    virtual void Open(int quantity) = 0;
    void BuyApply(int quantity) override { Open(quantity); }

protected:
    bool _allowParialApply = false;  ///< A fixed pack is then sold while each of its items has any room at all.

private:
    std::string _uniqueId;
    Engine::TextKey _title;
    Engine::Ref<Engine::Sprite> _thumbnail;
    BuyableInfo _storeInfo;
};
