/*
 * Keeps a slot's picture, name and rounds in step with the weapon the inventory holds there, and
 * takes that weapon up on a tap. `OnEnable` subscribes to weapon changes and draws the slot once;
 * later changes redraw it and decide whether it is the current one. While current, it checks the
 * rounds every frame, but `_shownClip` keeps the labels from being rewritten when nothing has
 * changed.
 */
#include "screens/hud/UIHUDWeaponSlot.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "engine/core/Format.h"
#include "player/inventory/SimpleInventoryMobile.h"
#include "player/inventory/WeaponID.h"
#include "player/weapons/IWeaponReloading.h"

using namespace Engine;
using Trivex::SimpleInventoryMobile;

REGISTER_TYPE(UIHUDWeaponSlot);

void UIHUDWeaponSlot::Describe(Type<UIHUDWeaponSlot>& type) {
    type.Field("slotType", &UIHUDWeaponSlot::_slotType)
        .Field("inventory", &UIHUDWeaponSlot::_inventory)
        .Field("selected", &UIHUDWeaponSlot::_selected)
        .Field("weaponIcon", &UIHUDWeaponSlot::_weaponIcon)
        .Field("txtWeaponName", &UIHUDWeaponSlot::_txtWeaponName)
        .Field("txtCurrentBullet", &UIHUDWeaponSlot::_txtCurrentBullet)
        .Field("txtMaxBullet", &UIHUDWeaponSlot::_txtMaxBullet)
        .Readout("current", &UIHUDWeaponSlot::_current)
        .Method("OnSlotClick", &UIHUDWeaponSlot::OnSlotClick);
}

void UIHUDWeaponSlot::OnEnable() {
    if (!_inventory) _inventory = FindInParents<SimpleInventoryMobile>();
    if (!_inventory) return;

    Listen(_inventory->OnWeaponChanged, &UIHUDWeaponSlot::OnWeaponChanged);
    UpdateUI();
}

void UIHUDWeaponSlot::OnFrame() {
    if (_current) UpdateClip();
}

void UIHUDWeaponSlot::UpdateUI() {
    if (_slotType == WeaponSlotType::Primary) _weapon = _inventory->PrimaryWeapon();
    if (_slotType == WeaponSlotType::Secondary) _weapon = _inventory->SecondaryWeapon();
    if (!_weapon) return;

    if (const Object* model = _inventory->GetWeapon(_weapon))
        _weaponReloading = model->Find<Trivex::IWeaponReloading>();
    _weaponIcon->SetSprite(_weapon->GetImage());
    if (_txtWeaponName) _txtWeaponName->SetText(_weapon->GetDisplayName());
    // Forgets the last counts, so the labels are written for this weapon even when its counts
    // match the previous ones.
    _shownClip.reset();
    UpdateClip();
}

void UIHUDWeaponSlot::UpdateClip() {
    if (!_weaponReloading) return;
    // A weapon that has never been drawn has not loaded its magazine yet, and its counts would read 0.
    const bool known = _weaponReloading->GetMaxBulletCount() > 0;
    const std::array shown{known ? 1 : 0, _weaponReloading->GetBulletCount(), _weaponReloading->GetClipCount()};
    // Stores the new counts and compares the old ones in one step. Going from {1, 30, 90} to {1,
    // 29, 90} rewrites the labels; an unchanged frame returns here. An empty `_shownClip` equals
    // no counts, so the first call writes.
    if (std::exchange(_shownClip, shown) == shown) return;

    _txtCurrentBullet->Owner().SetActive(known);
    _txtMaxBullet->Owner().SetActive(known);
    _txtCurrentBullet->SetText(FormatNumber(_weaponReloading->GetBulletCount()));
    _txtMaxBullet->SetText(Format("/ {0}", _weaponReloading->GetClipCount()));
}

void UIHUDWeaponSlot::OnWeaponChanged() {
    // Runs first, since the comparison below needs the weapon that is in the slot now.
    UpdateUI();
    const Trivex::WeaponID* held = _inventory->GetActiveWeaponID();
    _current = held && Trivex::WeaponID::Equals(held, _weapon);
    if (_selected) _selected->SetActive(_current);
}

void UIHUDWeaponSlot::OnSlotClick() {
    if (!_weapon) return;

    // A weapon put away to carry something is still the active one, and its slot takes it out again.
    const Engine::Object* held = _inventory->GetActiveWeaponTransform();
    // A tap does nothing if the slot's weapon is the active one and its model is switched on.
    if (Trivex::WeaponID::Equals(_inventory->GetActiveWeaponID(), _weapon) && held && held->IsActive()) return;
    _inventory->ActivateWeapon(_weapon);
}
