/*
 * Tries out the weapons as the player holds them: fire modes and rates, reloads, aiming and the
 * scope, grenades, melee, pickups and quick switching. Arsenal puts an armed player on a floor of
 * its own. Its helpers draw a weapon, hold the trigger for a time, list the weapon models that
 * show and set up a bot as a target. Most checks count shots or rounds, or compare the camera's
 * field of view, after enough game time for a draw, shot or reload to end.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "match/bots/brain/BaseScript.h"
#include "match/bots/combat/Explosives.h"
#include "match/bots/combat/HealthScript.h"
#include "match/modes/MultiPlayerGameData.h"
#include "player/controller/PlayerTesting.h"
#include "player/inventory/PickableItem.h"
#include "player/inventory/SimpleInventoryMobile.h"
#include "player/weapons/Crosshair.h"
#include "player/weapons/IWeaponReloading.h"
#include "player/weapons/WeaponShootingSystem.h"
#include "progression/items/WeaponData.h"

using namespace Engine;
using namespace Trivex;

namespace {

WeaponData& Item(const std::string& name) {
    return Content::Load<WeaponData>("weapons/" + name);
}

/// The player on an empty floor, facing +Z.
class Arsenal : public PlayerOnFoot {
protected:
    void SetUp() override {
        PlayerOnFoot::SetUp();
        armed = true;
        Content::AddFile("templates/Floor.json",
                         R"({"components": {"NavMesh": {}}, "children": [{"from": "bots/Registry"},
            {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [30, 1, 30], "material": "surfaces/Concrete"}}}]})");
        Enter({0, 0, 0}, 0, "Floor");
        inventory = player->Find<SimpleInventoryMobile>();
    }

    Object& Draw(const std::string& name) {
        // A failure is recorded but does not stop the test here, because the fatal assertions of
        // GoogleTest need a function that returns void.
        EXPECT_TRUE(inventory->ActivateWeapon(Item(name).Weapon())) << name;
        Run(0.8);
        return *inventory->GetWeapon(Item(name).Weapon());
    }

    void HoldTrigger(double seconds) const {
        Input::SetButton("Fire", true);
        Run(seconds);
        Input::SetButton("Fire", false);
        // The time after the release lets a weapon that shoots when the trigger is let go, such as
        // the Longbow, still get its shot off.
        Run(0.1);
    }

    std::vector<Object*> ShownModels() const {
        std::vector<Object*> models = Eye().Children();
        // The eye may have other children, so the tag sorts out the weapons, and then those
        // switched off are dropped.
        std::erase_if(models, [](const Object* child) { return !child->HasTag("Weapon") || !child->IsActive(); });
        return models;
    }

    /// An enemy whose protection is over, and who neither moves nor fights.
    Ostrel::HealthScript& StandUpEnemy(Vec3 position) const {
        Object& bot = Instantiate(Content::Template("bots/RedFighter"), position, Quat());
        bot.Require<Ostrel::BaseScript>().idleSpeed = bot.Require<Ostrel::BaseScript>().runSpeed = 0;
        // Without this wait the bot's protection would swallow the damage. It runs for everything
        // else in the scene too, so of two enemies set up in a row the first has waited twice as
        // long.
        Run(5.2);
        return bot.Require<Ostrel::HealthScript>();
    }

    Ref<SimpleInventoryMobile> inventory;
};

}  // namespace

TEST_F(Arsenal, EveryFirearmFiresInItsModeAndReloads) {
    // A negative value cannot be mistaken for a real number of shots. It stands for more than one,
    // where the exact number would depend on the rate.
    constexpr int Several = -1;
    const struct {
        const char* name;
        int shotsForOneLongPress;
    } cases[] = {{"Ranger", Several}, {"Sidekick", 1}, {"Wasp", Several},  {"Breacher", 1},
                 {"Trident", 3},      {"Longbow", 1},  {"Marshal", 1},     {"Viper", Several},
                 {"Mauler", Several}, {"Falcon", 1},   {"Titan", Several}, {"Thunder", 1}};
    for (const auto& [name, expected] : cases) {
        Object& model = Draw(name);
        auto& ammo = model.Require<IWeaponReloading>();
        int shots = 0;
        // The handler writes to a local variable of this pass, so it has to be cleared before the
        // pass ends. Otherwise a later shot of the same model would write to a variable that is
        // gone.
        model.Require<WeaponShootingSystem>().Shoted.Subscribe(&model, [&] { ++shots; });
        const int rounds = ammo.GetBulletCount() + ammo.GetClipCount();

        HoldTrigger(1.2);
        EXPECT_TRUE(expected == Several ? shots > 1 : shots == expected) << name << " fired " << shots;
        Run(1);
        // The result is left unchecked, since a weapon that ran dry may have begun its reload by
        // itself.
        ammo.TryReload();
        Run(4);

        EXPECT_EQ(ammo.GetBulletCount(), Item(name).ParamsMod().ClipSize()) << name;
        // A reload moves rounds but loses none. With 30 loaded and 60 in reserve, 5 shots and a
        // reload would leave 30 and 55, which is 5 fewer in all.
        EXPECT_EQ(ammo.GetBulletCount() + ammo.GetClipCount(), rounds - shots) << name;
        model.Require<WeaponShootingSystem>().Shoted.Clear();
    }
}

TEST_F(Arsenal, AHeldTriggerFiresAtTheWeaponsOwnRateAtAnyFrameRate) {
    // At 10 shots a second this would give 1 + floor(15.5) = 16. The half interval left over keeps
    // such a rate away from the edge where one more shot is due.
    constexpr double Hold = 1.55;
    for (const double framesPerSecondNow : {30.0, 60.0, 144.0}) {
        framesPerSecond = framesPerSecondNow;
        for (const char* name : {"Ranger", "Wasp", "Viper", "Mauler", "Titan"}) {
            Object& model = Draw(name);
            auto& ammo = model.Require<IWeaponReloading>();
            // The same models are drawn again for each frame rate, so the magazine is filled up
            // first and a long hold does not begin with what the last one left.
            ammo.SetBulletCount(ammo.GetMaxBulletCount());
            int shots = 0;
            model.Require<WeaponShootingSystem>().Shoted.Subscribe(&model, [&] { ++shots; });

            HoldTrigger(Hold);
            // The first shot comes at once, and one more after each interval.
            const double expected = 1 + std::floor(Hold * Item(name).ParamsMod().FireRate());
            EXPECT_NEAR(shots, expected, 1) << name << " at " << framesPerSecond << " frames a second";
            model.Require<WeaponShootingSystem>().Shoted.Clear();
        }
    }
}

TEST_F(Arsenal, AimingAndTheScopeNarrowTheViewUntilTheWeaponIsPutAway) {
    const Camera& camera = *controller->GetFPCamera();
    const float wide = camera.FieldOfView();
    Input::SetButton("Sight", true);
    Run(1);
    Input::SetButton("Sight", false);
    EXPECT_LT(camera.FieldOfView(), wide - 10);

    // The rifle is put away while the view is narrowed, and the view must be wide again although
    // the next weapon has a scope of its own.
    Draw("Longbow");
    Run(0.5);
    EXPECT_NEAR(camera.FieldOfView(), wide, 1);
    // For the Longbow a held trigger brings up the scope, and letting go ends it.
    Input::SetButton("Fire", true);
    Run(1);
    EXPECT_LT(camera.FieldOfView(), wide / 2);
    Input::SetButton("Fire", false);
    Run(1);
    EXPECT_NEAR(camera.FieldOfView(), wide, 1);
}

TEST_F(Arsenal, TheScopesOverlayCrosshairAndViewAlwaysAgree) {
    const Camera& camera = *controller->GetFPCamera();
    const float wide = camera.FieldOfView();
    const Object& longbow = Draw("Longbow");
    const Object& scope = *player->FindDescendant("Scope");
    const auto& crosshair = longbow.Require<Crosshair>();
    // Overlay, field of view and crosshair are separate pieces of state, so each is compared with
    // the same expectation. A view less than half as wide as normal counts as zoomed.
    const auto expectScope = [&](bool zoomed, const char* after) {
        Run(1);
        EXPECT_EQ(scope.IsActive(), zoomed) << after;
        EXPECT_EQ(camera.FieldOfView() < wide / 2, zoomed) << after;
        EXPECT_EQ(crosshair.GetPreset() == Crosshair::Preset::Dot, zoomed) << after;
    };

    Tap(Key::MouseRight);
    expectScope(true, "a right click");
    Hold(Key::W);
    Run(2.5);
    Hold(Key::W, false);
    expectScope(true, "a sprint");
    Tap(Key::MouseRight);
    expectScope(false, "a second right click");

    Hold(Key::MouseLeft);
    Run(0.5);
    // The held trigger has already raised the scope, so this click must not toggle it away. The
    // release then fires, and the shot lowers it.
    Tap(Key::MouseRight);
    expectScope(true, "a right click while the trigger is held");
    Hold(Key::MouseLeft, false);
    expectScope(false, "the shot");
    Tap(Key::MouseRight);
    expectScope(true, "a right click after the shot");
    Tap(Key::X);
    expectScope(false, "X");

    Hold(Key::MouseLeft);
    Run(0.5);
    // X cancels the scope although the trigger stays down. The right click after the release shows
    // that the cancelled press leaves nothing behind that would block the next zoom.
    Tap(Key::X);
    expectScope(false, "X while the trigger is held");
    Hold(Key::MouseLeft, false);
    Tap(Key::MouseRight);
    expectScope(true, "a right click after X");
    // The scope is still up at this point, so the switch itself has to take down the overlay and
    // widen the view.
    Draw("Ranger");
    EXPECT_FALSE(scope.IsActive());
    EXPECT_NEAR(camera.FieldOfView(), wide, 1);
}

TEST_F(Arsenal, TheRifleFellsABotInAboutASecondAndARocketOneBesideItsPath) {
    const Ostrel::HealthScript& first = StandUpEnemy({0, 0, 8});
    Look(0, -3);
    HoldTrigger(1.5);
    EXPECT_FALSE(first.IsAlive());

    // Neither bot stands in the rocket's path. One is 1.5 to the side and within the blast, the
    // other 8 to the side and must keep its full health.
    const Ostrel::HealthScript &near = StandUpEnemy({1.5f, 0, 5}), &far = StandUpEnemy({-8, 0, 5});
    Draw("Thunder");
    Look(0, -15);
    HoldTrigger(0.1);
    Run(1);
    EXPECT_FALSE(near.IsAlive());
    EXPECT_EQ(far.GetHealth(), 100);
}

TEST_F(Arsenal, AGrenadePushesByItsBandsAndSparesThePlayer) {
    const auto crateAt = [](float x, float z) -> Object& {
        return Testing::Spawn(fmt::format(
            R"({{"position": [{}, 0.5, {}], "components": {{"BoxCollider": {{}}, "RigidBody": {{"mass": 8}}}}}})", x,
            z));
    };
    // Measured from the grenade at (0, 1), the crates are 2, 4 and 5.6 away, each in a direction
    // of its own, so none shields another.
    const Object &inner = crateAt(2, 1), &outer = crateAt(-4, 1), &beyond = crateAt(0, 6.6f);
    Run(5);
    Instantiate(Content::Template("weapons/parts/LiveGrenade"), {0, 0.1f, 1}, Quat());
    Run(4);

    // Both sides are distances moved outwards. If the inner crate ends at 2.8 and the outer at
    // -4.3, they were pushed 0.8 and 0.3.
    EXPECT_GT(inner.Position().x - 2, -4 - outer.Position().x);
    EXPECT_LT(outer.Position().x, -4.05f);
    EXPECT_NEAR(beyond.Position().z, 6.6f, 0.02f);
    EXPECT_EQ(health->GetHealth(), health->GetMaxHealth());
}

TEST_F(Arsenal, ABotsGrenadeIsHeardInFlightAndHurtsThePlayerUnlessTheSpawnProtects) {
    for (const int protection : {0, 5}) {
        // The time is set before the player enters, as the protection starts with the entry. Both
        // runs together take 4 s, so 5 s of protection still cover the blast and 0 s do not.
        MultiPlayerGameData::Instance()->PlayerSpawnProtectTime = protection;
        Enter({0, 0, 0}, 0, "Floor");
        Object& grenade = Instantiate(Content::Template("bots/Grenade"), {4, 1.5f, 4}, Quat());
        grenade.Require<Ostrel::GrenadeScript>().SetTarget(Feet());
        Run(0.5);
        EXPECT_TRUE(grenade.Require<AudioSource>().IsPlaying());

        Run(3.5);
        EXPECT_EQ(health->GetHealth() < health->GetMaxHealth(), protection == 0) << protection << " s of protection";
    }
}

TEST_F(Arsenal, APickedWeaponArrivesWithItsRoundsAndFires) {
    auto& pickup =
        Instantiate(Content::Template("pickups/weapons/Wasp"), {0, 0.3f, 0.3f}, Quat()).Require<PickableItem>();
    pickup.SetData({7, 11});
    Run(1);
    Input::SetButton("pick", true);
    Run(1);

    // The Wasp must be the one model that shows, so the weapon held before it has been put away.
    ASSERT_EQ(ShownModels().size(), 1u);
    const auto& ammo = ShownModels().front()->Require<IWeaponReloading>();
    EXPECT_EQ(ShownModels().front()->Name(), "Wasp");
    EXPECT_EQ(std::pair(ammo.GetBulletCount(), ammo.GetClipCount()), std::pair(7, 11));
    HoldTrigger(0.2);
    EXPECT_LT(ammo.GetBulletCount(), 7);
}

TEST_F(Arsenal, InAnyQuickOrderOfSwitchDropAndReplaceAtMostOneModelShowsAndItFires) {
    const std::vector<std::string> names{"Ranger", "Sidekick", "Wasp", "Longbow"};
    for (int action = 0; action < 300; ++action) {
        WeaponID* weapon = Item(Random::Pick(names)).Weapon();
        switch (Random::Range(0, 4)) {
            case 0: inventory->Drop(); break;
            case 1: inventory->Replace(weapon); break;
            default: inventory->ActivateWeapon(weapon);
        }
        Testing::RunFrames(Random::Range(1, 25));
        // None is allowed as well as one, since a drop or a switch under way can leave the hands
        // empty for a while.
        ASSERT_LE(ShownModels().size(), 1u) << "after action " << action;
    }

    Run(1);
    // After all the disorder a plain draw has to give a weapon that is loaded and fires.
    const auto& ammo = Draw("Ranger").Require<IWeaponReloading>();
    const int loaded = ammo.GetBulletCount();
    HoldTrigger(0.3);
    EXPECT_LT(ammo.GetBulletCount(), loaded);

    inventory->Drop();
    Run(1);
    EXPECT_THAT(ShownModels(), testing::IsEmpty());
}

TEST_F(Arsenal, AWeaponKeepsItsRoundsAcrossASwitchAndLosesAReloadUnderWay) {
    // The reference is used across switches, so the model must be switched off and not destroyed
    // when it is put away.
    auto& rifle = Draw("Ranger").Require<IWeaponReloading>();
    const int reserve = rifle.GetClipCount();
    rifle.SetBulletCount(26);
    Draw("Sidekick");
    Draw("Ranger");
    EXPECT_EQ(std::pair(rifle.GetBulletCount(), rifle.GetClipCount()), std::pair(26, reserve));

    ASSERT_TRUE(rifle.TryReload());
    Run(0.3);
    Draw("Sidekick");
    Draw("Ranger");
    EXPECT_FALSE(rifle.IsReloading());
    // The reload was cut off after 0.3 s, and neither count has changed: rounds do not move before
    // the reload is done. It can then be started again from the beginning.
    EXPECT_EQ(std::pair(rifle.GetBulletCount(), rifle.GetClipCount()), std::pair(26, reserve));
    ASSERT_TRUE(rifle.TryReload());
    Run(4);
    EXPECT_EQ(rifle.GetBulletCount(), rifle.GetMaxBulletCount());
}

TEST_F(Arsenal, AmmunitionAndHealthPickupsGiveWhatFits) {
    auto& ammo = ShownModels().at(0)->Require<IWeaponReloading>();
    ammo.SetClipCount(0);
    health->SetHealth(70);

    for (const char* pickup : {"pickups/Ammo", "pickups/Health"}) {
        Instantiate(Content::Template(pickup), {0, 0, 0}, Quat());
        Run(0.5);
    }

    // The reserve was empty, so the whole gain shows here.
    EXPECT_EQ(ammo.GetClipCount(), ammo.GetMaxBulletCount()) << "one magazine at most";
    // The box would bring 70 to 120, so the health stops at its maximum.
    EXPECT_EQ(health->GetHealth(), health->GetMaxHealth());
}

TEST(WeaponReloadSystem, ARealisticRefillDropsTheOldMagazineButNeverOverfills) {
    // With a full magazine of 10 in reserve the old rounds are lost: 4 and 25 become 10 and 15.
    // With less, the rounds are put together up to 10: 4 and 3 make 7 and 0, while 8 and 9 make
    // 17, which gives 10 and 7.
    const struct {
        int magazine, reserve, magazineAfter, reserveAfter;
    } cases[] = {{4, 25, 10, 15}, {4, 3, 7, 0}, {8, 9, 10, 7}};
    for (const auto& [magazine, reserve, magazineAfter, reserveAfter] : cases) {
        auto& ammo =
            Testing::Spawn(R"({"components": {"WeaponReloadSystem": {"maxBulletCount": 10, "maxClipCount": 50}}})")
                .Require<IWeaponReloading>();
        ammo.SetBulletCount(magazine);
        ammo.SetClipCount(reserve);
        ASSERT_TRUE(ammo.TryReload());
        Testing::RunSeconds(0.5);
        EXPECT_EQ(std::pair(ammo.GetBulletCount(), ammo.GetClipCount()), std::pair(magazineAfter, reserveAfter));
    }
}

TEST_F(Arsenal, AMeleeBlowLandsAfterItsHitTimeAndOnlyWithinItsRange) {
    // The melee system stands apart from the player at x = 5 and uses its own object as attack
    // point, but it answers to the same trigger.
    Testing::Spawn(R"({"position": [5, 1, 0], "components": {"WeaponMeleeSystem": {
        "attackPoint": ".", "normalAttack": {"range": 2, "impulse": 300, "hitTime": 0.3, "delay": 0.5}}}})");
    for (const float distance : {3.0f, 1.5f}) {
        Object& crate = Testing::Spawn(
            R"({"components": {"BoxCollider": {}, "RigidBody": {"useGravity": false}}, "position": [9, 9, 9]})");
        crate.SetPosition({5, 1, distance});
        HoldTrigger(0.1);
        // The press and the time after it take 0.2 s, less than the hit time of 0.3, so the crate
        // must not have moved yet.
        EXPECT_FLOAT_EQ(crate.Position().z, distance);
        Run(0.6);
        // The crates are 1 deep, so their near sides are 2.5 and 1 away. With a range of 2 the
        // blow reaches just the second.
        EXPECT_EQ(crate.Position().z > distance + 0.1f, distance < 2);
        // A crate left here could get in the way of the next one.
        DestroyNow(&crate);
    }
}

TEST_F(Arsenal, AnAutomaticFiredDryShowsItsReloadWhileTheTriggerIsStillHeld) {
    Run(1);
    const Object& rifle = Draw("Ranger");
    rifle.Require<IWeaponReloading>().SetBulletCount(2);
    Input::SetButton("Fire", true);
    // Two rounds are gone well within this time, and the trigger is not released before the check.
    Run(0.8);
    EXPECT_EQ(rifle.Require<Animator>().StateName(), "Reload");
}

TEST_F(Arsenal, TheWeaponTiltsWithTheLook) {
    Run(1);
    const Object& rifle = Draw("Ranger");
    for (int frame = 0; frame < 20; ++frame) {
        // The axis is set again before each frame, so the look keeps turning for all 20 of them.
        Input::SetAxis("Mouse X", 2);
        Testing::RunFrames();
    }
    // DeltaAngle gives a signed angle, so a tilt the wrong way, read as 358, counts as -2 and
    // fails.
    EXPECT_GT(Math::DeltaAngle(0, rifle.LocalEulerAngles().z), 0.5f);
}
