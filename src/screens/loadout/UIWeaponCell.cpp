/*
 * Paints one weapon card and keeps it in step with the inventory and the profile. UpdateContent
 * stores the weapon and repaints through UpdateUI, which also calls UpdateCurrentMark; a change of
 * equipped weapon needs only the latter. A click runs Select, which lights the card and raises
 * OnSelected, while putting out the previously lit card is left to the listener.
 */
#include "screens/loadout/UIWeaponCell.h"

#include "engine/canvas/UIGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/app/App.h"
#include "progression/items/Inventory.h"
#include "progression/items/WeaponData.h"
#include "progression/profile/ProfileData.h"
#include "screens/loadout/UIWeaponInfo.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UIWeaponCell);

namespace {

// A card starts to fade in after 0 to 0.5 seconds, so it is fully visible at most one second after
// StartEffect.
constexpr float AppearSeconds = 0.5f, MostAppearDelay = 0.5f;

}  // namespace

void UIWeaponCell::Describe(Type<UIWeaponCell>& type) {
    type.Field("weaponSprite", &UIWeaponCell::_weaponSprite)
        .Field("bgNormal", &UIWeaponCell::_bgNormal)
        .Field("bgSpecial", &UIWeaponCell::_bgSpecial)
        .Field("bgRare", &UIWeaponCell::_bgRare)
        .Field("lockedObj", &UIWeaponCell::_lockedObj)
        .Field("selectedMask", &UIWeaponCell::_selectedMask)
        .Field("currentMask", &UIWeaponCell::_currentMask)
        .Field("canvasGroup", &UIWeaponCell::_canvasGroup)
        .Field("catagoryObject", &UIWeaponCell::_catagoryObject)
        .Field("redDot", &UIWeaponCell::_redDot)
        .Field("catagoryToggles", &UIWeaponCell::_catagoryToggles)
        .Readout("weapon", [](const UIWeaponCell& cell) { return cell._weapon ? cell._weapon->UniqueId() : ""; })
        .Method("OnClicked", &UIWeaponCell::OnClicked);
}

// Null clears the weapon but leaves the name and the pictures as they were, because UpdateUI
// returns at once.
void UIWeaponCell::UpdateContent(WeaponData* weapon) {
    _weapon = weapon;
    // Named after its weapon, so that a script or a log line can tell the cards apart.
    if (weapon) Owner().SetName(weapon->UniqueId());
    UpdateUI();
}

void UIWeaponCell::Select() {
    if (_selectedMask) _selectedMask->SetActive(true);
    // Raised after the mask is lit, so a listener already finds this card marked.
    OnSelected.Raise(*this);
}

void UIWeaponCell::UnSelect() {
    if (_selectedMask) _selectedMask->SetActive(false);
}

void UIWeaponCell::StartEffect() {
    if (!_canvasGroup) return;

    // Alpha drops before the random delay begins; otherwise the card would stand at its old alpha
    // during the wait and then blink out.
    _canvasGroup->SetAlpha(0);
    Tweens::Fade(*_canvasGroup, 1, AppearSeconds)
        .Easing(Ease::InOutBounce)
        .After(Random::Range(0.f, MostAppearDelay))
        .Play();
}

void UIWeaponCell::OnFirstFrame() {
    App::Inventory().ItemAmountChanged.Subscribe(this, [this](ItemData* item, int, int) {
        // Its chips too, or the red dot would lag behind them.
        if (item && _weapon && (item == _weapon.Get() || item == _weapon->ChipData())) UpdateUI();
    });
    App::User().OnAllWeaponUnlocked.Subscribe(this, [this] { UpdateUI(); });
}

void UIWeaponCell::OnEnable() {
    Listen(App::User().OnSelectedWeaponChanged, [this] { UpdateCurrentMark(); });
    Listen(App::User().OnSecondaryWeaponChanged, [this] { UpdateCurrentMark(); });
    // Each enabling replays the fade, not just the first one.
    StartEffect();
}

void UIWeaponCell::UpdateUI() const {
    if (!_weapon) return;

    const bool owned = _weapon->Owned();
    if (_lockedObj) _lockedObj->SetActive(!owned);
    if (_weaponSprite) _weaponSprite->SetSprite(_weapon->Thumbnail());
    // Complete chips matter only until the weapon is owned; a weapon without chip data shows no
    // dot.
    if (_redDot) _redDot->SetActive(!owned && _weapon->ChipData() && _weapon->ChipData()->IsMaxOut());
    if (_bgNormal) _bgNormal->SetActive(_weapon->Class() == WeaponClass::Normal);
    if (_bgSpecial) _bgSpecial->SetActive(_weapon->Class() == WeaponClass::Special);
    if (_bgRare) _bgRare->SetActive(_weapon->Class() == WeaponClass::Rare);
    UpdateCurrentMark();

    if (_catagoryObject) _catagoryObject->SetActive(owned);
    // Stopping here also keeps the toggles of an unowned weapon from replaying the effect that Set
    // sends to the lit mark.
    if (!owned) return;
    for (const UIWeaponInfoCatagoryToggle* toggle : _catagoryToggles) {
        if (toggle) toggle->Set(_weapon->Catagory());
    }
}

void UIWeaponCell::UpdateCurrentMark() const {
    if (!_currentMask || !_weapon) return;

    const ProfileData& user = App::User();
    const bool pistol = _weapon->Catagory() == WeaponCatagory::Pistol;
    // A pistol is compared with the secondary slot and any other category with the selected slot,
    // the same split that UIWeaponScrollView::Equip uses to fill them.
    _currentMask->SetActive(pistol ? user.SecondaryWeapon() == _weapon : user.SelectedWeapon() == _weapon);
}
