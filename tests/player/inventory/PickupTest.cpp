/*
 * Plays the taking of items on a bare floor: a pooled PickableItem is put at the player's feet,
 * and the tests read back the item, the mobile inventory and the HUD. Weapons wait for a press of
 * the pick button, while ammunition and health are taken without one. Items are noticed and
 * weapons switched over several frames, so game time has to run between putting an item down,
 * pressing and checking.
 */
#include "engine/canvas/Label.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Pool.h"
#include "player/controller/PlayerTesting.h"
#include "player/inventory/PickableItem.h"
#include "player/inventory/SimpleInventoryMobile.h"
#include "player/weapons/IWeaponReloading.h"
#include "player/weapons/WeaponShootingSystem.h"

using namespace Engine;
using namespace Trivex;

namespace {

class Pickups : public PlayerOnFoot {
protected:
    void SetUp() override {
        PlayerOnFoot::SetUp();
        armed = true;
        // The box is 1 high and centred at -0.5, so its top lies at 0, the height at which the
        // player enters.
        Content::AddFile("templates/Floor.json",
                         R"({"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [30, 1, 30]}}})");
        Enter({0, 0, 0}, 0, "Floor");
        inventory = player->Find<SimpleInventoryMobile>();
        Run(0.6);
    }

    static WeaponID* Id(const std::string& name) { return &Content::Load<WeaponID>("weapons/ids/" + name); }

    static PickableItem& PutAtFeet(const std::string& name) {
        auto& item = Pool::Spawn(Content::Template("pickups/" + name), {0, 0.5f, 0}, Quat()).Require<PickableItem>();
        // The rounds are set after the spawn, so the item carries 4 in the magazine and 9 in
        // reserve whatever its template says.
        item.SetData({4, 9});
        return item;
    }

    void PressPick() const {
        // The short wait lets the player notice an item that was put down in the same frame. The
        // button is then released again, so a call counts as one press.
        Run(0.1);
        Input::SetButton("pick", true);
        Run(0.05);
        Input::SetButton("pick", false);
    }

    Object& Hud(std::string_view name) const { return *player->FindDescendant(name); }

    Ref<SimpleInventoryMobile> inventory;
};

}  // namespace

TEST_F(Pickups, AfterADropEmptyHandsTakeAWeaponAndAmmunitionWaitsForOne) {
    inventory->Drop();
    Run(1);
    EXPECT_EQ(Scene::Find<PickableItem>()->GetWeapon(), Id("Ranger"));
    EXPECT_GT(Scene::Find<PickableItem>()->GetData().reserve, 0);

    const PickableItem& ammo = PutAtFeet("Ammo");
    Run(0.5);
    EXPECT_FALSE(ammo.IsUsed());
    const PickableItem& weapon = PutAtFeet("weapons/Wasp");
    PressPick();
    Run(1);
    // The ammunition has lain there since before the weapon came, and is taken once there is a
    // weapon to take it for.
    EXPECT_TRUE(ammo.IsUsed() && weapon.IsUsed());
    EXPECT_EQ(inventory->GetActiveWeaponID(), Id("Wasp"));
    EXPECT_EQ(inventory->PrimaryWeapon(), Id("Wasp"));

    inventory->ActivateWeapon(Id("Sidekick"));
    Run(1);
    PutAtFeet("weapons/Titan");
    PressPick();
    Run(1);
    // The Titan takes the primary place from the Wasp although the Sidekick was in hand, and the
    // Sidekick becomes the last weapon.
    EXPECT_EQ(inventory->PrimaryWeapon(), Id("Titan"));
    EXPECT_EQ(inventory->GetLastWeaponID(), Id("Sidekick"));

    Instantiate(Content::Template("player/Player"), {9, 1, 9}, Quat());
    EXPECT_FALSE(Id("Wasp")->IsPicked()) << "in the next life";
}

TEST_F(Pickups, OnePressTakesFromAHeapTheWeaponThatThePromptNames) {
    const std::array heap{&PutAtFeet("weapons/Wasp"), &PutAtFeet("weapons/Titan"), &PutAtFeet("weapons/Viper")};
    Run(0.1);
    // Three items share one spot, so which of them is offered is not fixed. The test takes the
    // name from the prompt and uses it as the asset name below.
    const std::string named = Hud("WeaponName").Require<Label>().Text();
    PressPick();
    Run(1);

    EXPECT_EQ(inventory->GetActiveWeaponID(), Id(named));
    EXPECT_EQ(std::ranges::count_if(heap, [](const PickableItem* item) { return item->IsUsed(); }), 1);
    EXPECT_TRUE(Hud("PickPrompt").IsActive());
}

TEST_F(Pickups, ThePromptShowsItsKeyOnlyToAPlayerWithKeys) {
    PutAtFeet("weapons/Wasp");
    Run(0.1);
    const Object& key = *Ref(Hud("PickPrompt").FindDescendant("Key"));
    EXPECT_TRUE(key.IsActive());

    Input::SetTouchMode(true);
    Run(0.1);
    EXPECT_FALSE(key.IsActive()) << "a finger taps the prompt itself";
}

TEST_F(Pickups, AReusableHealthBoxHealsAgainAfterItsDelay) {
    health->SetHealth(10);
    PickableItem& box = PutAtFeet("Health");
    box.IsReusable(true);
    box.SetReusableDelay(0.5f);
    Run(0.3);
    EXPECT_EQ(health->GetHealth(), 60);
    // The first heal adds 50, from 10 to 60, and the item is switched off while the delay of 0.5 s
    // runs. By 0.8 s it has come back, and another 50 reaches the maximum.
    EXPECT_FALSE(box.GetItem()->IsActive());
    Run(0.5);
    EXPECT_EQ(health->GetHealth(), health->GetMaxHealth());
    EXPECT_EQ(Hud("Notes").ChildCount(), 2);
}

TEST_F(Pickups, ATakenDropThatCarriesADestroyerIsRemovedForGood) {
    health->SetHealth(10);
    // The Ref reads as false once its object is destroyed, which tells a removal from a mere
    // switching off.
    const Ref<Object> drop = &Instantiate(Content::Template("mission/drops/Health"), {0, 0.5f, 0}, Quat());
    Run(0.5);
    EXPECT_EQ(health->GetHealth(), 60);
    EXPECT_FALSE(drop) << "not left behind switched off";
}

TEST_F(Pickups, WhateverIsInHandAfterAFlurryOfSwitchesDropsAndPicksIsReadyToFire) {
    const std::vector<std::string> names{"Ranger", "Sidekick", "Wasp", "Longbow"};
    for (int flurry = 0; flurry < 25; ++flurry) {
        for (int action = 0; action < 4; ++action) {
            const std::string& name = Random::Pick(names);
            const int choice = Random::Range(0, 5);
            if (choice == 0) inventory->Drop();
            if (choice == 1 || choice == 2) inventory->ActivateWeapon(Id(name));
            if (choice > 2) {
                PutAtFeet("weapons/" + name);
                PressPick();
            }
            // A gap of a few frames is shorter than a switch, so the next action can fall into the
            // middle of the one before.
            Testing::RunFrames(Random::Range(1, 20));
        }
        Run(1);

        const Object* inHand = inventory->GetActiveWeaponTransform();
        // Models that are switched off are searched too. With empty hands inHand is null, and then
        // every one of them must be off.
        for (const auto* firing : player->FindAllInChildren<WeaponShootingSystem>(Inactive::Include))
            ASSERT_EQ(firing->Owner().IsActive(), &firing->Owner() == inHand) << "flurry " << flurry;
        if (!inHand) continue;

        EXPECT_TRUE(inHand->Require<WeaponShootingSystem>().CanShoot()) << "flurry " << flurry;
        EXPECT_FALSE(inHand->Require<IWeaponReloading>().BulletsIsEmpty()) << "flurry " << flurry;
    }
}
