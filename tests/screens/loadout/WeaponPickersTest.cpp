/*
 * Tests two windows over a running mission: the one that picks a weapon to hold, and the one that
 * lends a weapon in return for a video. The fixture notes how many of each weapon the catalogue
 * holds, loads the mission and puts the amounts back afterwards, so a test may change ownership
 * freely. Both windows read ownership from the inventory and the lent weapon from the profile, so
 * the tests set those first and then call Show.
 */
#include "match/mission/GameManager.h"
#include "player/inventory/SimpleInventoryMobile.h"
#include "player/inventory/WeaponID.h"
#include "progression/items/Inventory.h"
#include "progression/items/WeaponData.h"
#include "progression/profile/ProfileData.h"
#include "screens/loadout/UISelectWeaponPopup.h"
#include "screens/loadout/UIWeaponTryPopup.h"
#include "screens/profile/UISelectWeaponItem.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Testing;
using QMFramework::App;

namespace {

// Throws on an unknown id, so a mistyped name ends the test here and callers need no null check.
WeaponData& Weapon(std::string_view id) {
    for (WeaponData* weapon : App::Inventory().AllWeapons()) {
        if (weapon->UniqueId() == id) return *weapon;
    }
    throw std::out_of_range(std::string(id));
}

// The picker keeps rows it has no use for at the moment, so its lists can be longer than what the
// player sees. Null and inactive rows are left out here.
std::vector<UISelectWeaponItem*> Shown(const std::vector<Ref<UISelectWeaponItem>>& rows) {
    std::vector<UISelectWeaponItem*> shown;
    for (UISelectWeaponItem* row : rows) {
        if (row && row->Owner().IsActive()) shown.push_back(row);
    }
    return shown;
}

/// A mission on a bare floor, begun with the player holding its starting rifle.
class Pickers : public testing::Test {
protected:
    void SetUp() override {
        BootApp();
        // Read before any test changes an amount, and in catalogue order, as TearDown pairs
        // amounts and weapons by index.
        for (WeaponData* weapon : App::Inventory().AllWeapons()) _amounts.push_back(weapon->Amount());
        Scene::LoadNow("test/WalledMission");
        RunSeconds(1);
    }

    // The catalogue outlives a boot.
    void TearDown() override {
        const auto& weapons = App::Inventory().AllWeapons();
        for (std::size_t index = 0; index < _amounts.size(); ++index) weapons[index]->SetAmount(_amounts[index]);
        // The weapon on trial lives in the profile, apart from the amounts, and has to be cleared
        // separately.
        App::User().SetTryingWeapon(nullptr);
    }

    static Trivex::WeaponID* InHand() {
        return Scene::FindTagged("Player")->Require<Trivex::SimpleInventoryMobile>().GetActiveWeaponID();
    }

private:
    std::vector<int> _amounts;
};

}  // namespace

TEST_F(Pickers, ThePickerListsOwnedAndLentWeaponsApartFromTheOthersAndReusesItsRows) {
    ASSERT_EQ(InHand(), Weapon("ranger").Weapon());
    Weapon("wasp").SetAmount(1);
    App::User().SetTryingWeapon(&Weapon("longbow"));
    auto& picker = *Scene::Find<UISelectWeaponPopup>(Inactive::Include);
    picker.Show();
    RunFrames(1);

    const std::vector owned = Shown(picker.OwnedItems());
    std::vector<std::string> names;
    for (const UISelectWeaponItem* row : owned) names.push_back(row->Data()->UniqueId());
    EXPECT_THAT(names, testing::UnorderedElementsAre("sidekick", "wasp", "longbow")) << "all but the one in hand";
    for (const UISelectWeaponItem* row : owned) {
        EXPECT_EQ(row->Owner().FindDescendant("Trial")->IsActive(), row->Data()->UniqueId() == "longbow");
    }
    const std::vector others = Shown(picker.NotOwnedItems());
    // The weapon in hand is in neither list, hence the 1: the three owned or lent rows, the others
    // and that one make up the catalogue.
    EXPECT_EQ(others.size() + owned.size() + 1, App::Inventory().AllWeapons().size());

    // A weapon still to be won does nothing.
    others.front()->OnClicked();
    RunFrames(1);
    EXPECT_TRUE(picker.Showing());

    picker.Dismiss(true);
    // Winning a weapon while the picker is closed makes the next Show move it across: the owned
    // rows go from 3 to 4 and the others lose one.
    others.front()->Data()->SetAmount(1);
    picker.Show();
    RunFrames(1);
    EXPECT_EQ(Shown(picker.OwnedItems()).size(), 4);
    EXPECT_EQ(Shown(picker.NotOwnedItems()).size(), others.size() - 1);
    EXPECT_EQ(picker.NotOwnedItems().size(), others.size()) << "no row is made twice";
    // Compares addresses, not contents: the first row has to be the same object as in the first
    // showing.
    EXPECT_EQ(picker.OwnedItems().front().Get(), owned.front());

    // A tap on an owned weapon puts it in hand.
    UISelectWeaponItem& wasp = **std::ranges::find(owned, "wasp", [](auto* row) { return row->Data()->UniqueId(); });
    wasp.OnClicked();
    RunSeconds(2);
    EXPECT_FALSE(picker.Showing());
    EXPECT_EQ(InHand(), Weapon("wasp").Weapon());
}

TEST_F(Pickers, WithEveryOtherWeaponOwnedTheOtherListHides) {
    for (WeaponData* weapon : App::Inventory().AllWeapons()) weapon->SetAmount(1);
    auto& picker = *Scene::Find<UISelectWeaponPopup>(Inactive::Include);
    picker.Show();
    RunFrames(1);
    EXPECT_TRUE(Shown(picker.NotOwnedItems()).empty());
    // With the whole catalogue owned, the weapon in hand is still left out, so one row fewer than
    // the catalogue is shown.
    EXPECT_EQ(Shown(picker.OwnedItems()).size(), App::Inventory().AllWeapons().size() - 1);
}

TEST_F(Pickers, TheTryOutCanBeClosedOnlyAfterThreeSecondsAndASkippedVideoLendsNothing) {
    auto& offer = *Scene::Find<UIWeaponTryPopup>(Inactive::Include);
    int closed = 0;
    // The callback belongs to this showing. The later Show passes none, so the count stays at 1.
    offer.Show([&](QMFramework::UIPopupWindow&) { ++closed; });
    ASSERT_TRUE(offer.Weapon());
    EXPECT_FALSE(offer.Weapon()->Owned());
    Object& closeX = *offer.Owner().FindDescendant("Close");
    RunSeconds(2.9);
    EXPECT_FALSE(closeX.IsActive());
    // Closed at 2.9 s, just before the close button is due. The second that follows runs past the
    // three-second mark, where a show left pending would fire.
    offer.Dismiss();
    RunSeconds(1);
    EXPECT_EQ(closed, 1);
    offer.Show();
    RunSeconds(0.5);
    EXPECT_FALSE(closeX.IsActive()) << "a delayed show cancelled by the close does not come back";
    // Brings the second showing to 3.5 s, past a three-second wait counted from its own start.
    RunSeconds(3);
    EXPECT_TRUE(closeX.IsActive());

    offer.TryNow();
    // The video is skipped instead of watched: the window closes all the same, but no weapon is
    // lent.
    Play("until SkipAd 5\ntap SkipAd\nwait 1");
    EXPECT_FALSE(offer.Showing());
    EXPECT_EQ(App::User().TryingWeapon(), nullptr);
}

TEST_F(Pickers, TheTryOutClosesAtOnceWithNothingToOffer) {
    // Owning the whole catalogue leaves nothing to lend. The close callback has to run inside
    // Show, as no frame is run before the checks.
    for (WeaponData* weapon : App::Inventory().AllWeapons()) weapon->SetAmount(1);
    auto& offer = *Scene::Find<UIWeaponTryPopup>(Inactive::Include);
    int closed = 0;
    offer.Show([&](QMFramework::UIPopupWindow&) { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(offer.Showing());
}
