/*
 * Sorts the inventory into two lists each time the popup is enabled, and activates the picked
 * weapon on the scene's player. Refresh hands each weapon to Fill with a row index, and Fill takes
 * the row at that index or makes one. A pick comes back through OnSelect, which relies on the
 * player that Refresh found.
 */
#include "screens/loadout/UISelectWeaponPopup.h"

#include "engine/canvas/UIRect.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/scene/Scene.h"
#include "framework/app/App.h"
#include "player/controller/FPController.h"
#include "player/inventory/IInventory.h"
#include "player/inventory/WeaponID.h"
#include "progression/items/Inventory.h"
#include "progression/items/WeaponData.h"
#include "progression/profile/ProfileData.h"
#include "screens/profile/UISelectWeaponItem.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UISelectWeaponPopup);

void UISelectWeaponPopup::Describe(Type<UISelectWeaponPopup>& type) {
    type.Base<QMFramework::UIPopupWindow>()
        .Field("ownedScroll", &UISelectWeaponPopup::_ownedScroll)
        .Field("notOwnedScroll", &UISelectWeaponPopup::_notOwnedScroll)
        .Field("weaponItemTemplate", &UISelectWeaponPopup::_weaponItemTemplate)
        .Field("weaponItemTemplateNotOwned", &UISelectWeaponPopup::_weaponItemTemplateNotOwned);
}

void UISelectWeaponPopup::OnEnable() {
    UIPopupWindow::OnEnable();
    Refresh();
}

void UISelectWeaponPopup::Refresh() {
    // The player is found by object name and kept; while the ref is empty, the search is repeated
    // on the next opening.
    if (!_player) {
        Object* player = Scene::FindNamed("Player");
        _player = player ? player->Find<Trivex::FPController>() : nullptr;
    }
    Trivex::IInventory* inventory = _player ? _player->Invertory() : nullptr;
    const Trivex::WeaponID* active = inventory ? inventory->GetActiveWeaponID() : nullptr;
    const WeaponData* trying = App::User().TryingWeapon();

    // Each counter is the next row index and, after the loop, the number of rows in use. With two
    // owned weapons and three others besides the active one, they end at 2 and 3, and the rows
    // from there on are leftovers of an earlier, longer list.
    size_t owned = 0, others = 0;
    for (WeaponData* weapon : App::Inventory().AllWeapons()) {
        if (!weapon || Trivex::WeaponID::Equals(weapon->Weapon(), active)) continue;

        if (weapon->Owned() || weapon == trying) {
            Fill(_weaponOwenedItems, owned++, _weaponItemTemplate.Get(), _ownedScroll.Get(), *weapon);
        } else {
            Fill(_weaponNotOwnedItems, others++, _weaponItemTemplateNotOwned.Get(), _notOwnedScroll.Get(), *weapon);
        }
    }
    if (_ownedScroll) _ownedScroll->Owner().SetActive(owned > 0);
    if (_notOwnedScroll) _notOwnedScroll->Owner().SetActive(others > 0);

    for (size_t row = others; row < _weaponNotOwnedItems.size(); ++row) {
        if (_weaponNotOwnedItems[row]) _weaponNotOwnedItems[row]->Owner().SetActive(false);
    }
    for (size_t row = owned; row < _weaponOwenedItems.size(); ++row) {
        if (_weaponOwenedItems[row]) _weaponOwenedItems[row]->Owner().SetActive(false);
    }
}

void UISelectWeaponPopup::Fill(std::vector<Ref<UISelectWeaponItem>>& items, size_t index,
                               const UISelectWeaponItem* itemTemplate, ScrollView* scroll, WeaponData& weapon) {
    // A slot inside the vector can still hold an empty ref. The new row then takes that slot, so
    // the other rows keep their indices.
    UISelectWeaponItem* item = index < items.size() ? items[index].Get() : nullptr;
    if (!item) {
        if (!itemTemplate || !scroll) return;

        item = &Instantiate(*itemTemplate, &scroll->Content().Owner());
        item->Owner().SetLocalScale(Vec3(1));
        if (index < items.size()) {
            items[index] = item;
        } else {
            items.emplace_back(item);
        }
    }
    item->Owner().SetActive(true);
    // Set again on reuse too, because the row may have stood for another weapon on the last
    // opening.
    item->Set(&weapon, [this](WeaponData& picked) { OnSelect(picked); });
}

void UISelectWeaponPopup::OnSelect(WeaponData& weapon) {
    // Picking a weapon that is neither owned nor on trial activates nothing and just closes the
    // popup.
    if ((weapon.Owned() || weapon.Trial()) && _player) {
        if (Trivex::IInventory* inventory = _player->Invertory()) inventory->ActivateWeapon(weapon.Weapon());
    }
    Dismiss();
}
