/*
 * Tests the small parts around the player controller one by one: camera shake, surface lookup,
 * death camera, state machine and mouse lock. Most tests spawn a bare object from JSON with just
 * the component in question, run some frames and look at the result. None of them needs the full
 * player.
 */
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "player/controller/DeathCamera.h"
#include "player/controller/FPHealth.h"
#include "player/controller/FiniteStateMachine.h"
#include "player/controller/ShakeCamera.h"
#include "player/controller/SurfaceHelper.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Trivex;

TEST(ShakeCamera, ShakesAroundItsPlaceAndNotWhileTimeStands) {
    const Vec3 place(0, 1, 0);
    Object& camera = Testing::Spawn(R"({"position": [0, 1, 0], "components": {"ShakeCamera": {}}})");
    // A shake that lasts no time must neither displace the camera for good nor spoil the shake
    // started after it.
    ShakeProperties instant = ShakeCamera::HitShakeProperties();
    instant.duration = 0;
    ShakeCamera::Shake(instant);
    ShakeCamera::Shake(ShakeCamera::ExplosionShakeProperties());
    Testing::RunSeconds(0.1);
    EXPECT_THAT(Math::Distance(camera.Position(), place), testing::AllOf(testing::Gt(0.001f), testing::Lt(0.44f)));
    Testing::RunSeconds(0.5);
    EXPECT_THAT(camera.Position(), IsNear(place, 0.001f));
    EXPECT_EQ(camera.Rotation(), Quat());

    ShakeCamera::Shake(ShakeCamera::HitShakeProperties());
    Testing::RunFrames(2);
    const Quat turned = camera.Rotation();
    EXPECT_NE(turned, Quat());
    // With time stopped the camera keeps the turn it has; it neither shakes on nor springs back.
    Time::SetScale(0);
    Testing::RunFrames(10);
    EXPECT_EQ(camera.Rotation(), turned);
}

TEST(ShakeCamera, OnlyInstanceMakesAStandIn) {
    // With no camera in the scene a shake is dropped and creates nothing.
    ShakeCamera::Shake(ShakeCamera::ExplosionShakeProperties());
    EXPECT_EQ(Scene::Find<ShakeCamera>(), nullptr);

    const Ref<ShakeCamera> standIn = ShakeCamera::Instance();
    Scene::LoadNow("test/Empty");
    EXPECT_EQ(standIn->Owner().Name(), "[Singleton] - ShakeCamera");
}

TEST(SurfaceHelper, ATerrainIsItsFirstHeaviestLayerEvenBeyondItsEdge) {
    const Terrain& terrain = Testing::Spawn(R"({"position": [10, 0, 0], "components": {"Terrain": {"data": {
        "size": [20, 1, 10], "layers": [{"texture": "world/Planks", "weights": [[0.5, 0.2]]},
                                        {"texture": "world/Paving", "weights": [[0.5, 0.8]]}]}}}})")
                                 .Require<Terrain>();
    // The terrain starts at its position and covers x from 10 to 30, with one weight for each
    // half. At 15 both layers weigh 0.5 and the first wins; at 25 Paving wins by 0.8 to 0.2.
    // Points outside take the nearest edge, so 99 counts as the right half and -99 as the left.
    for (const auto& [x, name] : {std::pair{15, "Planks"}, {25, "Paving"}, {99, "Paving"}, {-99, "Planks"}}) {
        EXPECT_EQ(SurfaceHelper::GetSurfaceAuto(&terrain, Vec3(x, 0, 5))->AssetName(), name) << x;
    }
}

TEST(DeathCamera, FollowsTheBodyUntilStopped) {
    Testing::BootApp();
    Object& body = Testing::Spawn(R"({"children": [
        {"name": "Eye", "position": [0, 2, 0]}, {"name": "Head", "position": [0, 0, 1]}, {"name": "Gun"}],
        "components": {"FPHealth": {"deathCamera":
            {"camera": "Eye", "lookAtTransform": "Head", "transformsToDisable": ["Gun"]}}}})");
    DeathCamera& camera = body.Require<FPHealth>().GetDeathCamera();

    camera.StartProcessing();
    Testing::RunSeconds(2);
    // The eye has travelled from its own place to the head's.
    EXPECT_THAT(body.FindChild("Eye")->Position(), IsNear(Vec3(0, 0, 1), 0.01f));
    EXPECT_FALSE(body.FindChild("Gun")->IsActive());

    camera.StopProcessing();
    Testing::RunFrames();
    // The comparison is exact: stopping restores the stored place rather than easing towards it.
    EXPECT_EQ(body.FindChild("Eye")->Position(), Vec3(0, 2, 0));
    EXPECT_TRUE(body.FindChild("Gun")->IsActive());
}

TEST(FiniteStateMachine, RunsTheActiveStateIfThereIsOne) {
    struct Counter : Tracked {
        void Count() { ++count; }
        int count = 0;
    } counter;
    FiniteStateMachine<Counter> machine;
    // Updating without a state does nothing. Setting one does not call it either, so the count
    // below is 1.
    machine.UpdateState();
    machine.SetState({&counter, &Counter::Count});
    machine.UpdateState();
    EXPECT_EQ(counter.count, 1);
    // States are equal when object and method match, even if the pair is newly made.
    EXPECT_TRUE(machine.StateEquals({&counter, &Counter::Count}));
}

TEST(MouseLock, HidesThePointerWhileItIsOn) {
    Object& lock = Testing::Spawn(R"({"components": {"MouseLock": {}}})");
    EXPECT_TRUE(Input::IsPointerHidden());
    lock.SetActive(false);
    EXPECT_FALSE(Input::IsPointerHidden());
    lock.SetActive(true);
    Destroy(lock);
    // Destroy takes effect with the next frame, unlike SetActive, which shows its result at once.
    Testing::RunFrames();
    EXPECT_FALSE(Input::IsPointerHidden());
}
