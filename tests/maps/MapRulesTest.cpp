/*
 * Holds each team map to the same rules of layout, mostly by casting rays from its spawns,
 * waypoints and cover nodes. The fixture instantiates the map named by the test parameter, and the
 * tests reach its parts through named groups of children or through scene tags. Distances come
 * from FreeWay, which answers infinity where nothing is hit, so that a missing wall or floor fails
 * an upper bound and satisfies a lower one.
 */
#include <set>

#include "engine/content/Content.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Scene.h"
#include "match/bots/squads/WayPoint.h"
#include "match/hud/minimap/MiniMap.h"
#include "match/hud/minimap/MiniMapPhotograph.h"
#include "support/Testing.h"

using namespace Engine;

namespace {

/// Every team map stands here, by its name below templates/maps/.
const char* const TeamMaps[] = {"Dock", "Outpost", "Relay"};

const char* const Teams[] = {"Team1Spawns", "Team2Spawns"};
constexpr Vec3 EyeHeight{0, 1.7f, 0};
constexpr float SpawnRadius = 3;

/// Level directions, evenly spread.
std::vector<Vec3> Compass(int count) {
    std::vector<Vec3> directions;
    for (int index = 0; index < count; ++index) {
        // The float factor comes first so that the division keeps its fractions: 72 directions lie
        // 5 degrees apart, 12 lie 30 apart.
        directions.push_back(Math::Euler(0, 360.0f * index / count, 0) * Axis::Forward);
    }
    return directions;
}

/// Unlike a shot, a person is stopped by unseen fences too.
float FreeWay(Vec3 from, Vec3 direction) {
    const auto hit = Physics::Raycast({from, direction}, 200, LayerMask::All());
    return hit ? hit->distance : Math::Infinity;
}

// The ray starts a little above the point, so that one lying on the floor or just below it still
// finds that floor. A point 0.4 above it measures 0.65 and yields 0.4; one sunk by 0.1 measures
// 0.15 and yields -0.1.
float HeightAboveFloor(Vec3 point) {
    constexpr float Lift = 0.25f;
    return FreeWay(point + Axis::Up * Lift, Axis::Down) - Lift;
}

class MapRules : public testing::TestWithParam<const char*> {
protected:
    std::vector<Object*> Group(std::string_view name) const { return map.FindChild(name)->Children(); }

    // GoogleTest builds a new fixture for each test, so every rule gets its own instance of the
    // map.
    Object& map = Instantiate(Content::Template(fmt::format("maps/{}", GetParam())));
};

}  // namespace

TEST_P(MapRules, SpawnsHaveClearFloorAroundThem) {
    for (const char* team : Teams) {
        EXPECT_GE(Group(team).size(), 3);
        for (const Object* spawn : Group(team)) {
            const Vec3 place = spawn->Position();
            SCOPED_TRACE(testing::PrintToString(place));
            for (const Vec3& direction : Compass(72)) {
                // With 72 directions at 3 m, the probed floor points lie about 0.26 m apart.
                ASSERT_NEAR(HeightAboveFloor(place + direction * SpawnRadius), 0, 0.05f);
                // The low ray finds kerbs and small objects that the one at eye height would pass
                // over.
                ASSERT_GT(FreeWay(place + Axis::Up * 0.1f, direction), SpawnRadius);
                ASSERT_GT(FreeWay(place + EyeHeight, direction), SpawnRadius);
            }
        }
    }
}

TEST_P(MapRules, NobodySeesFromOneSpawnIntoTheOther) {
    // Yields 13 eyes for each spawn, its centre and 12 on the rim of the clear circle, since a
    // player may step aside before looking.
    const auto eyesOf = [&](const char* team) {
        std::vector<Vec3> eyes;
        for (const Object* spawn : Group(team)) {
            eyes.push_back(spawn->Position() + EyeHeight);
            for (const Vec3& direction : Compass(12)) {
                eyes.push_back(spawn->Position() + EyeHeight + direction * SpawnRadius);
            }
        }
        return eyes;
    };
    const std::vector<Vec3> others = eyesOf(Teams[1]);
    for (const Vec3& eye : eyesOf(Teams[0])) {
        for (const Vec3& other : others) {
            // Linecast is true when something stands between the two points, which is what this
            // rule wants; the waypoint rule wants the opposite.
            ASSERT_TRUE(Physics::Linecast(eye, other)) << testing::PrintToString(std::pair(eye, other));
        }
    }
}

TEST_P(MapRules, CoverHidesWhoCrouchesAndLetsWhoStandsFire) {
    const std::vector<Object*> nodes = Scene::FindAllTagged("Cover");
    EXPECT_THAT(nodes.size(), testing::AllOf(testing::Ge(20), testing::Le(40)));
    for (const Object* node : nodes) {
        const Vec3 place = node->Position();
        SCOPED_TRACE(node->Path() + " at " + testing::PrintToString(place));
        // A node floats 0.4 above the floor, and the heights below are added to that. The cover
        // must therefore block at 1.0 above the floor, within a metre, and leave the way free at
        // 1.2.
        EXPECT_NEAR(HeightAboveFloor(place), 0.4f, 0.05f);
        EXPECT_LT(FreeWay(place + Axis::Up * 0.6f, node->Forward()), 1);
        EXPECT_GT(FreeWay(place + Axis::Up * 0.8f, node->Forward()), 2.5f);
        // The sphere's centre is 0.6 above the floor and its radius 0.5, so the floor itself stays
        // 0.1 out of reach and only clutter at the node is found.
        EXPECT_THAT(Physics::OverlapSphere(place + Axis::Up * 0.2f, 0.5f), testing::IsEmpty());
    }
}

TEST_P(MapRules, WaypointsFormOneNetOfNeighboursInSight) {
    constexpr float LongestLink = 16;
    const std::vector<Object*> waypoints = Group("Waypoints");
    ASSERT_GE(waypoints.size(), 18);

    std::set<std::string> names;
    std::vector<Object*> reached{waypoints.front()};
    // Walks the net breadth first. The list grows inside the loop, which is why it goes by index:
    // push_back may move the elements and would invalidate iterators.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const Object& waypoint = *reached[next];
        SCOPED_TRACE(waypoint.Name());
        EXPECT_TRUE(names.insert(waypoint.Name()).second);
        EXPECT_NEAR(HeightAboveFloor(waypoint.Position()), 0, 0.05f);

        const std::vector<LinkedWayPoint>& links = waypoint.Require<WayPoint>().LinkedPoints();
        EXPECT_GE(links.size(), 2);
        for (const LinkedWayPoint& link : links) {
            Object& other = link.wayPoint->Owner();
            const Vec3 from = waypoint.Position() + EyeHeight, to = other.Position() + EyeHeight;
            const auto leadsBack = [&](const LinkedWayPoint& back) { return &back.wayPoint->Owner() == &waypoint; };
            EXPECT_TRUE(Math::Distance(from, to) <= LongestLink && !Physics::Linecast(from, to)) << other.Name();
            EXPECT_TRUE(std::ranges::any_of(link.wayPoint->LinkedPoints(), leadsBack)) << other.Name();
            // Adding each waypoint once is what ends the walk, as the links lead both ways.
            if (std::ranges::count(reached, &other) == 0) reached.push_back(&other);
        }
    }
    // Fewer means that part of the net is cut off from the first waypoint; more means that a link
    // leaves the group.
    EXPECT_EQ(reached.size(), waypoints.size());
}

TEST_P(MapRules, EverySpawnHasAPathToEveryWaypointAndCoverNode) {
    std::vector<Object*> goals = Group("Waypoints");
    std::ranges::copy(Scene::FindAllTagged("Cover"), std::back_inserter(goals));
    for (const char* team : Teams) {
        for (const Object* spawn : Group(team)) {
            for (const Object* goal : goals) {
                const NavPath path = NavMesh::FindPath(spawn->Position(), goal->Position());
                // This has to stop the test before the next line, which reads the last corner of
                // the path.
                ASSERT_EQ(path.status, PathStatus::Complete) << goal->Path();
                // The tolerance has to exceed 0.4, the height at which cover nodes float above the
                // floor.
                ASSERT_THAT(path.corners.back(), IsNear(goal->Position(), 0.5f)) << goal->Path();
            }
        }
    }
}

TEST_P(MapRules, NoWayLeadsOutNotEvenOverTheRoofs) {
    for (const Object* waypoint : Group("Waypoints")) {
        for (const Vec3& direction : Compass(72)) {
            // A ray that escapes yields infinity and fails, so the outer fences must reach above
            // 12 m on every side.
            ASSERT_LT(FreeWay(waypoint->Position() + Axis::Up * 12.0f, direction), 100) << waypoint->Name();
        }
    }
}

TEST_P(MapRules, HasALadderLooseCratesAndSurfacesOfSeveralKinds) {
    std::set<const PhysicMaterial*> surfaces;
    for (const Collider* collider : map.FindAllInChildren<Collider>()) {
        if (!Physics::DefaultLayers().Contains(collider->Owner().Layer())) continue;

        EXPECT_TRUE(collider->Material()) << collider->Owner().Path();
        surfaces.insert(collider->Material());
    }
    EXPECT_GE(surfaces.size(), 3);
    EXPECT_THAT(Scene::FindAllTagged("Climb"), testing::Not(testing::IsEmpty()));

    // Keeps the positions as they were before time runs, to show afterwards that no crate was
    // placed hovering or overlapping something.
    std::vector<std::pair<Object*, Vec3>> crates;
    for (RigidBody* body : map.FindAllInChildren<RigidBody>())
        crates.emplace_back(&body->Owner(), body->Owner().Position());
    EXPECT_THAT(crates, testing::Not(testing::IsEmpty()));
    Testing::RunSeconds(3);
    for (const auto& [crate, placed] : crates) EXPECT_THAT(crate->Position(), IsNear(placed, 0.03f));
}

TEST_P(MapRules, StaysWithinTheTriangleBudget) {
    int triangles = 0;
    for (const ModelRenderer* renderer : map.FindAllInChildren<ModelRenderer>()) {
        // Counted for each renderer, so a model used ten times costs ten times its triangles.
        triangles += renderer->GetModel()->TriangleCount();
    }
    EXPECT_LE(triangles, 40'000);
}

TEST_P(MapRules, TheMinimapsPicturesCoverAllThatItsTurnedViewShowsFromInsideTheFences) {
    const Object& hud = Instantiate(Content::Template("hud/MiniMap"));
    const auto& miniMap = hud.Require<MiniMap>();
    const auto& photograph = hud.Require<MiniMapPhotograph>();
    ASSERT_EQ(miniMap.m_Type, RenderType::Picture);
    ASSERT_TRUE(miniMap.MapPicture() && miniMap.MapArea());
    ASSERT_THAT(photograph.Shots(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(photograph.Shots().front().picture.Get(), miniMap.MapPicture());

    const Object& limits = *map.FindChild("Limits");
    // The second component of these vectors is the world's z.
    const Vec2 fencesMin(limits.FindChild("West")->Position().x, limits.FindChild("South")->Position().z);
    const Vec2 fencesMax(limits.FindChild("East")->Position().x, limits.FindChild("North")->Position().z);
    const Object& area = *miniMap.MapArea();
    const Vec2 middle(area.Position().x, area.Position().z);
    const auto expectCovered = [&](float scale, float orthographicSize) {
        // A view turned by 45 degrees reaches the corners of its square, half its height times root two away.
        const Vec2 reach(orthographicSize * std::sqrt(2.0f));
        const Vec2 half = Vec2(area.Scale().x, area.Scale().z) * scale / 2.0f;
        // The minimum equals the picture's edge only if that edge lies at least as far out as the
        // view, on both axes at once. With a fence at -30 and a size of 10, the view reaches
        // -44.1, so a picture ending at -50 passes and one ending at -40 fails.
        EXPECT_THAT(glm::min(fencesMin - reach, middle - half), IsNear(middle - half, 0.001f)) << orthographicSize;
        EXPECT_THAT(glm::max(fencesMax + reach, middle + half), IsNear(middle + half, 0.001f)) << orthographicSize;
    };
    // The first shot is the picture that the minimap starts with, so it must suffice at the
    // default height; the widest one must suffice when zoomed out fully.
    expectCovered(photograph.Shots().front().scale, miniMap.DefaultHeight);
    float widest = 0;
    for (const MiniMapPhotograph::Shot& shot : photograph.Shots()) widest = std::max(widest, shot.scale);
    expectCovered(widest, miniMap.MaxZoom);
}

// Names each instance after its map, so that a failure reads as
// MapRules.StaysWithinTheTriangleBudget/Dock.
INSTANTIATE_TEST_SUITE_P(Team, MapRules, testing::ValuesIn(TeamMaps), [](const auto& row) { return row.param; });
