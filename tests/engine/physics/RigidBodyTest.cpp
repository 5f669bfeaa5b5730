/*
 * Drives rigid bodies, ragdoll groups, contact and trigger hooks and joints through a running
 * scene and compares where they end up with physics worked out by hand. Body and Crate spawn
 * objects through Playground's Place, ComesToRest runs the simulation until a body sleeps, and
 * Witness components count the hooks. Cases within a test often share one scene, so leftovers are
 * destroyed or the next objects placed out of their reach where they could interfere.
 */
#include "engine/physics/Joints.h"
#include "engine/physics/Playground.h"
#include "engine/scene/Pool.h"

using namespace Engine;
using namespace Playground;
using namespace Testing;

namespace {

RigidBody& Body(std::string_view collider, Vec3 position, std::string_view fields = "", Vec3 rotation = {},
                std::string_view layer = "Default") {
    return Place(fmt::format(R"({}, "RigidBody": {{{}}})", collider, fields), position, rotation, layer)
        .Require<RigidBody>();
}

RigidBody& Crate(Vec3 position, std::string_view fields = "") {
    return Body(R"("BoxCollider": {})", position, fields);
}

bool ComesToRest(const RigidBody& body, double limit = 5) {
    return RunUntil([&] { return body.IsSleeping(); }, limit);
}

}  // namespace

TEST(RigidBody, OfAnyShapeFallsOntoTheGroundAndSleeps) {
    Floor();
    // The terrain covers x and z from 10 to 20 with its surface at height 1, so the second ground
    // point (13, 1, 16) lies on it, clear of the floor below.
    Place(R"("Terrain": {"data": {"size": [10, 1, 10], "heights": [[1, 1], [1, 1]]}})", {10, 0, 10});
    const struct {
        const char* collider;
        // Height of the object's origin above the ground once at rest: half the shape's height for
        // a centred one, as 0.01 for a box of size 0.02, but 0 for the box raised by 0.5, whose
        // origin is at its underside.
        float height;
    } cases[] = {{R"("BoxCollider": {"center": [0, 0.5, 0]})", 0},
                 {R"("BoxCollider": {"size": 0.02})", 0.01f},
                 {R"("SphereCollider": {"radius": 0.1})", 0.1f},
                 {R"("CylinderCollider": {"height": 1})", 0.5f},
                 {R"("BoxCollider#a": {"center": [-1, 0, 0]}, "BoxCollider#b": {"center": [1, 0, 0]})", 0.5f}};
    for (const auto& [collider, height] : cases) {
        for (const Vec3& ground : {Vec3(0), Vec3(13, 1, 16)}) {
            RigidBody& body = Body(collider, ground + Axis::Up * 3.0f, R"("angularDrag": 2)", {0, 20, 5});
            EXPECT_TRUE(ComesToRest(body)) << collider;
            EXPECT_NEAR(body.Owner().Position().y, ground.y + height, 0.015f) << collider;
            DestroyNow(&body.Owner());
        }
    }
}

TEST(RigidBody, TakesForcesByTheirMode) {
    const struct {
        ForceMode mode;
        // Speed after a push of 10 on a mass of 4 that lasts one step of 0.02 s: a force gives 10
        // / 4 * 0.02 = 0.05, an acceleration 10 * 0.02 = 0.2, an impulse 10 / 4 = 2.5 and a
        // velocity change the full 10.
        float speed;
    } cases[] = {{ForceMode::Force, 0.05f},
                 {ForceMode::Acceleration, 0.2f},
                 {ForceMode::Impulse, 2.5f},
                 {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : cases) {
        // The crates are not destroyed, so each floats at a height of its own: 5, 20, 250 and 1000
        // m.
        RigidBody& body = Crate({0, speed * 100, 0}, R"("mass": 4, "useGravity": false)");
        body.AddForceAt({0, 0, 10}, body.Owner().Position() + Axis::Up * 0.1f, mode);
        RunFrames(2, 50);
        EXPECT_THAT(body.Velocity(), IsNear(Vec3(0, 0, speed), 1e-4));
        // Pushing 0.1 above the centre gives a turn of 0.1 * 10 = 1 about X. A unit cube of mass 4
        // has inertia 4 / 6, so the impulse spins it at 1.5 rad/s, which is 0.6 * 2.5.
        EXPECT_THAT(body.AngularVelocity(), IsNear(Vec3(0.6f * speed, 0, 0), 0.01f * speed));
    }
    EXPECT_THROW(Crate(Vec3(0)).AddForce({std::nanf(""), 0, 0}), std::domain_error);
}

TEST(RigidBody, IsThrownAwayFromAnExplosionTheHarderTheNearer) {
    const auto thrown = [](float distance, float lift) {
        RigidBody& body = Crate({distance, 0, 0});
        body.AddExplosionForce(10, Vec3(0), 5, lift, ForceMode::Impulse);
        return body.Velocity();
    };
    // Strength fades with the distance to the crate's nearest face, 1 m here: 10 * (1 - 1 / 5) =
    // 8.
    EXPECT_THAT(thrown(1.5f, 0), IsNear(Vec3(8, 0, 0), 1e-4));
    // The nearest face is 2.5 m off, which halves the 10 to 5. The lift aims the push as if from 4
    // m lower, along (-3, 4, 0) / 5, giving (-3, 4, 0).
    EXPECT_THAT(thrown(-3, 4), IsNear(Vec3(-3, 4, 0), 1e-4));
    // With no direction to take, the push goes straight up at full strength. In the case after it,
    // at 6 m, the nearest face is 5.5 m away, beyond the radius.
    EXPECT_THAT(thrown(0, 0), IsNear(Vec3(0, 10, 0), 1e-4));
    EXPECT_EQ(thrown(6, 0), Vec3(0));
}

TEST(RigidBody, HeedsItsSwitchesAndMaterial) {
    Floor();
    RigidBody& held = Crate({0, 3, 0}, R"("isKinematic": true)");
    RigidBody& frozen =
        Crate({3, 3, 0}, R"("freezePosition": [true, true, false], "freezeRotation": [true, true, true])");
    RigidBody& ball = Body(R"("SphereCollider": {"material": {"bounciness": 0.7}})", {6, 3, 0});
    RigidBody& ice = Body(R"("BoxCollider": {"material": {"friction": 0}})", {9, 0.5f, 0});
    RigidBody& wood = Crate({12, 0.5f, 0});
    for (RigidBody* body : {&held, &frozen, &ice, &wood}) body->AddForce({0, 0, 2}, ForceMode::Impulse);
    frozen.AddTorque(Vec3(5), ForceMode::Impulse);
    RunSeconds(1);

    EXPECT_EQ(held.Owner().Position(), Vec3(0, 3, 0));
    EXPECT_THAT(frozen.Owner().Position(), IsNear(Vec3(3, 3, 2), 1e-3));
    EXPECT_THAT(frozen.Owner().Up(), IsNear(Axis::Up, 1e-4));
    EXPECT_GT(ball.Owner().Position().y, 1.2f);
    EXPECT_NEAR(ice.Owner().Position().z, 2, 0.01f);
    EXPECT_NEAR(wood.Owner().Position().z, 0.32f, 0.05f);

    held.SetKinematic(false);
    RunSeconds(2);
    EXPECT_NEAR(held.Owner().Position().y, 0.5f, 0.01f);
}

TEST(RigidBody, WakesWhenItIsStruckMovedOrLeftWithoutSupport) {
    Floor();
    RigidBody& bottom = Crate({0, 0.5f, 0});
    RigidBody& middle = Crate({0, 1.5f, 0});
    RigidBody& top = Crate({0, 2.5f, 0});
    const auto settle = [&] {
        // Runs for a fixed time rather than until asleep, since a body not yet woken by the change
        // would pass at once.
        RunSeconds(3);
        EXPECT_TRUE(middle.IsSleeping() && top.IsSleeping());
    };
    settle();
    EXPECT_THAT(top.Owner().Position(), IsNear(Vec3(0, 2.5f, 0), 0.03f));

    Destroy(bottom.Owner());
    settle();
    EXPECT_NEAR(top.Owner().Position().y, 1.5f, 0.03f);

    middle.Owner().SetPosition({5, 2, 0});
    settle();
    EXPECT_THAT(middle.Owner().Position(), IsNear(Vec3(5, 0.5f, 0), 0.03f));
    EXPECT_NEAR(top.Owner().Position().y, 0.5f, 0.03f);

    Crate({5, 0.5f, -2}).SetVelocity({0, 0, 9});
    settle();
    EXPECT_GT(middle.Owner().Position().z, 0.5f);
}

TEST(RigidBody, SleepsOnWhenWhatItPassesThroughMovesOrLeaves) {
    Floor();
    // Debris collides with the floor alone, so the block that it lies in holds nothing up.
    const RigidBody& crate = Body(R"("BoxCollider": {})", {0, 0.5f, 0}, "", {}, "Debris");
    Object& block = Place(R"("BoxCollider": {"size": 2})", {0, 1, 0}, {}, "Pickup");
    ASSERT_TRUE(ComesToRest(crate));

    block.SetPosition({0.3f, 1, 0});
    RunSeconds(Time::FixedDelta * 2);
    EXPECT_TRUE(crate.IsSleeping());
    Destroy(block);
    RunSeconds(Time::FixedDelta * 2);
    EXPECT_TRUE(crate.IsSleeping());
}

namespace {

/// A group whose one part a rigid body moves, as in a ragdoll: with `body` "isKinematic", a live one's bone.
RigidBody& GroupPart(Vec3 position, std::string_view body = "") {
    // The part sits 0.5 above its group, so a group at height 0 has its unit box resting on the
    // floor. The part's body is returned; its group is the parent.
    return Spawn(fmt::format(R"({{"position": [{}, {}, {}], "components": {{"ColliderGroup": {{}}}},
        "children": [{{"position": [0, 0.5, 0], "components": {{"BoxCollider": {{}}, "RigidBody": {{{}}}}}}}]}})",
                             position.x, position.y, position.z, body))
        .Children()[0]
        ->Require<RigidBody>();
}

}  // namespace

TEST(ColliderGroup, ItsRagdollPassesThroughAnothersWhichSleepsOnWhenItGoes) {
    Floor();
    const RigidBody& resting = GroupPart(Vec3(0));
    const RigidBody& falling = GroupPart({0.3f, 2, 0});
    // A live one's bone, which the falling part would land on.
    const RigidBody& bone = GroupPart({0.3f, 0.6f, 0}, R"("isKinematic": true)");
    Object& upper = *falling.Owner().Parent();
    ASSERT_TRUE(ComesToRest(falling) && ComesToRest(resting));
    // It fell from 2.5 past the bone at 1.1 and lies on the floor, overlapping the resting part by
    // 0.7 m in X, with neither pushing the other away.
    EXPECT_THAT(falling.Owner().Position(), IsNear(Vec3(0.3f, 0.5f, 0), 0.03f));
    EXPECT_THAT(resting.Owner().Position(), IsNear(Vec3(0, 0.5f, 0), 0.03f));
    EXPECT_THAT(bone.Owner().Position(), IsNear(Vec3(0.3f, 1.1f, 0), 1e-4f));

    Destroy(upper);
    RunSeconds(Time::FixedDelta * 2);
    EXPECT_TRUE(resting.IsSleeping());
}

TEST(ColliderGroup, BeyondTwoAwakeRagdollsTheLongestAwakeThatHasComeDownSleepsWhereItLies) {
    Floor();
    // Held back by their drag, they sink at 0.8 m/s for seconds: too fast to count as calm, too slow to be falling.
    const auto sinking = [](float x) -> RigidBody& { return GroupPart({x, 6, 0}, R"("drag": 10)"); };
    const RigidBody& falling = GroupPart({-4, 40, 0});
    RigidBody& first = sinking(0);
    const RigidBody& second = sinking(2);

    RunSeconds(0.9);
    EXPECT_FALSE(falling.IsSleeping() || first.IsSleeping() || second.IsSleeping());
    RunSeconds(0.3);
    EXPECT_TRUE(first.IsSleeping());
    // The falling one has been awake as long as the first, but it is still dropping fast and is
    // passed over.
    EXPECT_FALSE(falling.IsSleeping() || second.IsSleeping());
    const Vec3 left = first.Owner().Position();
    EXPECT_GT(left.y, 5);
    RunSeconds(0.5);
    EXPECT_EQ(first.Owner().Position(), left);

    // A hit wakes it, and the budget takes the next in line instead.
    first.AddForce({0, 0, 2}, ForceMode::VelocityChange);
    RunSeconds(0.3);
    EXPECT_TRUE(!first.IsSleeping() && second.IsSleeping() && !falling.IsSleeping());
    EXPECT_GT(first.Owner().Position().z, 0.1f);
    ASSERT_TRUE(ComesToRest(falling));
    EXPECT_NEAR(falling.Owner().Position().y, 0.5f, 0.03f);
}

TEST(RigidBody, HitsAThinWallOrABoneAtAnySpeed) {
    // The wall's near face is at 20 - 0.01 = 19.99, and so is the bone's near side at 20.09 - 0.1,
    // which lets both lanes share one expected point. At 600 m/s a step of 0.02 s covers 12 m, so
    // checking only the positions after steps could miss either.
    Block({0, 0, 20}, {4, 4, 0.02f});
    Spawn(R"({"position": [9, -1, 20.09], "components": {"ColliderGroup": {}}, "children": [{"position": [0, 1, 0],
        "components": {"SphereCollider": {"radius": 0.1}, "RigidBody": {"isKinematic": true}}}]})");
    const Object& bullet = MakeTemplate(R"({"layer": "Projectile",
        "components": {"SphereCollider": {"radius": 0.03}, "RigidBody": {"useGravity": false}}})");

    for (const float lane : {0.0f, 9.0f}) {
        for (const float speed : {12.0f, 77.0f, 600.0f}) {
            SCOPED_TRACE(fmt::format("lane {} at {} m/s", lane, speed));
            Object& shot = Pool::Spawn(bullet, {lane, 0, 0}, {});
            Witness& witness = shot.FindOrAdd<Witness>();
            // A pooled bullet may come back with the witness of its last flight, so the count is
            // reset and the callback set anew for this shot.
            witness.entered = 0;
            // Despawns the bullet from inside its own contact hook. The witness is read after
            // that, so the despawned object has to stay alive in the pool.
            witness.onEnter = [&] { Pool::Despawn(&shot); };
            shot.Require<RigidBody>().AddForce({0, 0, speed}, ForceMode::VelocityChange);
            RunSeconds(2);

            EXPECT_EQ(witness.entered, 1);
            EXPECT_THAT(witness.point, IsNear(Vec3(lane, 0, 19.99f), 0.01f));
            EXPECT_THAT(witness.normal, IsNear(Axis::Back, 0.01f));
            EXPECT_EQ(shot.Require<RigidBody>().Velocity(), Vec3(0));
        }
    }
}

TEST(Contacts, BeginLastWhileAwakeAndEnd) {
    Object& floor = Floor();
    Object& crate = Spawn(R"({"position": [0, 1, 0], "components": {"RigidBody": {}},
        "children": [{"components": {"BoxCollider": {}}}]})");
    RigidBody& body = crate.Require<RigidBody>();
    const Witness &ofBody = crate.Add<Witness>(), &ofFloor = floor.Add<Witness>();
    ASSERT_TRUE(ComesToRest(body));
    EXPECT_EQ(ofFloor.other->Body(), &body);
    EXPECT_THAT(ofBody.normal, IsNear(Axis::Up, 1e-3));

    const int stayed = ofBody.stayed;
    RunSeconds(1);
    // A sleeping body's contact lasts but is no longer reported, so the count stands still.
    EXPECT_TRUE(stayed > 5 && ofBody.stayed == stayed);

    body.SetVelocity({0, 5, 0});
    RunSeconds(0.2);
    for (const Witness* witness : {&ofBody, &ofFloor}) EXPECT_TRUE(witness->entered == 1 && witness->left == 1);
}

TEST(Contacts, SurviveTheDestructionOfEitherSideInTheirHooks) {
    for (const char* trigger : {"false", "true"}) {
        for (const bool ownDies : {false, true}) {
            // Covers trigger and solid ground, with either side dying. The crate starts 0.2 m
            // above the ground, so the touch comes after the hooks are set.
            const Ref<Object> ground = &Place(fmt::format(R"("BoxCollider": {{"isTrigger": {}}})", trigger), Vec3(0));
            const Ref<Object> crate = &Crate({0, 1.2f, 0}).Owner();
            crate->Add<Witness>().onEnter = [&] { DestroyNow(ownDies ? crate.Get() : ground.Get()); };
            // A second witness comes after the one whose hook destroys an object, so hooks may
            // still be left to call when their owner is gone.
            crate->Add<Witness>();
            RunSeconds(1);
            EXPECT_FALSE(ownDies ? crate : ground);
            DestroyNow(ownDies ? ground.Get() : crate.Get());
        }
    }
}

TEST(Triggers, NoticeBodiesOnLayersThatMeetButNotScenery) {
    const Witness& witness =
        Place(R"("BoxCollider": {"isTrigger": true, "size": 2})", Vec3(0), {}, "Pickup").Add<Witness>();
    // A block without a body overlaps the trigger from the start, and the Debris body falls
    // through its other half; only the crate may be counted. With no floor, it drops out below and
    // leaves.
    Block(Vec3(0), Vec3(0.1f));
    Place(R"("BoxCollider": {}, "RigidBody": {})", {-0.8f, 2, 0}, {}, "Debris");
    RigidBody& crate = Crate({0.8f, 2, 0});
    RunSeconds(1.5);
    EXPECT_TRUE(witness.entered == 1 && witness.left == 1);
    EXPECT_EQ(witness.other->Body(), &crate);
}

TEST(Triggers, ReachInOrderEveryComponentThatActsOnThemHoweverTheComponentsChange) {
    struct Listener : Component {
        std::vector<int>* heard = nullptr;
        int name = 0;
        void OnTriggerStay(Collider&) override { heard->push_back(name); }
    };
    Floor();
    Object& zone = Place(R"("BoxCollider": {"isTrigger": true, "size": 4})", Vec3(0), {}, "Pickup");
    Crate({0, 0.6f, 0});
    // The zone's own components leave the hook empty, and so does this one: the zone stops hearing it until a
    // listener comes.
    struct Quiet : Component {};
    Component& quiet = zone.Add<Quiet>();
    RunSeconds(0.5);
    EXPECT_FALSE(zone.Hears(TouchHook::TriggerStay));

    std::vector<int> heard;
    const auto listen = [&](int name) -> Listener& {
        // The callback fills in the listener as it is added, since its hook uses `heard` without a
        // null check.
        return zone.Add<Listener>([&](Listener& listener) {
            listener.heard = &heard;
            listener.name = name;
        });
    };
    Listener& first = listen(1);
    listen(2);
    DestroyNow(&quiet);
    RunSeconds(0.1);
    ASSERT_GE(heard.size(), 4u);
    for (std::size_t index = 0; index < heard.size(); ++index) EXPECT_EQ(heard[index], index % 2 + 1);

    DestroyNow(&first);
    heard.clear();
    RunSeconds(0.1);
    EXPECT_THAT(heard, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(heard, testing::Each(2));
}

TEST(SpringJoint, DragsASleepingBodyAlongUntilItLetsGo) {
    Floor();
    RigidBody& crate = Crate({0, 0.5f, 0}, R"("drag": 10, "angularDrag": 5)");
    ASSERT_TRUE(ComesToRest(crate));

    Object& hand = Object::Create("Hand");
    hand.Add<RigidBody>().SetKinematic(true);
    SpringJoint& joint = hand.Add<SpringJoint>();
    hand.SetPosition({0, 1, 0});
    joint.spring = 50;
    joint.damper = 5;
    joint.maxDistance = 0.2f;
    joint.SetConnectedBody(&crate);
    for (const Vec3& to : {Vec3(0, 3, 0), Vec3(4, 3, 0)}) {
        hand.SetPosition(to);
        RunSeconds(6);
        // At rest the spring carries the crate's weight: a mass of 1 stretches it by 9.81 / 50 =
        // 0.196 past the 0.2 of slack, so the anchor hangs about 0.4 below the hand.
        EXPECT_THAT(joint.WorldConnectedAnchor(), IsNear(to - Axis::Up * (0.2f + 9.81f / 50), 0.06f));
    }

    joint.SetConnectedBody(nullptr);
    RunSeconds(6);
    EXPECT_LT(crate.Owner().Position().y, 0.6f);
}

TEST(ConeTwistJoint, StopsALimbAtItsLimits) {
    const struct {
        Vec3 center, axis;
        // Gravity pulls on a sphere 0.5 m off the joint and turns the limb about `axis`: a centre
        // ahead twists it up to 50, one behind to -10, and one to the side swings it by 30.
        float degrees;
    } cases[] = {{Axis::Forward, Axis::Right, 50}, {Axis::Back, Axis::Right, -10}, {Axis::Right, Axis::Forward, -30}};
    for (const auto& [center, axis, degrees] : cases) {
        RigidBody& limb = Body(fmt::format(R"("SphereCollider": {{"radius": 0.2, "center": [{}, 0, {}]}},
            "ConeTwistJoint": {{"lowTwist": -10, "highTwist": 50, "swing2": 30}})",
                                           center.x / 2, center.z / 2),
                               Vec3(0));
        ASSERT_TRUE(ComesToRest(limb));
        EXPECT_LT(Math::Angle(limb.Owner().Rotation(), Math::AngleAxis(degrees, axis)), 2);
        EXPECT_THAT(limb.Owner().Position(), IsNear(Vec3(0), 0.01f));
        DestroyNow(&limb.Owner());
    }
}

TEST(ConeTwistJoint, StopsALimbSpunHardFromRestAtItsLimits) {
    for (const auto& [spin, degrees] : {std::pair(20.0f, 50.0f), std::pair(-20.0f, 10.0f)}) {
        RigidBody& limb = Body(R"("SphereCollider": {"radius": 0.2},
            "ConeTwistJoint": {"lowTwist": -10, "highTwist": 50, "swing2": 30})",
                               Vec3(0), R"("useGravity": false)");
        RunSeconds(0.5);
        limb.SetAngularVelocity(Axis::Right * spin);
        float farthest = 0;
        for (int frame = 0; frame < 30; ++frame) {
            // Sampled after every step, because the limb can bounce back from its limit. At 20
            // rad/s a step turns it by about 23 degrees, yet it may pass the limit by less than 3.
            RunSeconds(Time::FixedDelta);
            // The angle has no sign, which is why the low limit of -10 is expected as 10.
            farthest = std::max(farthest, Math::Angle(limb.Owner().Rotation(), Quat()));
        }
        EXPECT_GT(farthest, degrees - 2) << spin;
        EXPECT_LT(farthest, degrees + 3) << spin;
        DestroyNow(&limb.Owner());
    }
}

TEST(SixAxisJoint, PinsABodyWhereItIsAndFreesItAgain) {
    RigidBody& crate = Crate(Vec3(0), R"("angularDrag": 3)");
    SixAxisJoint& joint = crate.Owner().Add<SixAxisJoint>();
    // Falls about 0.44 m first, which shows that locking holds the body where it is now and not
    // where the joint was added.
    RunSeconds(0.3);

    joint.SetAnchor({0.5f, 0, 0});
    joint.SetLinear(SixAxisJoint::AllLocked);
    const Vec3 pin = joint.WorldAnchor();
    ASSERT_TRUE(ComesToRest(crate, 10));
    EXPECT_LT(pin.y, -0.3f);
    EXPECT_THAT(crate.Owner().Position(), IsNear(pin - Axis::Up * 0.5f, 0.03f));

    joint.linearLimit = 2;
    joint.SetLinear({Freedom::Locked, Freedom::Limited, Freedom::Locked});
    RunSeconds(2);
    EXPECT_THAT(joint.WorldAnchor(), IsNear(pin - Axis::Up * 2.0f, 0.02f));
}

TEST(ConeTwistJoint, LetsGoWhenEitherBodyIsDestroyed) {
    for (const bool ownDies : {false, true}) {
        const float lane = ownDies ? 5 : 0;
        RigidBody &own = Crate({9, 0, lane}), &other = Crate({11, 0, lane});
        own.Owner().Add<ConeTwistJoint>().SetConnectedBody(&other);
        const Object& survivor = (ownDies ? other : own).Owner();
        const Vec3 start = survivor.Position();
        DestroyNow(ownDies ? &own : &other);
        RunSeconds(1);
        // A free fall from rest covers g / 2 in the first second, about 4.9 m, and the tolerance
        // allows for the steps.
        EXPECT_THAT(survivor.Position(), IsNear(start + Physics::Gravity / 2.0f, 0.15f));
    }
}
