/*
 * Matches the menu character to the profile's selected weapon whenever the window is enabled. The
 * entry whose ID equals that weapon's is activated and passes its hold to the animator, and the
 * other entries are hidden.
 */
#include "screens/menu/UI3DCharacterViewWindow.h"

#include "engine/animation/Animator.h"
#include "framework/app/App.h"
#include "player/inventory/WeaponID.h"
#include "progression/items/WeaponData.h"
#include "progression/profile/ProfileData.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UICharacterViewWeapon);
REGISTER_TYPE(UI3DCharacterViewWindow);

void UICharacterViewWeapon::Describe(Type<UICharacterViewWeapon>& type) {
    type.Field("weaponId", &UICharacterViewWeapon::weaponId)
        .Field("animationType", &UICharacterViewWeapon::animationType);
}

void UI3DCharacterViewWindow::Describe(Type<UI3DCharacterViewWindow>& type) {
    type.Base<QMFramework::UIWindow>()
        .Field("weapons", &UI3DCharacterViewWindow::weapons)
        .Field("animator", &UI3DCharacterViewWindow::animator);
}

void UI3DCharacterViewWindow::OnLateEnable() {
    UIWindow::OnLateEnable();
    // Comes before the weapon check, so the character appears even with no weapon selected; the
    // entries then stay as they were.
    if (animator) animator->Owner().SetActive(true);
    const WeaponData* weapon = App::User().SelectedWeapon();
    if (!weapon) return;

    for (UICharacterViewWeapon* entry : weapons) {
        if (!entry) continue;

        const bool held = Trivex::WeaponID::Equals(entry->WeaponID(), weapon->Weapon());
        entry->Owner().SetActive(held);
        // The enum's number is the animator's parameter value: an RPG entry sends 2. Renumbering
        // AnimationType would change the pose chosen.
        if (held && animator) animator->SetInt("AnimType", static_cast<int>(entry->AnimationType()));
    }
}

void UI3DCharacterViewWindow::OnDisable() {
    if (animator) animator->Owner().SetActive(false);
}
