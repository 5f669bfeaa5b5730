/*
 * Checks the crosshair through what a player would see: the component is told things, frames run,
 * and the tests read activity, size, colour, alpha or angle off parts of a HUD canvas found by
 * name. The fixture supplies a fresh canvas and crosshair to each test. The last test needs no
 * canvas and looks at the goal timer alone.
 */
#include "player/weapons/Crosshair.h"

#include "engine/canvas/UIGroup.h"
#include "engine/canvas/UIImage.h"
#include "match/modes/EventHandler.h"
#include "support/Testing.h"

using namespace Engine;
using namespace Testing;
using Trivex::Crosshair;

namespace {

struct CrosshairOnCanvas : testing::Test {
    Object& Part(std::string_view name) { return *canvas.FindDescendant(name); }
    float HitAlpha() { return Part("HitMarker").Require<UIGroup>().Alpha(); }

    // Members are built in declaration order, so the canvas is in the scene before the crosshair
    // is spawned.
    Object& canvas = Spawn(R"({"from": "ui/Canvas", "children": [{"from": "hud/Crosshair"}]})");
    Crosshair& crosshair = Spawn(R"({"components": {"Crosshair": {"preset": "Shotgun", "spread": 80,
        "hitEffectColor": "clear", "hitEffectHideSpeed": 15}}})")
                               .Require<Crosshair>();
};

TEST_F(CrosshairOnCanvas, ShowsTheStyleSizeAndColourOfTheWeaponUnlessThePlayerIsDead) {
    crosshair.SetTracked(true);
    RunFrames();
    EXPECT_TRUE(Part("Shotgun").IsActiveInScene());
    EXPECT_EQ(Part("Spread").Require<UIRect>().Size(), Vec2(80));
    for (UIImage* mark : Part("Shotgun").FindAllInChildren<UIImage>()) EXPECT_EQ(mark->GetColor(), Colors::Red);

    crosshair.SetPreset(Crosshair::Preset::Dot);
    // No frames run from here on, so death and spawn must switch the parts at once.
    EventHandler::FireLocalPlayerDeath();
    EXPECT_FALSE(Part("Dot").IsActiveInScene());
    EventHandler::FirePlayerSpawnEvent();
    EXPECT_TRUE(Part("Dot").IsActiveInScene());
    EXPECT_FALSE(Part("Shotgun").IsActiveInScene());
}

TEST_F(CrosshairOnCanvas, TheHitMarkerFadesAndNeverOutstaysItsWeapon) {
    crosshair.PlayHitEffect();
    RunFrames();
    EXPECT_GT(HitAlpha(), 0.8f);
    RunSeconds(1);
    EXPECT_LT(HitAlpha(), 0.001f);

    crosshair.PlayHitEffect();
    RunFrames();
    // Switching the owner off must clear the marker immediately, as no later frame runs to finish
    // the fade.
    crosshair.Owner().SetActive(false);
    EXPECT_EQ(HitAlpha(), 0);
}

TEST_F(CrosshairOnCanvas, SpinsUntilStoppedAndWrapsAtAFullTurn) {
    crosshair.SetAngle(350);
    crosshair.StartRotationAnimation();
    RunSeconds(1);
    // -345 points the same way as 15, which is 25 degrees on from 350.
    EXPECT_NEAR(crosshair.GetAngle(), -345, 1);

    crosshair.StopRotationAnimation(45);
    RunFrames(3);
    EXPECT_NEAR(Part("Spread").EulerAngles().z, 45, 0.01f);
}

TEST(Crosshair, AGoalCountsOnlyAfterItHasBeenInRangeForAWhile) {
    auto& crosshair = Object::Create("Gun").Add<Crosshair>();
    // With game time stopped, the wait must still run out. The second SetGoalInRange(true) must
    // not restart it either: 0.2 seconds is too short, 0.4 is enough.
    Time::SetScale(0);
    for (const bool expected : {false, true}) {
        crosshair.SetGoalInRange(true);
        RunSeconds(0.2);
        EXPECT_EQ(crosshair.GoalInRange(), expected);
    }
    crosshair.SetGoalInRange(false);
    EXPECT_FALSE(crosshair.GoalInRange());
}

}  // namespace
