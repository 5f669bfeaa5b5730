/*
 * Drives a Runner, a walking capsule, over purpose-built ground and checks its path step by step.
 * A test builds its scene, lets the runner settle, sets a velocity or a jump and runs time, then
 * reads the feet, the contact flags and the recorded trail. Comparing single steps shows a snag or
 * a hop that the end position would hide. The last test drops the runner into a random heap and
 * checks that it never ends a step inside anything.
 */
#include "engine/core/Random.h"
#include "engine/physics/Playground.h"

using namespace Engine;
using namespace Playground;
using namespace Testing;

namespace {

Runner& Settled(Vec3 feet) {
    Runner& runner = Runner::At(feet);
    // Lets it land first, then forgets the fall, so that the air steps and trail read later belong
    // to the test's own movement.
    RunSeconds(0.3);
    runner.stepsInAir = 0;
    runner.trail.clear();
    return runner;
}

/// The least that it went in a direction in any one step.
float SlowestStep(const Runner& runner, Vec3 direction) {
    // A trail of fewer than two points leaves this infinite, which passes any lower bound.
    float slowest = Math::Infinity;
    for (std::size_t step = 1; step < runner.trail.size(); ++step) {
        slowest = std::min(slowest, Math::Dot(runner.trail[step] - runner.trail[step - 1], direction));
    }
    return slowest;
}

}  // namespace

TEST(CapsuleController, GoesUpAndDownStairsAndRampsAtFullSpeedWithoutLeavingTheGround) {
    Floor();
    // Each stair rises 0.25 m and starts 0.3 m further on, so the eighth has its top at 2 m. The
    // ramp and the terrain climb to the same height, which lets all lanes share one check.
    for (int stair = 0; stair < 8; ++stair) Block({-4, 0.125f + 0.25f * stair, 6 + 0.3f * stair}, {2, 0.25f, 8});
    Ramp({0, 1, 3.2f}, {2, 2, 2.4f});
    Block({0, 1, 7.4f}, {2, 2, 6});
    Block({1.2f, 2, 5}, {0.4f, 4, 12});
    Place(R"("Terrain": {"data": {"size": [4, 2, 12], "heights": [[0, 0], [0.6, 0.5], [1, 1], [1, 1], [1, 1]]}})",
          {3, 0, 1});

    for (const float speed : {2.0f, 7.0f}) {
        // The third presses against the wall beside the ramp.
        for (const auto& [lane, drift] : {std::pair(-4.0f, 0.0f), {0, 0}, {0.6f, 2}, {5, 0}}) {
            SCOPED_TRACE(fmt::format("lane {} at {} m/s", lane, speed));
            Runner& runner = Settled({lane, 0, 0});
            for (const float way : {1.0f, -1.0f}) {
                runner.trail.clear();
                runner.velocity = {drift, 0, speed * way};
                // Always 8 m, whatever the speed: onto the level top at 2 m, and then back to the
                // floor.
                RunSeconds(8 / speed);
                EXPECT_NEAR(runner.Feet().y, way > 0 ? 2 : 0, 5e-3);
                // No step may lose more than 2% of its forward distance, not even over the edge of
                // a stair or with the drift pressing on the wall.
                EXPECT_GT(SlowestStep(runner, Axis::Forward * way), 0.98f * speed * Time::FixedDelta);
            }
            EXPECT_EQ(runner.stepsInAir, 0);
            DestroyNow(&runner.Owner());
        }
    }
}

TEST(CapsuleController, IsStoppedByLedgesAndSteepSlopesAndThenStandsQuiteStill) {
    Floor();
    // A ledge of 0.36 m, higher than the stairs that can be climbed, and a ramp of about 56
    // degrees. Then a ceiling that slopes down ahead, and walls that close in on the runner, first
    // at a sharp angle and then at a blunt one.
    Block({-8, 0.18f, 4}, {3, 0.36f, 2});
    Ramp({-4, 1.5f, 4}, {3, 3, 2});
    Block({0, 2.4f, 4}, {3, 0.2f, 6}, {25, 0, 0});
    for (const float side : {-1.0f, 1.0f}) {
        Block({5 + side, 1, 3}, {0.2f, 2, 6}, {0, -20 * side, 0});
        Block({12 + side, 1, 3}, {0.2f, 2, 4}, {0, -70 * side, 0});
    }

    for (const float lane : {-8.0f, -4.0f, 0.0f, 5.3f, 12.4f}) {
        SCOPED_TRACE(lane);
        Runner& runner = Settled({lane, 0, 0});
        runner.velocity = {0, 0, 5};
        RunSeconds(2);
        const Vec3 rest = runner.Feet();
        RunSeconds(0.5);
        // The velocity still pushes forward, so an exact match means no jitter at all in the
        // corner, and neither climbing nor sinking.
        EXPECT_EQ(runner.Feet(), rest);
        EXPECT_EQ(runner.Capsule().Velocity(), Vec3(0));
        EXPECT_NEAR(rest.y, 0, 5e-3);
        // It touches the floor and something else as well, the obstacle that stops it.
        EXPECT_TRUE(runner.flags.below && !runner.flags.IsOnlyBelow());
        DestroyNow(&runner.Owner());
    }
}

TEST(CapsuleController, GlidesOverTheSeamsOfFloorsAndWalls) {
    // Floor and wall are made of pieces 2 m long with flush faces, whose inner edges must not
    // catch the capsule.
    for (float z = -2; z < 22; z += 2) {
        Block({0, -0.5f, z}, {6, 1, 2});
        Block({1, 1, z}, {1, 2, 2});
    }
    Runner& runner = Settled({0.13f, 0, 0});
    runner.velocity = {3, 0, 4};
    RunSeconds(4.5);

    // At 4 m/s a fixed step of 0.02 s covers 0.08 m, so this allows a loss of less than 2%. The
    // push of 3 m/s into the wall must not slow it.
    EXPECT_GT(SlowestStep(runner, Axis::Forward), 0.0785f);
    for (const Vec3& feet : runner.trail) ASSERT_THAT(Vec3(feet.x, feet.y, 0), IsNear(Vec3(0.13f, 0, 0), 2e-3));
}

TEST(CapsuleController, StandsOnASlopeSlidesOffASteepOneAndCanJumpOutOfACleft) {
    Floor();
    // This slope is about 34 degrees, and the one below about 63. Only the first can be stood on.
    Ramp({0, 1, 0}, {4, 2, 3});
    Runner& standing = Settled({0, 1.2f, 0});
    const Vec3 start = standing.Feet();

    Ramp({6, 2, 0}, {4, 4, 2});
    Runner& sliding = Runner::At({6, 3, 0});

    // The boards lean apart towards the top and form a V that holds the runner above the floor.
    for (const float side : {-1.0f, 1.0f}) Block({12 + side, 2, 0}, {0.2f, 4, 4}, {0, 0, -28 * side});
    Runner& wedged = Runner::At({12.2f, 3, 0});

    RunSeconds(2);
    EXPECT_EQ(standing.Feet(), start);
    EXPECT_TRUE(standing.flags.IsOnlyBelow());
    EXPECT_NEAR(sliding.Feet().y, 0, 5e-3);
    EXPECT_GT(wedged.Feet().y, 0.2f);
    // Both sides are too steep to stand on, yet it counts as grounded, since otherwise it could
    // never jump out.
    EXPECT_TRUE(wedged.Capsule().IsGrounded());
}

TEST(CapsuleController, JumpsBumpsItsHeadAndLands) {
    Floor();
    Block({0, 2.3f, 0}, {4, 0.2f, 4});
    Runner& runner = Settled(Vec3(0));
    runner.jump = 5;
    ASSERT_TRUE(RunUntil([&] { return runner.flags.above; }, 1));
    EXPECT_FALSE(runner.Capsule().IsGrounded());
    // The underside of the slab is at 2.2 m, so the head meets it with the feet 2.2 - 1.84 = 0.36
    // m up.
    EXPECT_NEAR(runner.Feet().y, 0.36f, 5e-3);
    EXPECT_TRUE(RunUntil([&] { return runner.Capsule().IsGrounded(); }, 1));
}

TEST(CapsuleController, ResizesLiveAndIsNeverPressedThroughTheFloor) {
    Block({0, -0.05f, 0}, {20, 0.1f, 20});
    Block({0, 1.7f, 4}, {6, 1, 4});
    Runner& runner = Settled(Vec3(0));
    const auto resize = [&](float height) {
        for (int frame = 0; frame < 90; ++frame) {
            const float growth = (height - runner.Capsule().Height()) * 0.1f;
            runner.Capsule().SetHeight(runner.Capsule().Height() + growth);
            // The position is the middle of the capsule, so moving it by half the growth keeps the
            // feet in place. Each frame makes up a tenth of the difference, and after 90 frames
            // less than a thousandth is left.
            runner.Owner().SetPosition(runner.Owner().Position() + Axis::Up * growth / 2.0f);
            RunFrames();
            ASSERT_NEAR(runner.Feet().y, 0, 5e-3);
        }
    };

    resize(0.7f);
    runner.velocity = {0, 0, 2};
    RunSeconds(2);
    EXPECT_NEAR(runner.Feet().z, 4, 0.1f);

    runner.velocity = Vec3(0);
    // The roof is only 1.2 m up here, so the capsule grows into it. The floor has to win, for it
    // is just 0.1 m thick and could be pushed through.
    resize(1.5f);
    runner.velocity = {0, 0, 2};
    RunSeconds(2);
    EXPECT_GT(runner.Feet().z, 7) << "it walks out although its head is in the roof";
}

TEST(CapsuleController, FollowsItsObjectAndWorksItsWayOutOfWalls) {
    Floor();
    Block({10, 1, 0}, {2, 2, 8});
    Runner& runner = Settled(Vec3(0));
    // The middle is now inside the wall, whose face is at x = 9, and the feet are below the floor.
    // It has to come out both ways.
    runner.Owner().SetPosition({9.1f, 0.5f, 0});
    RunFrames(3);
    EXPECT_THAT(runner.Feet(), IsNear(Vec3(8.63f, 0, 0), 5e-3));
}

TEST(CapsuleController, SetsOffTriggersReportsWhatItHitsAndIgnoresDebris) {
    struct Pusher : Component {
        void OnControllerHit(const ControllerHit& hit) override {
            if (RigidBody* body = hit.collider.Body()) body->AddForce(-hit.normal, ForceMode::Impulse);
        }
    };
    Floor();
    Place(R"("BoxCollider": {"isTrigger": true})", {0, 1, 2});
    // Stands right in the way. If it were not ignored, the runner would never reach the crate.
    Place(R"("BoxCollider": {})", {0, 0.5f, 4}, {}, "Debris");
    Object& crate = Place(R"("BoxCollider": {}, "RigidBody": {})", {0, 0.5f, 7});
    Runner& runner = Settled(Vec3(0));
    const Witness& witness = runner.Owner().Add<Witness>();
    runner.Owner().Add<Pusher>();
    runner.velocity = {0, 0, 5};
    RunSeconds(1);

    EXPECT_EQ(witness.entered, 1);
    // The trigger and the width of the capsule make about 1.7 m, crossed at 0.1 m a step.
    EXPECT_NEAR(witness.stayed, 16, 1);
    EXPECT_EQ(witness.left, 1);
    RunSeconds(1);
    EXPECT_GT(crate.Position().z, 8);
}

TEST(CapsuleController, IsDrawnAtAnEvenPaceAtAnyFrameRate) {
    Floor();
    Runner& runner = Settled(Vec3(0));
    runner.velocity = {0, 0, 5};
    RunSeconds(0.1);
    for (const float rate : {30.0f, 144.0f}) {
        runner.drawn.clear();
        RunSeconds(0.5, rate);
        for (std::size_t frame = 1; frame < runner.drawn.size(); ++frame) {
            ASSERT_NEAR(runner.drawn[frame].z - runner.drawn[frame - 1].z, 5 / rate, 1e-4);
        }
        // Only what is drawn lies between two steps. The object itself stays where the last step
        // put it.
        EXPECT_EQ(runner.Feet(), runner.trail.back());
    }
}

TEST(CapsuleController, NeverEndsInsideAHeapOfJunk) {
    Floor(30);
    for (int block = 0; block < 60; ++block) {
        const Vec3 size{Random::Range(0.05f, 3.0f), Random::Range(0.05f, 1.0f), Random::Range(0.05f, 3.0f)};
        const Vec3 rotation{Random::Range(-60.0f, 60.0f), Random::Range(0.0f, 360.0f), 0};
        Object& junk = block % 3 ? Block(Vec3(0), size) : Ramp(Vec3(0), size);
        junk.SetPose({Random::Range(-8.0f, 8.0f), Random::Range(0.0f, 0.5f), Random::Range(-8.0f, 8.0f)},
                     Math::Euler(rotation));
    }
    Runner& runner = Settled({0, 3, 0});

    float travelled = 0;
    for (int leg = 0; leg < 400; ++leg) {
        const Vec3 from = runner.Feet(), goal{Random::Range(-8.0f, 8.0f), 0, Random::Range(-8.0f, 8.0f)};
        // Keeps the vertical speed, so that a new leg does not cut short a jump or a fall.
        runner.velocity = Math::Normalized(Math::Flat(goal - from)) * 7.0f + Axis::Up * runner.velocity.y;
        if (leg % 4 == 0) runner.jump = 5;
        for (int step = 0; step < 25; ++step) {
            RunFrames(1, 50);
            // Three spheres along the axis stand for the capsule.
            for (const float height : {-0.55f, 0.0f, 0.55f}) {
                const Vec3 center = runner.Owner().Position() + Axis::Up * height;
                ASSERT_TRUE(Physics::OverlapSphere(center, Runner::Radius, LayerMask::Named({"Default"})).empty());
            }
        }
        travelled += Math::Distance(from, runner.Feet());
    }
    // A leg could cover up to 3.5 m, so an average of 1 m shows that it does not stay stuck in the
    // heap.
    EXPECT_GT(travelled, 400);
}
