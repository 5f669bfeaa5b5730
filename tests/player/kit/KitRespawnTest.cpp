/*
 * Kills the kit player and watches a ReSpawnManager bring it back, then checks what the kit HUD
 * writes about health, weapon and rounds. The manager gets its player and its panel, which hangs
 * on that same player, before it is switched on. Texts are read from the labels by name, so the
 * tests see what the player would see. Their expected values depend on the game time run since the
 * last hit or key.
 */
#include "engine/canvas/Label.h"
#include "player/controller/PlayerTesting.h"
#include "player/kit/HUDManager.h"
#include "player/kit/ReSpawnManager.h"

using namespace Engine;
using namespace Trivex;

namespace {

/// The kit player on the range, with a respawn manager by the wall that shows its countdown on the kit HUD.
class KitRespawn : public PlayerOnFoot {
protected:
    void SetUp() override {
        PlayerOnFoot::SetUp();
        player = &StartOver("test/KitPlayer", {0, 0.92f, -2});
        health = player->Find<FPHealth>();
        // The object is spawned inactive, so that the manager does not start before it has its
        // player and its panel.
        Object& spot = Testing::Spawn(R"({"active": false, "position": [6, 0.92, -6], "components": {"AudioSource": {},
            "ReSpawnManager": {"spawnType": "ByKey", "spawnKey": "Return", "respawnHealth": 80, "respawnDelay": 3,
            "reSpawnRotation": [0, 90, 0], "shapeProperties": {"shape": "Circle", "radius": 0}}}})");
        manager = spot.Find<ReSpawnManager>();
        manager->SetPlayer(player);
        manager->SetSpawnUI({player->FindDescendant("RespawnPanel"),
                             player->FindDescendant("RespawnText")->Find<Label>(),
                             {"proving_respawn"}});
        spot.SetActive(true);
        Run(5.5);  // past the spawn protection
    }

    std::string Text(std::string_view name) const { return Testing::TextOf(*player, name); }
    bool Showing(std::string_view name) const { return player->FindDescendant(name)->IsActive(); }

    Ref<ReSpawnManager> manager;
};

}  // namespace

TEST_F(KitRespawn, AfterTheCountdownTheKeyBringsThePlayerBackEachTime) {
    for (int life = 0; life < 2; ++life) {
        health->TakeDamage(1000);
        Run(0.5);
        EXPECT_TRUE(Showing("RespawnPanel"));
        // Of the delay of 3 s, 0.5 s have passed. After 3 more the countdown is over, and the text
        // names the key instead.
        EXPECT_EQ(Text("RespawnText"), "Respawn: 2.5");
        Run(3);
        EXPECT_EQ(Text("RespawnText"), "Respawn: Return");
        EXPECT_FALSE(health->IsAlive()) << "it waits for the key";

        Tap(Key::Return);
        Run(0.5);
        // This is the respawnHealth of the manager, not the player's full health.
        EXPECT_EQ(health->GetHealth(), 80);
        EXPECT_FALSE(Showing("RespawnPanel"));
        EXPECT_THAT(player->Position(), IsNear(Vec3(6, 0.92f, -6), 0.05f)) << "a circle of radius 0";
        EXPECT_NEAR(Math::EulerAngles(player->Rotation()).y, 90, 0.5f);
        // Walk away, so that the next life is seen to come back too.
        player->SetPosition({0, 0.92f, -2});
        Run(0.5);
    }
}

TEST_F(KitRespawn, AnAutomaticRespawnNeedsNoKeyAndARectangleKeepsItsBounds) {
    manager->SetSpawnType(ReSpawnManager::SpawnType::Auto);
    // Radius 0 is of no use to a rectangle. Its sides are 4 along z and 2 along x, so points lie
    // within 2 and 1 of the centre at (6, -6).
    manager->SetShapeProperties({ReSpawnManager::Shape::Rectangle, 0, 4, 2});
    for (int i = 0; i < 50; ++i) {
        const Vec3 point = manager->RandomPoint();
        EXPECT_LE(std::abs(point.x - 6), 1.0f);
        EXPECT_LE(std::abs(point.z + 6), 2.0f);
    }
    health->TakeDamage(1000);
    // The wait is longer than the delay of 3 s, and no key is tapped.
    Run(3.5);
    EXPECT_EQ(health->GetHealth(), 80);
}

TEST_F(KitRespawn, TheHudShowsHealthWeaponAndRoundsAndEmptyHands) {
    EXPECT_EQ(Text("HeldWeaponName"), "Ranger");
    EXPECT_EQ(Text("BulletCount"), "36");
    EXPECT_EQ(Text("HealthPoint"), "100%");

    auto& hud = player->Require<HUDManager>();
    // An unchanged health is not written again.
    player->FindDescendant("HealthPoint")->Require<Label>().SetText("stale");
    // The false text serves as a marker: it survives as long as the HUD writes nothing, and the
    // damage below makes it go.
    Run(0.2);
    EXPECT_EQ(Text("HealthPoint"), "stale");
    health->TakeDamage(30);
    Run(0.1);
    EXPECT_EQ(Text("HealthPoint"), "70%");
    // 30 points of 100 are lost, so the text reads 70% and the bar is filled to 0.7.
    EXPECT_NEAR(player->FindDescendant("HealthFill")->Require<UIImage>().FillAmount(), 0.7f, 0.001f);

    Tap(Key::G);
    Run(1);
    EXPECT_EQ(Text("HeldWeaponName"), "Empty");
    // Empty hands show zeros, whereas a weapon without rounds leaves both counts blank.
    EXPECT_EQ(Text("BulletCount"), "0");
    EXPECT_EQ(Text("ClipCount"), "0");

    hud.DisplayMessage("Hold the line");
    EXPECT_TRUE(Showing("MessageWindow"));
    EXPECT_EQ(Text("Message"), "Hold the line");
    hud.HideMessage();
    EXPECT_FALSE(Showing("MessageWindow"));
}

TEST_F(KitRespawn, TheHudShowsNoCountForAWeaponWithoutRounds) {
    DestroyNow(player);
    // The two settings belong together: one hangs the knife below the camera, the other binds it
    // to a key next to the Ranger.
    player = &Testing::Spawn(R"({"from": "test/KitPlayer", "position": [0, 0.92, -2], "set": {
        "FPCamera:children": [{"from": "test/Knife"}],
        "SimpleInventory.slots": [{"key": "Digit1", "weapon": "weapons/ids/Ranger"},
                                  {"key": "Digit5", "weapon": "test/Knife"}]}})");
    Run(1);
    Tap(Key::Digit5);
    Run(1);
    EXPECT_NE(Text("HeldWeaponName"), "Ranger");
    EXPECT_EQ(Text("BulletCount"), "");
    EXPECT_EQ(Text("ClipCount"), "");

    // Back to a firearm, to show that the blank counts do not stick.
    Tap(Key::Digit1);
    Run(1);
    EXPECT_EQ(Text("BulletCount"), "36");
}
