/*
 * Drives the two keyed inventories as a player would, by key taps and wheel turns, and reads the
 * outcome back. KeySlots is built once for SimpleInventory and once for AdvancedInventory, and a
 * second of game time follows a press or turn so that a switch is over before the test looks. Two
 * readings go together: the display name of the active weapon and the number of weapon models
 * switched on, one with a weapon in hand and none without. Steps within a test build on each
 * other, since the same inventory is carried through.
 */
#include "engine/scene/Pool.h"
#include "player/controller/PlayerTesting.h"
#include "player/inventory/AdvancedInventory.h"
#include "player/inventory/PickableItem.h"
#include "player/inventory/SimpleInventory.h"

using namespace Engine;
using namespace Trivex;

namespace {

WeaponID* Id(const std::string& name) {
    return &Content::Load<WeaponID>("weapons/ids/" + name);
}

/// The kit player on the range, with the weapon of its first key in hand.
template <class Inventory>
class KeySlots : public PlayerOnFoot {
protected:
    void SetUp() override {
        PlayerOnFoot::SetUp();
        player = &StartOver(Template(), {0, 0.92f, -2});
        inventory = player->Find<Inventory>();
        Run(1);
    }

    // The choice hangs on the template argument alone, so a type other than SimpleInventory gets
    // the player with groups.
    static std::string Template() {
        return std::is_same_v<Inventory, SimpleInventory> ? "test/KitPlayer" : "test/KitGroupPlayer";
    }
    void Press(Key key) const {
        Tap(key);
        Run(1);
    }
    // The sign means different things to the two inventories: a positive notch goes on to the next
    // slot in the simple one, a negative notch does so in the grouped one.
    void TurnWheel(float notches) const {
        Input::Inject(Input::WheelTurn{notches});
        Testing::RunFrames();
        Run(1);
    }
    std::string Active() const {
        const WeaponID* weapon = inventory->GetActiveWeaponID();
        return weapon ? weapon->GetDisplayName() : "";
    }
    /// The weapons whose models are switched on.
    int ModelsOn() const {
        int on = 0;
        // The player must have all six names below it, as each result is dereferenced. A weapon
        // outside the list, such as Longbow, is not counted.
        for (const char* name : {"Ranger", "Sidekick", "Wasp", "Breacher", "Trident", "Marshal"})
            on += player->FindDescendant(name)->IsActive();
        return on;
    }

    Ref<Inventory> inventory;
};

using Simple = KeySlots<SimpleInventory>;
using Grouped = KeySlots<AdvancedInventory>;

}  // namespace

TEST_F(Simple, KeysAndTheWheelSwitchAndAnEmptySlotOrTheActiveKeyDoNothing) {
    EXPECT_EQ(Active(), "Ranger");

    const struct {
        std::function<void()> act;
        const char* now;
    } steps[] = {
        {[&] { Press(Key::Digit3); }, "Wasp"}, {[&] { Press(Key::Digit5); }, "Wasp"},  // the empty slot
        {[&] { Press(Key::Digit3); }, "Wasp"}, {[&] { TurnWheel(1); }, "Breacher"},
        {[&] { TurnWheel(1); }, "Ranger"},  // past the empty slot, round to the first
        {[&] { TurnWheel(-1); }, "Breacher"},  {[&] { Press(Key::Digit2); }, "Sidekick"},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(Active(), step.now);
        EXPECT_EQ(ModelsOn(), 1) << step.now;
    }
}

TEST_F(Simple, TheWheelWithOnlyTheActiveWeaponStaysAndDroppingEmptiesItsSlot) {
    // With three weapons gone the Ranger is alone, so the wheel has nowhere to go and must not
    // leave a switch under way.
    for (const char* other : {"Sidekick", "Wasp", "Breacher"}) ASSERT_TRUE(inventory->Remove(Id(other)));
    TurnWheel(1);
    EXPECT_EQ(Active(), "Ranger");
    EXPECT_FALSE(inventory->IsBusy());

    Press(Key::G);
    EXPECT_EQ(Active(), "");
    EXPECT_EQ(inventory->WeaponCount(), 0);
    const PickableItem* dropped = Scene::Find<PickableItem>();
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->GetWeapon(), Id("Ranger"));
    EXPECT_GT(dropped->GetData().magazine, 0);
    EXPECT_EQ(ModelsOn(), 0);
}

TEST_F(Simple, SlotsFillUpAndTheLastIsReplacedWhenFull) {
    EXPECT_FALSE(inventory->IsFull());
    EXPECT_TRUE(inventory->Add(Id("Titan")));
    // Index 4 is the one free slot of five. The Titan takes it, and with no slot left the Viper
    // then takes its place there.
    EXPECT_EQ(inventory->Slots()[4].weapon.Get(), Id("Titan"));
    EXPECT_TRUE(inventory->IsFull());
    EXPECT_TRUE(inventory->Add(Id("Viper")));
    EXPECT_EQ(inventory->Slots()[4].weapon.Get(), Id("Viper"));
    EXPECT_FALSE(inventory->Add(nullptr));

    // The flag refuses a weapon that is in a slot already.
    EXPECT_TRUE(inventory->Add(Id("Wasp")));
    inventory->SetAllowIdenticalWeapons(true);
    EXPECT_FALSE(inventory->Add(Id("Wasp")));
    EXPECT_FALSE(inventory->AddSlot(Key::Digit6, Id("Wasp")));
    EXPECT_TRUE(inventory->AddSlot(Key::Digit6, nullptr));
    EXPECT_FALSE(inventory->AddSlot(Key::Digit6, nullptr)) << "a key bound already";
    // Five slots from the player plus the one added with a null weapon; the refused calls leave
    // nothing behind.
    EXPECT_EQ(inventory->SlotCount(), 6);
}

TEST_F(Simple, RemovingTheLastKeyPutsTheWeaponAway) {
    for (const Key key : {Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5}) ASSERT_TRUE(inventory->RemoveSlot(key));
    EXPECT_FALSE(inventory->RemoveSlot(Key::Digit2));
    EXPECT_FALSE(inventory->Remove(Key::None));
    EXPECT_EQ(ModelsOn(), 1);

    // The weapon in hand sits on this key. The four slots removed before it were not in use, so
    // its model stayed on until now.
    EXPECT_TRUE(inventory->RemoveSlot(Key::Digit1));
    Run(1);
    EXPECT_EQ(ModelsOn(), 0);
    EXPECT_EQ(Active(), "");
}

TEST_F(Grouped, TheWheelRunsThroughAGroupAndOnToTheNextGroupsFirstWeapon) {
    EXPECT_EQ(Active(), "Ranger");
    const std::pair<float, std::string> turns[] = {
        {-1, "Trident"},   // down the wheel is on along the group
        {-1, "Sidekick"},  // past its end, the next group's first weapon
        {1, "Ranger"},     // up past a group's start, the group before
        {1, "Breacher"},   // and from the first group, the last
        {-1, ""},          // within a group even an empty slot is taken
        {-1, "Ranger"},    // with nothing in hand, the first group's first weapon
    };
    for (const auto& [notches, now] : turns) {
        TurnWheel(notches);
        EXPECT_EQ(Active(), now);
        EXPECT_EQ(ModelsOn(), now.empty() ? 0 : 1) << now;
    }
    // A key bound to an empty slot leaves the weapon in hand, unlike the wheel, which takes an
    // empty slot within a group.
    Press(Key::Digit6);
    EXPECT_EQ(Active(), "Ranger") << "the empty slot";
    Press(Key::Digit4);
    EXPECT_EQ(Active(), "Marshal");
}

TEST_F(Grouped, AWeaponGoesIntoItsOwnGroupAndDropsFromIt) {
    EXPECT_EQ(inventory->GroupCount("whatever"), 3);
    EXPECT_FALSE(inventory->IsFull("Shotgun"));
    EXPECT_TRUE(inventory->IsFull("Pistol"));
    // A name that matches no group counts as full, so a caller that asks first is not led to add
    // there.
    EXPECT_TRUE(inventory->IsFull(std::any(std::string("nonsense"))));
    EXPECT_TRUE(inventory->IsFull(""));

    EXPECT_FALSE(inventory->Add(Id("Wasp"))) << "no such group";
    EXPECT_TRUE(inventory->Add(Id("Mauler")));
    EXPECT_TRUE(inventory->IsFull("Shotgun"));
    EXPECT_EQ(inventory->Groups()[2].inventorySlots[1].weapon.Get(), Id("Mauler"));
    EXPECT_EQ(inventory->WeaponCount(), 6);

    Press(Key::G);
    EXPECT_EQ(Active(), "");
    EXPECT_EQ(inventory->WeaponCount(), 5);
    EXPECT_EQ(ModelsOn(), 0);
    EXPECT_TRUE(Scene::Find<PickableItem>());

    EXPECT_TRUE(inventory->AddGroup("Sniper", {{Key::Digit7, Id("Longbow")}}));
    EXPECT_EQ(inventory->SlotCount("Sniper"), 1);
    Press(Key::Digit7);
    EXPECT_EQ(Active(), "Longbow");
    EXPECT_TRUE(inventory->RemoveGroup("Sniper"));
    // No time is run before this check: the hands are empty as soon as the group with the active
    // weapon is gone.
    EXPECT_EQ(Active(), "");
}
