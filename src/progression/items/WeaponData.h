#pragma once

#include "progression/items/ItemData.h"
#include "progression/items/ModData.h"
#include "progression/items/Params.h"
#include "progression/store/BuyableInfo.h"

class WeaponChipData;
namespace Trivex {
class WeaponID;
}

enum class WeaponCatagory { Pistol, Assault, Sniper, Shotgun, Submachine, Melee };
enum class WeaponClass { Normal, Special, Rare };

/// A weapon as the player owns it: its price, its stats and its mods.
class WeaponData : public ItemData, public PricedBuyable {
public:
    static void Describe(Engine::Type<WeaponData>& type);

    Trivex::WeaponID* Weapon() const { return _weapon; }
    WeaponCatagory Catagory() const { return _catagory; }
    WeaponClass Class() const { return _class; }
    WeaponChipData* ChipData() const { return _chipData; }
    const std::vector<ModItem>& ModItems() const { return _modItems; }
    // What the shop shows on its turntable.
    Engine::Object* TemplateStore() const { return _templateStore; }
    Engine::Object* TemplateStoreAdditional() const { return _templateStoreAdditional; }

    /// The stats in the player's hands: the base with every mod, and then every owned talent.
    const IParams& ParamsMod() const;
    /// Has the next `ParamsMod` work them out anew.
    void ResetParamMod() { _paramsModIsCurrent = false; }
    /// The base with the mods only.
    ::Params CalcParamsMod() const;

    // The base stats, which are what bots get.
    const ::Params& Params() const { return _params; }
    float Damage() const { return static_cast<float>(_params.Damage()); }
    int ClipSize() const { return _params.ClipSize(); }
    float FireRate() const { return _params.FireRate(); }
    float ShootFrequency() const { return 1 / _params.FireRate(); }

    /// Also true for whoever has the all-weapons item.
    bool Owned() const override;
    bool CanTry() const { return !Owned() && _catagory != WeaponCatagory::Pistol; }
    bool Trial() const;

    const BuyableInfo& StoreInfo() const override { return _buyableInfo; }
    bool CanExchangeByChips() const override { return _chipData != nullptr; }
    /// A full set, which the exchange does not use up.
    int ChipsCost() const override;
    int ChipsAmount() const override;
    bool CanBuyApply(int quantity) const override { return CanAdd(quantity); }
    void BuyApply(int quantity) override { AddAmount(quantity); }

protected:
    void OnEnable() override;
    void OnAmountChanged(int oldAmount, int newAmount) override;

private:
    BuyableInfo _buyableInfo;
    Engine::Ref<WeaponChipData> _chipData;
    WeaponCatagory _catagory = WeaponCatagory::Pistol;
    WeaponClass _class = WeaponClass::Normal;
    Engine::Ref<Trivex::WeaponID> _weapon;
    ::Params _params;
    std::vector<ModItem> _modItems;
    Engine::Ref<Engine::Object> _templateStore, _templateStoreAdditional;

    mutable ::Params _paramsMod;
    mutable bool _paramsModIsCurrent = false;
};

/// The chips of one weapon, which go by its name and pictures. A full set can be exchanged for it.
class WeaponChipData : public ItemData {
public:
    ::WeaponData* WeaponData() const { return _weaponData; }
    void SetWeaponData(::WeaponData* weaponData) { _weaponData = weaponData; }

    /// Whether the set is full.
    bool Owned() const override { return ItemData::IsMaxOut(); }
    /// Also true once the weapon is owned, so that crates stop giving them.
    bool IsMaxOut() const override { return (_weaponData && _weaponData->Owned()) || ItemData::IsMaxOut(); }

    std::string Title() const override { return _weaponData ? _weaponData->Title() : ItemData::Title(); }
    Engine::Sprite* Icon() const override { return _weaponData ? _weaponData->Icon() : ItemData::Icon(); }
    Engine::Sprite* Thumbnail() const override {
        return _weaponData ? _weaponData->Thumbnail() : ItemData::Thumbnail();
    }

private:
    Engine::Ref<::WeaponData> _weaponData;
};
