/*
 * Drives the real player with injected keys, mouse and axes, and judges the result by where the
 * feet and the eye end up. Tests call Enter first, which gives them a new scene and player, then
 * hold or tap keys and let simulated time pass. Several repeat this at different frame rates,
 * because speeds, jumps and leans must not depend on them. Waits are counted in simulated seconds,
 * and MeasureSpeed itself uses up half a second, which matters wherever sprinting is near.
 */
#include "PlayerTesting.h"
#include "player/controller/FPCameraZoom.h"
#include "player/controller/ShakeCamera.h"

using namespace Engine;
using namespace Trivex;

namespace {

class Movement : public PlayerOnFoot {
protected:
    static constexpr Vec3 Lane{0.5f, 0, -10};

    bool IsClimbing() const { return controller->GetClimbSystem().IsClimbing(); }
    // Yaw 270 faces the ladder, towards negative x, so walking forward leads onto it.
    void EnterDockAtTheLadder() { Enter({4.5f, 0, 0}, 270, "maps/Dock"); }
};

}  // namespace

TEST_F(Movement, SpeedsAndTheJumpAreTheSameAtEveryFrameRate) {
    for (const double rate : {30, 60, 144}) {
        SCOPED_TRACE(rate);
        // Set before Enter, whose settling time already runs at this rate.
        framesPerSecond = rate;
        Enter(Lane);
        EXPECT_THAT(Feet(), IsNear(Lane, 0.01f));

        Tap(Key::Space);
        float height = 0;
        // One second in single frames, so that the peak of the jump is seen and not just the
        // landing.
        for (int frame = 0; frame < rate; ++frame) {
            Testing::RunFrames(1, rate);
            height = std::max(height, Feet().y);
        }
        EXPECT_NEAR(height, 0.688, 0.005);
        EXPECT_THAT(Feet(), IsNear(Lane, 0.01f));

        Hold(Key::W);
        Run(1);
        EXPECT_NEAR(MeasureSpeed(), 5, 0.01);
        // The first measurement covers 1 to 1.5 seconds of running and the second 2.5 to 3, so the
        // sprint, which starts after 2, lies between them.
        Run(1);
        EXPECT_NEAR(MeasureSpeed(), 7, 0.01);
        EXPECT_NEAR(controller->GetFPCamera()->FieldOfView(), 65, 0.5);

        Hold(Key::LeftAlt);
        Run(0.5);
        EXPECT_NEAR(MeasureSpeed(), 3, 0.01);
        Tap(Key::C);
        Run(1);
        EXPECT_NEAR(MeasureSpeed(), 2, 0.01);
        EXPECT_NEAR(Eye().Position().y, 1.07, 0.05);
    }
}

TEST_F(Movement, SprintNeedsTwoQuietSecondsAndAFirmPushThatIsNotBackwards) {
    const struct {
        Vec2 stick;
        bool fires, sprints;
    } cases[] = {{{0, 1}, false, true},
                 {{0.7f, 0.1f}, false, true},
                 {{0, 0.6f}, false, false},
                 {{0, -1}, false, false},
                 {{0, 1}, true, false}};
    // A push of 0.6 is too weak, while (0.7, 0.1), about 0.71 long, is enough though it goes
    // almost sideways. The checks at 1.9 and 2.1 seconds enclose the moment when a sprint begins.
    for (const auto& [stick, fires, sprints] : cases) {
        Enter({-1, 0, 20});
        Input::SetAxis("Horizontal", stick.x);
        Input::SetAxis("Vertical", stick.y);
        Hold(Key::MouseLeft, fires);
        Run(1.9);
        EXPECT_TRUE(controller->IsRunning());
        Run(0.2);
        EXPECT_EQ(controller->IsSprinting(), sprints) << stick.x << ", " << stick.y;
    }
}

TEST_F(Movement, TheViewChangesInEveryFrameOfAFastScreen) {
    framesPerSecond = 144;
    Enter(Lane);
    Hold(Key::W);
    // Just past the start of the sprint, while the field of view is still widening. Anything moved
    // at a slower step than the screen's would stand still in some of the frames below.
    Run(2.05);
    for (int frame = 0; frame < 12; ++frame) {
        const Vec3 eye = Eye().LocalPosition();
        const float fieldOfView = controller->GetFPCamera()->FieldOfView();
        Testing::RunFrames(1, 144);
        EXPECT_THAT(Math::Distance(eye, Eye().LocalPosition()), testing::AllOf(testing::Gt(0), testing::Lt(0.005f)));
        EXPECT_GT(controller->GetFPCamera()->FieldOfView(), fieldOfView);
    }
}

TEST_F(Movement, TheMouseTurnsBodyAndHeadAndAimAssistWaitsForIt) {
    Enter(Lane);
    ASSERT_TRUE(Input::IsMouseCaptured());
    controller->SetRotation(Math::Euler(0, 10, 0));
    // The mouse moves in the same frame, so the assist's 10 degrees are left out and yaw is 30.
    // With the mouse at rest the same call brings it to 40.
    Look(30, -20);
    EXPECT_THAT(Eye().EulerAngles(), IsNear(Vec3(20, 30, 0), 0.05f));
    controller->SetRotation(Math::Euler(0, 10, 0));
    Run(0.2);
    EXPECT_NEAR(player->EulerAngles().y, 40, 0.05);

    // Without a stop, 20 + 170 + 170 degrees would carry the head through a full turn; it must
    // rest at 85.
    for (int flick = 0; flick < 2; ++flick) Look(0, -170);
    EXPECT_NEAR(Eye().LocalEulerAngles().x, 85, 0.1);

    DestroyNow(player);
    Run(0.1);
    EXPECT_FALSE(Input::IsMouseCaptured());
}

TEST_F(Movement, ALeanIsAsQuickAtAnyFrameRateAndOutlastsAShot) {
    for (const double rate : {30, 144}) {
        framesPerSecond = rate;
        Enter(Lane);
        // With both keys down the lean still goes to one side instead of cancelling out.
        Hold(Key::Q);
        Hold(Key::E);
        Run(1.0 / 6);
        EXPECT_NEAR(Eye().LocalPosition().x, 0.256, 0.01) << rate;
        ShakeCamera::Shake(ShakeCamera::HitShakeProperties());
        Run(1.0 / 30);
        EXPECT_GT(Eye().LocalPosition().x, 0.25);
        Run(1);
        // Angles are read from 0 to 360, so a roll of -11 appears as 349.
        EXPECT_NEAR(Eye().LocalEulerAngles().z, 360 - 11, 0.1);
    }
}

TEST_F(Movement, StairsLeadUpAndDownWithoutHarm) {
    Enter({-13, 0, 0});
    Run(5);
    Hold(Key::W);
    ASSERT_TRUE(Testing::RunUntil([&] { return Feet().z > 9; }, 4));
    EXPECT_NEAR(Feet().y, 2.8, 0.02);
    Look(180, 0);
    // The wait also ends when the feet lose the ground. The check of z below then fails, so the
    // way down has to be walked and not dropped.
    EXPECT_TRUE(Testing::RunUntil([&] { return Feet().z < 1 || !controller->IsGrounded(); }, 4));
    EXPECT_LT(Feet().z, 1);
    EXPECT_EQ(health->GetHealth(), 100);
}

TEST_F(Movement, TheDocksLadderLeadsUpAndDownAndCanBeLeftAtItsFoot) {
    for (const bool looksDown : {false, true}) {
        SCOPED_TRACE(looksDown);
        EnterDockAtTheLadder();
        // Any drop of 1 to 10 metres now costs health, so full health at the end shows that the
        // player climbed down instead of falling. It must follow Enter, which makes a new health
        // component.
        health->SetFallDamagePropertiesRange({{.damage = 10, .minHeight = 1, .maxHeight = 10}});
        Run(5);
        Hold(Key::W);
        ASSERT_TRUE(Testing::RunUntil([&] { return Feet().x < 1.5f; }, 4));
        Hold(Key::W, false);
        Run(0.5);
        EXPECT_NEAR(Feet().y, 2.8, 0.02);
        EXPECT_FALSE(IsClimbing());

        // The way down is tried both facing it with W and backwards with S.
        if (looksDown) Look(180, -40);
        Hold(looksDown ? Key::W : Key::S);
        ASSERT_TRUE(Testing::RunUntil([&] { return Feet().y < 1; }, 4));
        EXPECT_TRUE(IsClimbing());
        ASSERT_TRUE(Testing::RunUntil([&] { return Feet().x > 4.2f; }, 4));
        EXPECT_FALSE(IsClimbing());
        EXPECT_EQ(health->GetHealth(), 100);
    }
}

TEST_F(Movement, ThePlayerHangsOnALadderUntilAJump) {
    EnterDockAtTheLadder();
    Hold(Key::W);
    ASSERT_TRUE(Testing::RunUntil([&] { return Feet().y > 1.5f; }, 4));
    Hold(Key::W, false);
    Hold(Key::D);
    Run(0.1);
    // Measures movement in all directions, so the player neither shifts sideways nor slides down.
    EXPECT_EQ(MeasureSpeed(), 0);

    Hold(Key::D, false);
    Tap(Key::Space);
    Run(1);
    EXPECT_FALSE(IsClimbing());
    EXPECT_NEAR(Feet().y, 0, 0.02);
}

TEST_F(Movement, AGrabbedCrateIsCarriedThroughASprintAndLetGo) {
    Enter({4, 0, 6.5f});
    // Looked up after Enter, which replaces the whole scene.
    Object& crate = *Scene::FindNamed("FirstCrate");
    Look(0, -42);
    Tap(Key::T);
    Run(0.2);
    Look(0, 42);
    Run(1);
    Look(-90, 0);
    Hold(Key::W);
    Run(2.3);
    ASSERT_TRUE(controller->IsSprinting());
    Hold(Key::W, false);
    Run(1.5);
    // The crate has to keep near a point 1.5 metres in front of the eye, even after the turn and
    // the sprint.
    EXPECT_LT(Math::Distance(crate.Position(), Eye().Position() + Eye().Forward() * 1.5f), 0.6);

    Tap(Key::T);
    Run(2);
    EXPECT_LT(crate.Position().y, 0.45);
    EXPECT_EQ(crate.Require<RigidBody>().Drag(), 0);

    DestroyNow(player);
    // The helper that holds the crate is an object in the scene and must go with the player.
    EXPECT_EQ(Scene::FindNamed("[Rigidbody Dragger]"), nullptr);
}

TEST_F(Movement, TheWeaponPutAwayToCarryACrateComesBackWhenTheCrateIsDropped) {
    // Otherwise Enter would switch the rifle off itself.
    armed = true;
    Enter({4, 0, 6.5f});
    const Object& rifle = *player->FindDescendant("Ranger");
    ASSERT_TRUE(rifle.IsActive());
    Look(0, -42);
    // A second round shows that the rifle is remembered anew with each crate.
    for (const char* round : {"first", "second"}) {
        Tap(Key::T);
        Run(1);
        EXPECT_FALSE(rifle.IsActive()) << round;
        Tap(Key::T);
        Run(1);
        EXPECT_TRUE(rifle.IsActive()) << round;
    }
}

TEST_F(Movement, EachSurfaceHasItsOwnSounds) {
    const std::pair<float, std::string> lanes[] = {{-13, "Metal"}, {-4, "Wood"}, {4, "Concrete"}, {13, "Sand"}};
    for (const auto& [x, surface] : lanes) {
        Enter({x, 0, 20});
        EXPECT_THAT(controller->GetStepSound()->AssetName(), testing::StartsWith(surface + "Step"));
        EXPECT_EQ(controller->GetJumpSound()->AssetName(), surface + "Jump");
        EXPECT_EQ(controller->GetLandSound()->AssetName(), surface + "Land");
    }
    // This is the player on the last lane; each Enter has replaced the one before.
    const AudioSource& feet = player->Require<AudioSource>();
    Run(1);
    EXPECT_FALSE(feet.IsPlaying());
    Hold(Key::W);
    Run(0.1);
    EXPECT_TRUE(feet.IsPlaying());
}

TEST_F(Movement, SightTogglesAScopeInPlaceOfTheWeapon) {
    Enter(Lane);
    Testing::Spawn(R"({"components": {"FPCameraZoom": {"zoomFOVValue": 20}}})", &Eye());
    for (const bool scoped : {true, false}) {
        Tap(Key::MouseRight);
        Run(1);
        EXPECT_NEAR(controller->GetFPCamera()->FieldOfView(), scoped ? 20 : 60, 0.5);
        // While the scope is up, the search for the weapon's layer must find nothing.
        EXPECT_EQ(Scene::FindTagged("FPWeaponLayer") == nullptr, scoped);
    }
}
