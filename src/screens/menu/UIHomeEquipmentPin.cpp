/*
 * Shows the selected weapon's icon and looks through the whole inventory for a weapon that chips
 * can pay for. Both are refreshed together, on enabling and whenever the selected weapon changes.
 */
#include "screens/menu/UIHomeEquipmentPin.h"

#include "engine/canvas/UIImage.h"
#include "framework/app/App.h"
#include "progression/items/Inventory.h"
#include "progression/items/WeaponData.h"
#include "progression/profile/ProfileData.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UIHomeEquipmentPin);

namespace {

bool ChipsPayFor(const WeaponData& weapon) {
    // Owned weapons do not count, however full their chips, and a weapon without chip data cannot
    // be bought this way.
    return !weapon.Owned() && weapon.ChipData() && weapon.ChipData()->IsMaxOut();
}

}  // namespace

void UIHomeEquipmentPin::Describe(Type<UIHomeEquipmentPin>& type) {
    type.Field("weaponIcon", &UIHomeEquipmentPin::_weaponIcon).Field("redDot", &UIHomeEquipmentPin::_redDot);
}

void UIHomeEquipmentPin::OnEnable() {
    Listen(App::User().OnSelectedWeaponChanged, [this] { UpdateUI(); });
    // The listener hears only of later changes, so the present state is drawn here.
    UpdateUI();
}

void UIHomeEquipmentPin::UpdateUI() {
    const WeaponData* selected = App::User().SelectedWeapon();
    if (_weaponIcon && selected) _weaponIcon->SetSprite(selected->Icon());

    const auto& weapons = App::Inventory().AllWeapons();
    const bool exchangeable =
        std::ranges::any_of(weapons, [](const Ref<WeaponData>& weapon) { return weapon && ChipsPayFor(*weapon); });
    if (_redDot) _redDot->SetActive(exchangeable);
}
