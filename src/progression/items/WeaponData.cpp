/*
 * Works out a weapon's stats, ownership and chip price. Stats go from the base through the mods to
 * the owned talents, and the result is cached until ResetParamMod. Ownership combines the held
 * amount with the profile's all-weapons unlock, and chip figures come from the linked chip item.
 */
#include "progression/items/WeaponData.h"

#include "framework/app/App.h"
#include "player/inventory/WeaponID.h"
#include "progression/profile/ProfileData.h"
#include "progression/talents/TalenetManager.h"

using namespace Engine;
using namespace QMFramework;

REGISTER_TYPE(WeaponData);
REGISTER_TYPE(WeaponChipData);

void WeaponData::Describe(Type<WeaponData>& type) {
    type.Base<ItemData>()
        .Field("buyableInfo", &WeaponData::_buyableInfo)
        .Field("chipData", &WeaponData::_chipData)
        .Field("catagory", &WeaponData::_catagory)
        .Field("class", &WeaponData::_class)
        .Field("weapon", &WeaponData::_weapon)
        .Field("params", &WeaponData::_params)
        .Field("modItems", &WeaponData::_modItems)
        .Field("templateStore", &WeaponData::_templateStore)
        .Field("templateStoreAdditional", &WeaponData::_templateStoreAdditional);
}

void WeaponData::OnEnable() {
    // Gives the chips their link back to the weapon, from which they take title, pictures and part
    // of IsMaxOut.
    if (_chipData) _chipData->SetWeaponData(this);
}

const IParams& WeaponData::ParamsMod() const {
    // A talent gained after this was cached has no effect until ResetParamMod is called. The
    // reference returned is to the cache itself, so a later recalculation changes what its holder
    // sees.
    if (_paramsModIsCurrent) return _paramsMod;

    _paramsMod = CalcParamsMod();
    for (const TalentData* talent : App::Talents().AllTalents()) {
        if (talent && talent->Owned()) talent->Apply(_paramsMod);
    }
    _paramsModIsCurrent = true;
    return _paramsMod;
}

Params WeaponData::CalcParamsMod() const {
    ::Params params = _params;
    // Works on a copy in list order, so the base stats stay as they are.
    for (const ModItem& mod : _modItems) mod.Apply(params);
    return params;
}

bool WeaponData::Owned() const {
    return ItemData::Owned() || App::User().AllWeaponUnlocked();
}

bool WeaponData::Trial() const {
    // A trial ends by itself once the weapon is owned, even if the profile still names it.
    return !Owned() && App::User().TryingWeapon() == this;
}

int WeaponData::ChipsCost() const {
    return _chipData ? _chipData->MaxQuantity() : IBuyable::ChipsCost();
}

int WeaponData::ChipsAmount() const {
    return _chipData ? _chipData->Amount() : IBuyable::ChipsAmount();
}

void WeaponData::OnAmountChanged(int oldAmount, int newAmount) {
    // Listeners of AmountChanged run before those of BuyApplyChanged.
    ItemData::OnAmountChanged(oldAmount, newAmount);
    BuyApplyChanged.Raise();
}
