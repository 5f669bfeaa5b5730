/*
 * Builds small scenes, bakes a NavMesh from their colliders, and sends agents across it. The mesh
 * tests ask for nearest points and paths directly, while the agent tests set destinations, run
 * frames and check where the agents go. The mesh is built when its component is placed, so
 * whatever should shape it, links included, has to be in the scene by then. An obstacle or agent
 * added later leaves the mesh as it is and is avoided on the way.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Playground.h"

using namespace Engine;
using namespace Playground;
using namespace Testing;

namespace {

/// A yard 24 m across. A container stands in its middle, and a ramp leads up to a deck in the north-east.
void BuildYard(std::string_view mesh = "") {
    Floor(24);
    Block({0, 1.5f, 0}, {8, 3, 3});
    Ramp({9, 1, 4}, {3, 2, 4});
    Block({9, 1, 8}, {5, 2, 4});
    // Comes last, since the mesh takes in what already stands. It is placed on open ground south
    // of the container, which matters when the mesh keeps only what can be reached from its own
    // object.
    Place(fmt::format(R"("NavMesh": {{{}}})", mesh), {0, 0, -8});
}

NavAgent& Agent(Vec3 position, std::string_view fields = "") {
    return Place(fmt::format(R"("NavAgent": {{{}}})", fields), position).Require<NavAgent>();
}

bool Arrives(const NavAgent& agent, double limit = 20) {
    // Waiting for zero velocity as well means that positions checked afterwards are those of an
    // agent at rest.
    return RunUntil([&] { return agent.HasArrived() && agent.Velocity() == Vec3(0); }, limit);
}

}  // namespace

TEST(NavMesh, LiesOnTheGroundAndKeepsClearOfWhatStandsThere) {
    // Neither a body that can move nor a trigger takes ground away, so the mesh runs on beneath
    // these two. The capsule has no body and leaves a hole.
    Place(R"("BoxCollider": {"size": 2}, "RigidBody": {})", {-8, 1, -8});
    Place(R"("BoxCollider": {"size": 2, "isTrigger": true})", {-8, 1, 8});
    Place(R"("CapsuleCollider": {"radius": 1, "height": 6})", {8, 0, -8});
    BuildYard();

    for (const Vec3& free : {Vec3(-8, 0, -8), Vec3(-8, 0, 8), Vec3(9, 2, 8), Vec3(0, 3, 0)}) {
        EXPECT_THAT(NavMesh::NearestPoint(free + Axis::Up * 0.3f, 1).value(), IsNear(free, 1e-3));
    }
    EXPECT_NEAR(NavMesh::NearestPoint({9, 1, 4}, 1).value().y, 1, 0.1f);
    // The container reaches 1.5 m from its middle, and the mesh keeps a further distance from its
    // sides, so nothing lies within 1.7 m.
    EXPECT_FALSE(NavMesh::NearestPoint(Vec3(0), 1.7f)) << "inside the container";
    EXPECT_FALSE(NavMesh::NearestPoint({8, 0, -8}, 1.1f));
    EXPECT_FALSE(NavMesh::NearestPoint({std::nanf(""), 0, 0}));

    // Makes sure that the loop below has something to check.
    ASSERT_GT(NavMesh::Vertices().size(), 12u);
    for (const Vec3& vertex : NavMesh::Vertices()) EXPECT_TRUE(Physics::OverlapSphere(vertex + Axis::Up, 0.3f).empty());
}

TEST(NavMesh, FindsCompleteAndPartialPathsToSnappedGoals) {
    BuildYard();
    // Goals are snapped to the mesh first, so one far outside the yard still gets a complete path,
    // to the corner nearest to it. The roof of the container is on the mesh but has no way up, so
    // its path is partial and ends on the ground nearby.
    const struct {
        Vec3 goal, end;
        float tolerance;
        PathStatus status;
    } cases[] = {{{0, 1.4f, 6}, {0, 0, 6}, 0.01f, PathStatus::Complete},
                 {{9, 3.4f, 8}, {9, 2, 8}, 0.01f, PathStatus::Complete},
                 {{-1e9f, 0, -1e9f}, {-11.4f, 0, -11.4f}, 0.4f, PathStatus::Complete},
                 {{0, 3, 0}, {0, 0, 0}, 5, PathStatus::Partial}};
    for (const auto& [goal, end, tolerance, status] : cases) {
        const NavPath path = NavMesh::FindPath({0, 0, -6}, goal);
        ASSERT_EQ(path.status, status);
        EXPECT_THAT(path.corners.back(), IsNear(end, tolerance));
    }
    // With a clearance of about 0.4 m around the container, the legs are about 6.0, 3.8 and 6.0 m.
    EXPECT_NEAR(NavMesh::FindPath({0, 0, -6}, {0, 0, 6}).Length(), 15.8f, 0.5f);
}

TEST(NavMesh, CanLeaveOutWhatCannotBeReached) {
    BuildYard(R"("reachableFrom": ["."])");
    EXPECT_FALSE(NavMesh::NearestPoint({0, 3, 0}, 2));
    EXPECT_TRUE(NavMesh::NearestPoint({9, 2, 8}, 0.1f));
    // The deck, at 2 m, is the highest ground that the ramp leads to. The roof at 3 m must be
    // gone.
    for (const Vec3& vertex : NavMesh::Vertices()) EXPECT_LT(vertex.y, 2.1f);
}

TEST(NavMesh, WithNothingToWalkOnIsAnErrorAndAgentsStand) {
    // The cases are no floor, one too narrow to leave room inside its edges, and one of 9000 m.
    // Each gives a single error from the mesh, and the agent and the path query add none of their
    // own.
    for (const float width : {0.0f, 0.5f, 9000.0f}) {
        if (width > 0) Floor(width);
        LogCapture log;
        Place(R"("NavMesh": {})", Vec3(0));
        NavAgent& agent = Agent(Axis::Up);
        EXPECT_FALSE(agent.SetDestination(Vec3(5)));
        RunFrames(3);

        // Without a mesh the agent is not pulled down to the ground either.
        EXPECT_EQ(agent.Owner().Position(), Axis::Up);
        EXPECT_EQ(NavMesh::FindPath(Vec3(0), Vec3(5)).status, PathStatus::Invalid);
        EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("Thing:NavMesh")));
    }
}

TEST(NavAgent, WalksSmoothlyAroundAndUpToItsGoalAtAnyFrameRate) {
    BuildYard();
    for (const float rate : {10.0f, 30.0f, 144.0f}) {
        SCOPED_TRACE(rate);
        NavAgent& agent = Agent({-2, 0.5f, -6}, R"("speed": 5)");
        EXPECT_EQ(agent.RemainingDistance(), 0);
        ASSERT_TRUE(agent.SetDestination({9, 2, 9}));
        const float length = agent.RemainingDistance();

        float seconds = 0;
        for (; !agent.HasArrived() && seconds < 20; seconds += 1 / rate) {
            const Vec3 before = agent.Owner().Position();
            RunFrames(1, rate);
            const Vec3 feet = agent.Owner().Position();
            // No frame may cover more ground than the speed allows: at 10 frames a second that is
            // 0.5 m, plus a little for rounding.
            ASSERT_LE(Math::Length(Math::Flat(feet - before)), 5.01f / rate);
            ASSERT_NEAR(Physics::Raycast({feet + Axis::Up, Axis::Down})->point.y, feet.y, 0.15f);
        }
        // The extra 1.3 s leaves room for speeding up, turning and braking.
        EXPECT_LT(seconds, length / 5 + 1.3f);
        RunSeconds(0.5, rate);
        EXPECT_THAT(agent.Owner().Position(), IsNear(Vec3(9, 2, 9), 0.15f));
        EXPECT_GT(agent.Owner().Forward().z, 0.8f);
        // Clears the start and the goal for the agent of the next rate.
        DestroyNow(&agent.Owner());
    }
}

TEST(NavAgent, StopsShortWhenToldAndFollowsAGoalThatDrifts) {
    BuildYard();
    NavAgent& agent = Agent({-8, 0, -6}, R"("stoppingDistance": 3)");
    agent.SetDestination({4, 0, -6});
    ASSERT_TRUE(Arrives(agent));
    EXPECT_NEAR(agent.RemainingDistance(), 3, 0.1f);

    agent.stoppingDistance = 0;
    // The stopping distance no longer holds it back, so only this flag keeps it 3 m away.
    agent.isStopped = true;
    RunSeconds(1);
    EXPECT_NEAR(agent.RemainingDistance(), 3, 0.1f);

    agent.isStopped = false;
    // The goal moves every three frames and passes through the container on its way, where it has
    // to be snapped to the ground beside it. Quarters are exact in a float, so the last goal is at
    // z = 6 exactly.
    for (float z = -6; z <= 6; z += 0.25f) {
        agent.SetDestination({2, 0, z});
        RunFrames(3);
    }
    ASSERT_TRUE(Arrives(agent));
    EXPECT_THAT(agent.Owner().Position(), IsNear(Vec3(2, 0, 6), 0.05f));
}

TEST(NavAgent, FollowsWritesToItsObjectAndCanBeSwitchedOff) {
    BuildYard();
    NavAgent& agent = Agent({0, 0, -6});
    Object& body = agent.Owner();
    agent.SetDestination({-8, 0, 6});
    // The agent takes up the new place and keeps its goal, now 8 m away in a straight line.
    body.SetPosition({0, 1, 6});
    RunFrames();
    EXPECT_NEAR(agent.RemainingDistance(), 8, 0.05f);

    agent.SetEnabled(false);
    // This is inside the container, off the mesh. While switched off, the agent leaves the object
    // there and refuses a destination.
    body.SetPosition({0, 1, -1.4f});
    EXPECT_FALSE(agent.SetDestination(Vec3(0)));
    RunFrames(5);
    EXPECT_EQ(body.Position(), Vec3(0, 1, -1.4f));

    agent.SetEnabled(true);
    RunFrames(5);
    EXPECT_FALSE(agent.HasPath());
    // Switched on again, it moves to the nearest mesh, in front of the face at z = -1.5 and the
    // clearance kept from it.
    EXPECT_THAT(body.Position(), IsNear(Vec3(0, 0, -2), 0.2f));

    agent.movesObject = false;
    agent.SetDestination({0, 0, -9});
    ASSERT_TRUE(Arrives(agent));
    // The agent has walked on alone, while its object stays behind.
    EXPECT_TRUE(agent.Position().z < -8.9f && body.Position().z > -2.2f);

    DestroyNow(Scene::Find<NavMesh>());
    EXPECT_EQ(agent.RemainingDistance(), 0);
    RunFrames(2);
}

TEST(NavAgent, CrossesLinksByItselfOrWhenToldAndOnlyTheirWay) {
    Floor(20);
    // Cuts the floor in two from edge to edge, so that the link is the only way across.
    Block({0, 0.55f, 0}, {20, 1.1f, 0.4f});
    Spawn(R"({"position": [4, 0, -1], "components": {"NavLink": {"end": "End", "isTwoWay": false}},
        "children": [{"name": "End", "position": [0, 0, 2]}]})");
    // This link ends 9 m up, away from any mesh, and the next has no end at all. Both are reported
    // when the mesh is built, and the sound link still works.
    Spawn(R"({"name": "Astray", "components": {"NavLink": {"end": "End"}},
        "children": [{"name": "End", "position": [0, 9, 2]}]})");
    Spawn(R"({"name": "Endless", "components": {"NavLink": {}}})");
    {
        LogCapture log;
        Place(R"("NavMesh": {})", Vec3(0));
        EXPECT_THAT(log.errors, testing::ElementsAre(testing::StartsWith("Endless"), testing::StartsWith("Astray")));
    }

    for (const bool byItself : {true, false}) {
        NavAgent& agent = Agent({-3, 0, -5});
        agent.crossesLinks = byItself;
        agent.SetDestination({-3, 0, 5});
        EXPECT_TRUE(agent.HasLinkAhead());
        ASSERT_TRUE(RunUntil([&] { return agent.IsOnLink(); }));
        RunSeconds(1);
        // Told not to cross by itself, the agent waits on the link until CompleteLink. In the
        // other case that call comes when it has already left the link, and must not disturb its
        // way.
        EXPECT_EQ(agent.IsOnLink(), !byItself);
        agent.CompleteLink();
        ASSERT_TRUE(Arrives(agent));
        EXPECT_THAT(agent.Owner().Position(), IsNear(Vec3(-3, 0, 5), 0.05f));

        agent.SetDestination({-3, 0, -5});
        // The link is one-way, so the path back stops at the wall.
        EXPECT_EQ(agent.Status(), PathStatus::Partial);
        DestroyNow(&agent.Owner());
    }
}

TEST(NavAgent, GivesWayToOthersInTheOpen) {
    BuildYard();
    // The idler stands right on the line along which the other two swap places, and has to be
    // passed without being pushed.
    NavAgent &east = Agent({-8, 0, -7}), &west = Agent({8, 0, -7}), &idler = Agent({4, 0, -7});
    east.SetDestination({8, 0, -7});
    west.SetDestination({-8, 0, -7});
    float closest = Math::Infinity;
    EXPECT_TRUE(RunUntil(
        [&] {
            closest = std::min({closest, Math::Distance(east.Position(), west.Position()),
                                Math::Distance(east.Position(), idler.Position()),
                                Math::Distance(west.Position(), idler.Position())});
            return east.HasArrived() && west.HasArrived();
        },
        7));
    EXPECT_GT(closest, 0.65f);
    EXPECT_THAT(idler.Position(), IsNear(Vec3(4, 0, -7), 1e-3));
}

TEST(NavAgent, GoesAroundAnObstacleAndStopsAtOneOnItsGoal) {
    BuildYard();
    // Placed after the mesh was built, so the path leads straight through it and the walker has to
    // steer around.
    Object& obstacle = Place(R"("NavObstacle": {})", {0, 0, -7});
    NavAgent &walker = Agent({-8, 0, -7}), &idler = Agent({4, 0, -9});
    walker.SetDestination({8, 0, -7});
    float closest = Math::Infinity;
    const auto isClear = [&] {
        // Runs after every frame of both waits below, so the closest approach covers the whole
        // walk and not just its end.
        closest = std::min(closest, Math::Distance(walker.Position(), obstacle.Position()));
        return walker.HasArrived() && walker.Velocity() == Vec3(0);
    };
    ASSERT_TRUE(RunUntil(isClear, 10));
    EXPECT_GT(closest, 0.69f);

    // It holds its place: one whose goal it stands on stops beside it, and one that it walks into steps aside.
    walker.SetDestination(obstacle.Position());
    ASSERT_TRUE(RunUntil(isClear, 10));
    EXPECT_GT(closest, 0.69f);
    for (int step = 0; step <= 20; ++step) {
        // Covers about 4.5 m in a second and ends on the very spot where the idler stood.
        obstacle.SetPosition(Math::Lerp(Vec3(0, 0, -7), Vec3(4, 0, -9), step / 20.0f));
        RunSeconds(0.05);
        EXPECT_GT(Math::Distance(idler.Position(), obstacle.Position()), 0.69f) << step;
    }
}

TEST(NavAgent, ACrowdGetsThroughANarrowDoorBothWaysAndSettlesAroundOneGoal) {
    Floor(20);
    // The inner faces are at 0.7 m to each side, which leaves a door 1.4 m wide and 2 m deep. The
    // outer ends reach past the floor, so there is no way around.
    for (const float side : {-1.0f, 1.0f}) Block({5.7f * side, 1.5f, 0}, {10, 3, 2});
    Place(R"("NavMesh": {})", Vec3(0));
    std::vector<NavAgent*> crowd;
    for (int index = 0; index < 12; ++index) {
        const float side = index % 2 ? 1 : -1;
        // Six agents start on the same point on each side, so they must first come apart, and then
        // share a goal that only one can stand on. Those around it count as arrived too, within 2
        // m.
        crowd.push_back(&Agent({0, 0, 5 * side}));
        crowd.back()->SetDestination({2, 0, -7 * side});
    }
    RunSeconds(16);

    for (std::size_t index = 0; index < crowd.size(); ++index) {
        EXPECT_TRUE(crowd[index]->HasArrived()) << index;
        EXPECT_THAT(crowd[index]->Position(), IsNear(Vec3(2, 0, index % 2 ? -7 : 7), 2));
        // Looks only at the agents before this one, so that each pair is compared once.
        for (const NavAgent* other : std::span(crowd).first(index)) {
            EXPECT_GT(Math::Distance(other->Position(), crowd[index]->Position()), 0.6f);
        }
    }
}
