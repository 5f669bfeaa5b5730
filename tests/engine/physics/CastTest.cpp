/*
 * Places colliders and checks what rays, sphere casts, overlaps and line checks report about them.
 * Expected distances follow from the placement, and where two queries should agree, they are
 * compared with each other over many lines. Several tests move, rescale or relayer objects and
 * query again without running a frame, because changes must show at once. The rest cover colliders
 * with faulty measures, groups that pose their members on demand, and terrain weights.
 */
#include <random>

#include "engine/physics/Playground.h"
#include "engine/physics/Terrain.h"

using namespace Engine;
using namespace Playground;
using namespace Testing;

TEST(Casts, HitEveryShapeOnItsSurface) {
    const float slant = std::sqrt(0.5f);
    const struct {
        const char* collider;
        Vec3 rotation;
        // Height of the surface straight above the middle of the shape. The tilted box is 0.5 m
        // thick from its middle, which makes 0.5 / cos 45 = 0.707 m along the vertical.
        float height;
        Vec3 normal;
    } cases[] = {
        {R"("BoxCollider": {"center": [0, 1, 0], "size": [1, 2, 3]})", {0, 30, 0}, 2, Axis::Up},
        {R"("BoxCollider": {"size": [4, 1, 4]})", {0, 0, 45}, slant, {-slant, slant, 0}},
        {R"("SphereCollider": {"radius": 0.7})", {}, 0.7f, Axis::Up},
        {R"("CapsuleCollider": {"radius": 0.2, "height": 3})", {}, 1.5f, Axis::Up},
        {R"("CapsuleCollider": {"radius": 0.2, "height": 3, "axis": "Z"})", {}, 0.2f, Axis::Up},
        {R"("CylinderCollider": {"radius": 1, "height": 3})", {}, 1.5f, Axis::Up},
        {R"("RampCollider": {"size": 4})", {}, 0, {0, slant, -slant}},
        {R"("ConvexCollider": {"points": [[-1, 1, -1], [1, 1, -1], [0, 1, 2], [0, -1, 0], [0, 0.5, 0]]})",
         {},
         1,
         Axis::Up},
        {R"("Terrain": {"data": {"size": [4, 4, 4], "heights": [[0, 0, 0], [0.5, 0.5, 0.5], [1, 1, 1]]}})",
         {},
         2,
         {0, slant, -slant}},
    };
    for (const auto& [collider, rotation, height, normal] : cases) {
        SCOPED_TRACE(collider);
        Object& thing = Place(collider, {5, 0, 5}, rotation);
        // Terrain extends from its corner and not around its middle, so it moves back by half its
        // size of 4.
        if (thing.Find<Terrain>()) thing.SetPosition({3, 0, 3});

        for (const float radius : {0.0f, 0.3f}) {
            // The direction is not of unit length, yet distances must come out in metres.
            const std::optional<Physics::Hit> hit = Physics::SphereCast({{5, 10, 5}, {0, -3, 0}}, radius);
            ASSERT_TRUE(hit);
            // On a slope the sphere touches before its centre is over the contact point. With
            // radius 0.3 at 45 degrees it stops 0.3 / 0.707 = 0.424 m higher than a ray would.
            EXPECT_NEAR(hit->distance, 10 - height - radius / normal.y, 1e-3);
            EXPECT_THAT(hit->normal, IsNear(normal, 1e-2));
            // The centre of the sphere at the hit is straight below the start, and the contact
            // lies one radius from it against the normal.
            EXPECT_THAT(hit->point, IsNear(Vec3(5, 10 - hit->distance, 5) - normal * radius, 2e-3));
        }
        // Ends one centimetre short of the surface.
        EXPECT_FALSE(Physics::Raycast({{5, 10, 5}, Axis::Down}, 9.99f - height));
        EXPECT_FALSE(Physics::Raycast({{5, height - 0.05f, 5}, Axis::Down})) << "from inside";
        EXPECT_EQ(Physics::OverlapSphere({5, height + 0.1f, 5}, 0.15f).size(), 1u);
        // On a 45 degree slope 0.3 m above is still 0.21 m away from the surface, more than the
        // radius.
        EXPECT_EQ(Physics::OverlapSphere({5, height + 0.3f, 5}, 0.15f).size(), 0u);
        DestroyNow(&thing);
    }
}

TEST(Casts, OnlyAllHitsSphereCastsAndOverlapsSeeWhatTheyStartIn) {
    // Created out of order along the ray, so that hits sorted by distance cannot be mistaken for
    // hits in order of creation.
    Collider& far = Block({0, 0, 9}, Vec3(1)).Require<Collider>();
    Collider& around = Block({0, 0, 0}, Vec3(1)).Require<Collider>();
    Collider& near = Block({0, 0, 4}, Vec3(1)).Require<Collider>();
    const Ray ray{{0, 0, -0.4f}, Axis::Forward};

    EXPECT_EQ(Physics::Raycast(ray)->collider, &near);
    // The sphere starts outside the box but already touches it, and that is enough for a single
    // cast to pass over it.
    EXPECT_EQ(Physics::SphereCast({{0, 0, -0.6f}, Axis::Forward}, 0.2f)->collider, &near);
    EXPECT_EQ(Physics::RaycastAll(ray).size(), 2u);

    const std::vector<Physics::Hit> hits = Physics::SphereCastAll(ray, 0.2f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_TRUE(hits[0].collider == &around && hits[1].collider == &near && hits[2].collider == &far);
    // What a sphere cast starts in comes first, at no distance.
    EXPECT_EQ(hits[0].distance, 0);
    // Overlaps come in the order in which the colliders were created, not by distance.
    EXPECT_THAT(Physics::OverlapSphere(Vec3(0), 20), testing::ElementsAre(&far, &around, &near));
}

TEST(Casts, HeedLayersTriggersAndSwitches) {
    const Ray ray{Vec3(0), Axis::Forward};
    Object& thing = Place(R"("BoxCollider": {})", {0, 0, 3}, {}, "Ignore Raycast");
    Collider& collider = thing.Require<Collider>();
    // The default layers leave this one out, so it has to be asked for.
    EXPECT_FALSE(Physics::Raycast(ray));
    EXPECT_TRUE(Physics::Raycast(ray, 9, LayerMask::All()));

    thing.SetLayer(Layers::Find("Props"));
    EXPECT_TRUE(Physics::Raycast(ray));
    EXPECT_FALSE(Physics::Raycast(ray, 9, LayerMask::Named({"Default"})));

    collider.SetTrigger(true);
    EXPECT_FALSE(Physics::Raycast(ray));
    // All layers alone would not do: triggers have to be included separately.
    EXPECT_TRUE(Physics::Raycast(ray, 9, {LayerMask::All(), Physics::Triggers::Include}));

    collider.SetTrigger(false);
    collider.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray));
    // The bounds still answer while the collider is switched off.
    EXPECT_THAT(collider.WorldBounds().max, IsNear(Vec3(0.5f, 0.5f, 3.5f), 1e-5));
}

TEST(Casts, FindMovingThingsAndGroupsByTheLayersTheyAreOnNow) {
    const Ray ray{Vec3(0), Axis::Forward};
    const auto hits = [&](std::initializer_list<std::string_view> layers) {
        return Physics::Raycast(ray, 20, LayerMask::Named(layers)).has_value();
    };
    Floor();
    Object& crate = Place(R"("BoxCollider": {}, "RigidBody": {"useGravity": false})", {0, 0, 3}, {}, "Props");
    RunFrames(2);
    EXPECT_TRUE(hits({"Props"}));
    EXPECT_FALSE(hits({"Default", "AI"}));
    // No frame runs between the change and the query, so the new layer must count right away.
    crate.SetLayer(Layers::Find("Default"));
    EXPECT_TRUE(hits({"Default"}));
    DestroyNow(&crate);
    EXPECT_FALSE(hits({"Default", "Props"}));

    // A group takes on the layers of the members that join it.
    Object& group = Spawn(R"({"layer": "AI", "position": [0, 0, 6], "components": {"ColliderGroup": {"radius": 2}},
        "children": [{"components": {"SphereCollider": {"radius": 0.5}}}]})");
    RunFrames(1);
    EXPECT_TRUE(hits({"AI"}));
    EXPECT_FALSE(hits({"Props"}));
    Spawn(R"({"layer": "Props", "position": [0, 0, -1], "components": {"BoxCollider": {}}})", &group);
    // The new member sits at z = 6 - 1 = 5, and its front face at 4.5. The fallback hit only
    // avoids reading an empty result.
    EXPECT_EQ(Physics::Raycast(ray, 20, LayerMask::Named({"Props"})).value_or(Physics::Hit()).distance, 4.5f);
}

TEST(Casts, ThatOnlyAskWhetherALineIsBlockedAnswerAsTheLinecast) {
    Block({0, 0, 10}, Vec3(1));
    Place(R"("BoxCollider": {}, "RigidBody": {"isKinematic": true})", {3, 0, 5}, {}, "Props");
    Place(R"("BoxCollider": {"isTrigger": true})", {-3, 0, 5});
    // Besides a plain hit, these cover a line that ends before the block, one that starts inside
    // it, a body on a layer in and out of the mask, a trigger, and a mask that matches nothing.
    const struct {
        Vec3 from, to;
        LayerMask layers;
    } cases[] = {
        {Vec3(0), {0, 0, 20}, Physics::DefaultLayers()},       {Vec3(0), {0, 0, 9}, Physics::DefaultLayers()},
        {{0, 0, 10}, {0, 0, 20}, Physics::DefaultLayers()},    {{3, 0, 0}, {3, 0, 9}, Physics::DefaultLayers()},
        {{3, 0, 0}, {3, 0, 9}, LayerMask::Named({"Default"})}, {{-3, 0, 0}, {-3, 0, 9}, Physics::DefaultLayers()},
        {{0, 0, 20}, Vec3(0), LayerMask::Named({"AI"})},
    };
    for (const auto& [from, to, layers] : cases) {
        EXPECT_EQ(Physics::IsBlocked(from, to, layers), Physics::Linecast(from, to, layers).has_value())
            << "case " << &from - &cases[0].from;
    }
    // Agreement alone would also hold if both were wrong in the same way, so two answers are
    // fixed.
    EXPECT_TRUE(Physics::IsBlocked(Vec3(0), {0, 0, 20}));
    EXPECT_FALSE(Physics::IsBlocked(Vec3(0), Vec3(0)));
}

TEST(Casts, ThatOnlyAskWhetherALineIsBlockedAgreeWithTheLinecastAmongManyWalls) {
    // A fixed seed repeats the same walls and lines on every run, so a failing line number can be
    // found again.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> place(-30, 30), size(0.2f, 6), angle(0, 90), share(0, 1);
    for (int wall = 0; wall < 150; ++wall) {
        const Vec3 rotation = share(random) < 0.5f ? Vec3(0) : Vec3(0, angle(random), 0);
        Block({place(random), place(random) / 10, place(random)}, {size(random), size(random), size(random)}, rotation);
    }
    // Runs across the middle, where many lines pass. Taking it for a wall would show at once.
    Place(R"("BoxCollider": {"size": [40, 1, 1], "isTrigger": true})", {0, 1, 0});

    int blocked = 0;
    for (int line = 0; line < 3000; ++line) {
        const Vec3 from(place(random), place(random) / 10, place(random)),
            to(place(random), place(random) / 10, place(random));
        const bool isBlocked = Physics::IsBlocked(from, to);
        ASSERT_EQ(isBlocked, Physics::Linecast(from, to).has_value()) << "line " << line;
        blocked += isBlocked;
    }
    // Between 10% and 90% of the lines must be blocked, or the agreement would prove little.
    EXPECT_GT(blocked, 300);
    EXPECT_LT(blocked, 2700);
}

TEST(Casts, SeeAMoveOrScaleOfAnAncestorAtOnce) {
    Object& root = Spawn(R"({"children": [{"position": [0, 0, 3], "components": {"BoxCollider": {}}}]})");
    // A miss gives the distance of an empty hit, which is 0.
    const auto distance = [] { return Physics::Raycast({Vec3(0), Axis::Forward}).value_or(Physics::Hit()).distance; };
    EXPECT_FLOAT_EQ(distance(), 2.5f);
    root.SetPosition({0, 0, 20});
    EXPECT_FLOAT_EQ(distance(), 22.5f);
    root.SetLocalScale(Vec3(2));
    // The child is now at 20 + 2 * 3 = 26 and reaches 1 m to each side, so its face is at 25.
    EXPECT_FLOAT_EQ(distance(), 25);
    root.SetLocalScale(Vec3(0));
    // Scaled to nothing, the box cannot be hit any more.
    EXPECT_EQ(distance(), 0);
}

TEST(Casts, WithNoLengthOrNoSenseHitNothing) {
    // Lies below the casts, so that sound values in their place would hit it.
    Floor();
    const float nan = std::nanf("");
    EXPECT_FALSE(Physics::Linecast(Vec3(0), Vec3(0)));
    EXPECT_FALSE(Physics::Raycast({Axis::Up, Vec3(0)}));
    EXPECT_FALSE(Physics::SphereCast({Axis::Up, Axis::Down}, 1, 0));
    EXPECT_FALSE(Physics::Raycast({Axis::Up, Axis::Down}, nan));
    EXPECT_FALSE(Physics::Raycast({{nan, 1, 0}, Axis::Down}));
    EXPECT_TRUE(Physics::OverlapSphere({nan, 0, 0}, 5).empty());
}

TEST(Colliders, WithFaultyMeasuresAreReportedByName) {
    // Each has a size of zero or less or lacks its data. The four points of the last one lie in a
    // plane, since (1, 1, 0) + (0, 1, 1) = (1, 2, 1), and so enclose no volume.
    for (const char* collider : {R"("BoxCollider": {"size": [1, 0, 1]})", R"("SphereCollider": {"radius": -1})",
                                 R"("ConvexCollider": {})", R"("CapsuleCollider": {"radius": 0})", R"("Terrain": {})",
                                 R"("ConvexCollider": {"points": [[0, 0, 0], [1, 1, 0], [0, 1, 1], [1, 2, 1]]})"}) {
        LogCapture log;
        // The body must cope with having no shape. A faulty collider leaves nothing to hit, and
        // one error is all that is logged, even as frames go on.
        Place(fmt::format(R"({}, "RigidBody": {{}})", collider), Vec3(0));
        RunFrames(3);
        EXPECT_TRUE(Physics::OverlapSphere(Vec3(0), 5).empty());
        EXPECT_THAT(log.errors, testing::ElementsAre(testing::StartsWith("Thing:"))) << collider;
    }
}

TEST(ColliderGroup, PosesBonesOnlyForACastThatComesNear) {
    // Counts how often the pose is asked for, which shows whether a query had to work out where
    // the bone is.
    struct CountingPoser : Poser {
        int asked = 0;
        Pose PoseOf(int) override { return ++asked, Pose{{0, 1.2f, 0}}; }
    } poser;
    Object& root = Spawn(R"({"layer": "AI", "components": {"ColliderGroup": {}}, "children": [{"name": "Head",
        "components": {"SphereCollider": {"radius": 0.1}, "RigidBody": {"isKinematic": true}}}]})");
    Block({5, 1, 5}, Vec3(2));
    RunFrames(2);

    root.SetPosition({5, 0, 0});
    // From here on the head gets its pose only when something needs it. Running frames is no such
    // need.
    root.Child(0).DeferPose(poser, 0);
    RunFrames(5);
    // Passes 5 m beside the group. The next ray goes through it but asks for another layer, and
    // the third stops at the block before it gets there.
    EXPECT_FALSE(Physics::Raycast({{0, 1.2f, -9}, Axis::Forward}));
    EXPECT_FALSE(Physics::Raycast({{5, 1.2f, -9}, Axis::Forward}, 9, LayerMask::Named({"Default"})));
    EXPECT_TRUE(Physics::Raycast({{5, 1.2f, 9}, Axis::Back})) << "the block hides it";
    EXPECT_EQ(poser.asked, 0);

    // Nothing hides the group from this side, so the pose is taken now and puts the head at a
    // height of 1.2 m, right on the ray.
    EXPECT_EQ(Physics::Raycast({{5, 1.2f, -9}, Axis::Forward})->Target().Name(), "Head");
}

TEST(Terrain, GivesTheWeightsOfTheCellAtAPoint) {
    Place(R"("Terrain": {"data": {"size": [10, 1, 20],
        "layers": [{"weights": [[1, 0.2], [0, 0.5]]}, {"weights": [[0, 0.8], [1, 0.5]]}]}})",
          {100, 0, 0});
    // At x = 7 of 10 and z = 3 of 20 the point is in the second column of the first row, which
    // holds 0.2 in one layer and 0.8 in the other.
    EXPECT_THAT(Terrain::Active()->WeightsAt({107, 0, 3}), testing::ElementsAre(0.2f, 0.8f));
    // Points outside take the nearest cell, here the first column of the last row.
    EXPECT_THAT(Terrain::Active()->WeightsAt({-5, 0, 900}), testing::ElementsAre(0, 1));
}
