/*
 * Checks that the soldier on the home screen holds the model of the selected weapon and is
 * animated to suit it. For each case the weapon is made owned and selected, the view is closed and
 * shown again, and the active model and the animator's AnimType are read.
 */
#include "engine/animation/Animator.h"
#include "progression/items/Inventory.h"
#include "progression/items/WeaponData.h"
#include "progression/profile/ProfileData.h"
#include "screens/menu/UI3DCharacterViewWindow.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Testing;
using QMFramework::App;

TEST(CharacterView, TheHomeSoldierHoldsTheSelectedWeaponAsItsKindIsHeld) {
    BootToMenu();
    auto& view = *Scene::Find<UI3DCharacterViewWindow>(Inactive::Include);
    const Object& hand = *Scene::FindNamed("RightHand");
    const auto& animator = Scene::FindNamed("SoldierBlue")->Require<Animator>();
    WeaponData* before = App::User().SelectedWeapon();
    std::vector<std::pair<WeaponData*, int>> owned;

    const struct {
        std::string_view weapon, held;
        int type;
    } cases[] = {{"ranger", "HeldRanger", 0}, {"titan", "HeldTitan", 1}, {"thunder", "HeldThunder", 2}};
    for (const auto& [id, held, type] : cases) {
        for (WeaponData* weapon : App::Inventory().AllWeapons()) {
            if (weapon->UniqueId() != id) continue;
            // Only an owned weapon can be chosen; the catalogue outlives the boot.
            owned.emplace_back(weapon, weapon->Amount());
            weapon->SetAmount(1);
            App::User().SetSelectedWeapon(weapon);
        }
        // Closing and showing again makes the view take up the new selection.
        view.Dismiss(true);
        EXPECT_FALSE(animator.Owner().IsActive()) << "the soldier goes with the window";
        view.Show();
        EXPECT_TRUE(animator.Owner().IsActive());
        RunFrames(1);
        std::vector<std::string> shown;
        for (const Object* child : hand.Children()) {
            // Children of the hand without a weapon component are passed over. A model left active
            // from the case before would be a second entry and fail the check below.
            if (child->IsActive() && child->Find<UICharacterViewWeapon>()) shown.push_back(child->Name());
        }
        EXPECT_THAT(shown, testing::ElementsAre(held)) << id;
        EXPECT_EQ(animator.GetInt("AnimType"), type) << id;
    }
    // The selection goes back first, while the tried weapons are still owned. Restoring the
    // amounts first could leave a weapon selected that is no longer owned.
    App::User().SetSelectedWeapon(before);
    for (const auto& [weapon, amount] : owned) weapon->SetAmount(amount);
}
