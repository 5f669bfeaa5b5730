/*
 * Fills a list with one row per weapon and keeps each row tied to its weapon. Enabling the list
 * walks the inventory twice, first for owned weapons and then for the rest, and clones the
 * template of that pass for every match. Disabling destroys the clones, so the next enabling
 * starts from an empty list. A row draws itself from the weapon given to Set and passes its tap to
 * the callback given there.
 */
#include "screens/profile/UISelectWeaponItem.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/Scene.h"
#include "framework/app/App.h"
#include "player/inventory/WeaponID.h"
#include "progression/items/Inventory.h"
#include "progression/items/WeaponData.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UISelectWeaponItem);
REGISTER_TYPE(UIPlayerInfoWeapons);

void UISelectWeaponItem::Describe(Type<UISelectWeaponItem>& type) {
    type.Field("weaponSprite", &UISelectWeaponItem::_weaponSprite)
        .Field("weaponName", &UISelectWeaponItem::_weaponName)
        .Field("trailObj", &UISelectWeaponItem::_trailObj)
        .Field("data", &UISelectWeaponItem::_data)
        .Method("OnClicked", &UISelectWeaponItem::OnClicked);
}

void UISelectWeaponItem::Set(WeaponData* weapon, Callback onClicked) {
    _data = weapon;
    _onClicked = std::move(onClicked);
    UpdateUI();
}

void UISelectWeaponItem::UpdateUI() {
    if (!_data) return;

    // A weapon without an id clears the picture instead of leaving it, so a row that is set again
    // does not keep the earlier weapon's.
    const Trivex::WeaponID* id = _data->Weapon();
    if (_weaponSprite) _weaponSprite->SetSprite(id ? id->GetImage() : nullptr);
    if (_weaponName) _weaponName->SetKey(id ? id->GetDisplayName() : std::string());
    if (_trailObj) _trailObj->SetActive(_data->Trial());
}

void UISelectWeaponItem::OnClicked() {
    if (!_data || !(_data->Owned() || _data->Trial())) return;
    if (_onClicked) _onClicked(*_data);
}

void UIPlayerInfoWeapons::Describe(Type<UIPlayerInfoWeapons>& type) {
    type.Field("content", &UIPlayerInfoWeapons::_content)
        .Field("ownedItemTemplate", &UIPlayerInfoWeapons::_ownedItemTemplate)
        .Field("notOwendItemTemplate", &UIPlayerInfoWeapons::_notOwendItemTemplate);
}

void UIPlayerInfoWeapons::OnEnable() {
    const auto& weapons = App::Inventory().AllWeapons();
    for (const bool owned : {true, false}) {
        const UISelectWeaponItem* itemTemplate = owned ? _ownedItemTemplate.Get() : _notOwendItemTemplate.Get();
        if (!itemTemplate) continue;
        for (WeaponData* weapon : weapons) {
            // Only Owned() decides the pass, so a weapon on trial that is not owned is listed in
            // the second one.
            if (weapon && weapon->Owned() == owned) Add(*weapon, *itemTemplate);
        }
    }
}

void UIPlayerInfoWeapons::Add(WeaponData& weapon, const UISelectWeaponItem& itemTemplate) {
    auto& item = Instantiate(itemTemplate, _content.Get());
    item.Owner().SetActive(true);
    // With no callback, a tap on these rows reports nothing.
    item.Set(&weapon, nullptr);
    _items.emplace_back(&item);
}

void UIPlayerInfoWeapons::OnDisable() {
    for (UISelectWeaponItem* item : _items) {
        if (item) Destroy(item->Owner());
    }
    _items.clear();
}
