/*
 * Walks, wanders and throws bodies over the dock map to find places where they stick, sink or pass
 * through walls. Places supplies marker positions as starts and goals, and IsInAWall is the test
 * for touching scenery that the moving checks share. Tour steers one runner frame by frame, first
 * along navigation paths and then blindly into whatever is in the way. Some directions and places
 * are random, so failures print where they happened.
 */
#include "drive/Wanderer.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Playground.h"
#include "engine/physics/detail/Solid.h"

using namespace Engine;
using namespace Playground;
using namespace Testing;

namespace {

std::vector<Vec3> Places(std::string_view group) {
    std::vector<Vec3> places;
    for (const Object* marker : Scene::FindNamed(group)->Children()) places.push_back(marker->Position());
    return places;
}

// Counts only colliders that are scenery, so touching another body or a loose object is no
// failure.
bool IsInAWall(Vec3 center, float radius) {
    const auto isFixed = [](const Collider* collider) { return collider->AsSolid().IsScenery(); };
    return std::ranges::any_of(Physics::OverlapSphere(center, radius, LayerMask::All()), isFixed);
}

/// Steers a runner over the map, and checks each frame that it is neither in a wall nor under the floor.
class Tour {
public:
    static constexpr float Speed = 6;

    // Starts a little above the marker, so the runner settles on the floor instead of beginning
    // inside it.
    Tour(Vec3 start, float frameRate) : _runner(Runner::At(start + Axis::Up * 0.1f)), _frameRate(frameRate) {}

    /// Holds one direction, whatever is in the way.
    void Blunder(Vec3 direction, float seconds) {
        // Clears what earlier walks left, so that only this push is judged.
        _runner.trail.clear();
        for (; seconds > 0; seconds -= 1 / _frameRate) Frame(direction);
        for (std::size_t step = 1; step < _runner.trail.size(); ++step) {
            const Vec3 stride = _runner.trail[step] - _runner.trail[step - 1];
            // Sliding along a wall or standing still is fine. A stride of more than 0.03 against
            // the held direction means that the runner was pushed back.
            ASSERT_GT(Math::Dot(stride, direction), -0.03f) << "thrown back at " << testing::PrintToString(Feet());
        }
    }

    void WalkTo(Vec3 goal) {
        const NavPath path = NavMesh::FindPath(Feet(), goal);
        // One second plus a fifth more than the path needs at full speed: 30 units take 5 s, so
        // the limit is 7 s. It is shared by all the corners, so a runner that sticks at one fails
        // to reach the goal.
        float timeLeft = 1 + 1.2f * path.Length() / Speed;
        for (const Vec3& corner : path.corners) {
            // Distance is measured on the flat, so a corner counts as reached even if the feet are
            // at another height. The limit of 0.2 also keeps the direction below from being made
            // out of a zero vector.
            for (; Math::Length(Math::Flat(corner - Feet())) > 0.2f && timeLeft > 0; timeLeft -= 1 / _frameRate) {
                Frame(Math::Normalized(Math::Flat(corner - Feet())));
            }
        }
        ASSERT_THAT(Feet(), IsNear(goal, 0.3f));
    }

    Vec3 Feet() const { return _runner.Feet(); }

private:
    // An ASSERT in here returns from this function alone. The test therefore wraps its calls in
    // ASSERT_NO_FATAL_FAILURE, which stops it at the first bad walk.
    void Frame(Vec3 direction) {
        // The vertical speed is kept, because overwriting it would cancel falling.
        _runner.velocity = direction * Speed + Axis::Up * _runner.velocity.y;
        RunFrames(1, _frameRate);
        ASSERT_GT(Feet().y, -0.01f);
        // Two spheres, one low and one high, cover the body at leg and chest height.
        for (const float height : {0.4f, 1.4f}) ASSERT_FALSE(IsInAWall(Feet() + Axis::Up * height, Runner::Radius));
    }

    Runner& _runner;
    float _frameRate;
};

}  // namespace

TEST(DockCrossing, EverySpawnReachesEveryWaypointAndCoverNode) {
    Scene::LoadNow("test/Dock");
    std::vector<Vec3> goals = Places("Waypoints");
    // Cover nodes are set 0.4 above the floor, so they are lowered to where a path can end.
    for (const Object* node : Scene::FindAllTagged("Cover")) goals.push_back(node->Position() - Axis::Up * 0.4f);

    for (const char* team : {"Team1Spawns", "Team2Spawns"}) {
        for (const Vec3& spawn : Places(team)) {
            for (const Vec3& goal : goals) {
                const NavPath path = NavMesh::FindPath(spawn, goal);
                ASSERT_EQ(path.status, PathStatus::Complete);
                // A path may end near its goal instead of at it, so the last corner is checked as
                // well as the status.
                ASSERT_THAT(path.corners.back(), IsNear(goal, 0.15f));
            }
        }
    }
}

TEST(DockCrossing, ACapsuleWalksEverywhereAndAlongEveryWallAtLowAndHighFrameRates) {
    for (const float frameRate : {30.0f, 144.0f}) {
        SCOPED_TRACE(frameRate);
        Scene::LoadNow("test/Dock");
        // Paths do not know of what lies about loose.
        for (RigidBody* loose : Scene::FindAll<RigidBody>()) DestroyNow(&loose->Owner());

        Tour tour(Places("Team1Spawns").front(), frameRate);
        for (const Vec3& waypoint : Places("Waypoints")) {
            // The second round walks to the same waypoint from wherever the first push ended.
            for (int round = 0; round < 2; ++round) {
                ASSERT_NO_FATAL_FAILURE(tour.WalkTo(waypoint));
                ASSERT_NO_FATAL_FAILURE(tour.Blunder(Math::Normalized(Math::Flat(Random::OnUnitSphere())), 3));
            }
        }
    }
}

TEST(DockCrossing, EightSoldiersWanderForFiveMinutesWithoutStickingOrPassingThroughAWall) {
    Scene::LoadNow("test/DockCrossing");
    const std::vector<Wanderer*> soldiers = Scene::FindAll<Wanderer>();
    ASSERT_EQ(soldiers.size(), 8u);

    float highest = 0;
    // 100 spells of 180 frames, 3 s each at 60 frames a second, make the five minutes.
    for (int spell = 0; spell < 100; ++spell) {
        // Starts afresh for each spell, so a soldier that got stuck late cannot pass on the ground
        // it covered before.
        std::vector<Bounds> roamed(soldiers.size());
        for (int frame = 0; frame < 3 * 60; ++frame) {
            RunFrames();
            for (std::size_t index = 0; index < soldiers.size(); ++index) {
                const Vec3 feet = soldiers[index]->Owner().Position();
                ASSERT_FALSE(IsInAWall(feet + Axis::Up * 0.7f, 0.2f)) << testing::PrintToString(feet);
                // The ray starts 0.5 above the feet and is 1 long, so it finds ground down to 0.5
                // below them. The hit must lie within 0.15 of the feet, which catches both
                // floating and sinking.
                const auto ground =
                    Physics::Raycast({feet + Axis::Up * 0.5f, Axis::Down}, 1, LayerMask::Named({"Default"}));
                ASSERT_NEAR(ground.value().point.y, feet.y, 0.15f) << testing::PrintToString(feet);
                roamed[index].Include(feet);
                highest = std::max(highest, feet.y);
            }
        }
        for (const Bounds& area : roamed)
            ASSERT_GT(Math::Length(area.Size()), 1.5f) << testing::PrintToString(area.min);
    }
    // More than 25 arrivals in 300 s means fewer than 12 s for each on average.
    for (const Wanderer* soldier : soldiers) EXPECT_GT(soldier->Arrivals(), 25);
    EXPECT_GT(highest, 2.7f) << "someone has been on the deck";
}

TEST(DockCrossing, RagdollsThrownAnywhereSoonRestAndLeaveNoLimbInAWall) {
    Scene::LoadNow("test/Dock");
    // Twenty throws, at speeds from 0 to 19. Earlier soldiers stay where they fell, so later ones
    // may land on them.
    for (float speed = 0; speed < 20; ++speed) {
        // Snapped to the navigation mesh, so that a throw starts from a place where a soldier
        // could stand.
        const Vec3 place = NavMesh::NearestPoint(Random::InsideUnitSphere() * Vec3(25, 3, 35)).value();
        const Vec3 velocity = Random::OnUnitSphere() * speed;
        SCOPED_TRACE(testing::PrintToString(std::pair(place, velocity)));
        Object& soldier = Instantiate(Content::Template("characters/SoldierRed"), place, Quat());
        RunFrames(5);
        // The animator first gets a few frames to pose the limbs. It is then switched off, since
        // it would go on setting the pose against the physics.
        soldier.Require<Animator>().SetEnabled(false);
        const std::vector<RigidBody*> limbs = soldier.FindAllInChildren<RigidBody>();
        for (RigidBody* limb : limbs) {
            limb->SetKinematic(false);
            limb->SetUseGravity(true);
            limb->SetVelocity(velocity);
        }

        EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(limbs, &RigidBody::IsSleeping); }, 8));
        for (const Collider* limb : soldier.FindAllInChildren<Collider>()) {
            // Tests little more than the middle of each limb, so one that rests against a wall
            // passes and one that has gone into it does not.
            EXPECT_FALSE(IsInAWall(limb->WorldBounds().Center(), 0.01f)) << limb->Owner().Name();
        }
    }
}
