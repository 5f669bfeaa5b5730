/*
 * Plays the camera that watches the killer after the local player's death. The first tests place
 * killers, walls and camera by hand, high above the map, and call SetTarget or
 * PositionedAndLookAt. A later one goes the whole way, from fatal damage through the match's
 * KillCameraCache to the respawn. The last checks the angle and distance helpers by themselves.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "match/bots/AIAgent.h"
#include "match/hud/KillCam.h"
#include "match/hud/UtilityHelper.h"
#include "match/modes/AIManager.h"
#include "match/modes/DamageData.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "match/room/QMNetwork.h"
#include "player/controller/FPHealth.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Testing;

namespace {

/// A round whose player died at the origin of the sky, high above the map, looking along +z.
class KillCamera : public testing::Test {
protected:
    static constexpr Vec3 Sky{0, 100, 0};

    void SetUp() override {
        BootApp();
        QMNetwork::SetNickName("AmberFox");
        QMNetwork::CreateRoom("Room", {2, "", {{PropertiesKeys::RoomTimeKey, 300}}});
        Scene::LoadNow("test/WalledRound");
        RunFrames();
    }

    /// A killer of this name standing there, known to the match.
    static Object& Killer(const std::string& name, Vec3 at) {
        Object& killer = Object::Create(name);
        killer.SetPosition(Sky + at);
        // SetTarget is given a name and no object, so the killer is also listed among the match's
        // actors for the camera to find.
        GameManagerMultiPlayer::Instance()->OtherActorsInScene.push_back(
            std::make_shared<MultiPlayer>(MultiPlayer{.Name = name, .Actor = &killer, .IsRealPlayer = false}));
        return killer;
    }

    static KillCam& Camera(Vec3 at = {}) {
        return Instantiate(Content::Template("hud/KillCam"), Sky + at, Quat()).Require<KillCam>();
    }

    static void Wall(Vec3 at) {
        Spawn(R"({"components": {"BoxCollider": {"size": [10, 10, 0.2]}}})").SetPosition(Sky + at);
    }

    static Vec3 Offset(const KillCam& camera) { return camera.Owner().Position() - Sky; }
};

TEST_F(KillCamera, BacksOffToSixMetresFromTheKillerForASecondThenOrbits) {
    // The camera ends 6 m short of the killer on the line from the death: 20 - 6 = 14. For a
    // killer only 3 m off that is 3 - 6 = -3, so it has to move backwards.
    const struct { float killerZ, cameraZ; } cases[] = {{20, 14}, {3, -3}};
    for (const auto& [killerZ, cameraZ] : cases) {
        // Killers of earlier rows stay in the match, so each needs a name of its own.
        const Object& killer = Killer(fmt::format("Killer{}", killerZ), {0, 0, killerZ});
        KillCam& camera = Camera();
        camera.SetTarget(nullptr, DamageCause::Bot, killer.Name());
        RunSeconds(0.5);
        EXPECT_NEAR(Offset(camera).z, cameraZ, 0.01f) << killerZ;
        EXPECT_NEAR(Math::Distance(camera.Owner().Position(), killer.Position()), 6, 0.01f) << killerZ;
        EXPECT_LT(Math::Angle(camera.Owner().Forward(), killer.Position() - camera.Owner().Position()), 0.1f);
        EXPECT_FALSE(camera.IsOrbiting());
        // 0.5 + 0.6 = 1.1 s have then passed, just over the second after which orbiting starts.
        RunSeconds(0.6);
        EXPECT_TRUE(camera.IsOrbiting()) << killerZ;
        Destroy(camera.Owner());
    }
}

TEST_F(KillCamera, OrbitsWithinItsPitchAndDistanceAndInFrontOfWalls) {
    GameManagerMultiPlayer::Instance()->DestroyPlayer(false);  // Its own look would take the input.
    const Object& killer = Killer("Ace", {0, 0, 20});
    // The wall is 0.2 thick, so its face towards the killer is at 17 + 0.1 = 17.1. Without it the
    // camera would stand at 20 - 6 = 14.
    Wall({0, 0, 17});
    KillCam& camera = Camera();
    camera.SetTarget(nullptr, DamageCause::Bot, "Ace");
    RunSeconds(1.1);
    EXPECT_NEAR(Offset(camera).z, 17.1f, 0.05f) << "the wall stands between the killer and the camera";
    EXPECT_LT(Math::Angle(camera.Owner().Forward(), killer.Position() - camera.Owner().Position()), 0.1f);

    const struct {
        float lookY, scroll, pitch, distance;
    } inputs[] = {{-1000, 1, 80, 5}, {1000, 0, -20, 5}, {0, 10, -20, 0.5f}};
    // The rows share one camera and build on each other: a scroll of 1 brings it from 6 to 5, the
    // next row keeps 5 while the pitch runs to its lower limit, and a scroll of 10 stops at 0.5.
    for (const auto& [lookY, scroll, pitch, distance] : inputs) {
        Input::SetAxis("Mouse Y", lookY);
        Input::SetAxis("Mouse ScrollWheel", scroll);
        RunFrames();
        Input::SetAxis("Mouse ScrollWheel", 0);
        EXPECT_EQ(camera.Owner().Find<KillCam>()->Pitch(), pitch);
        EXPECT_EQ(camera.Owner().Find<KillCam>()->Distance(), distance);
    }
}

TEST_F(KillCamera, WithoutAKillerStaysWhereThePlayerDied) {
    // Ace is there to be found, so the row with a death by the map shows that a matching name
    // alone is not enough.
    Killer("Ace", {0, 0, 20});
    const struct {
        DamageCause cause;
        std::string name;
    } blows[] = {
        {DamageCause::Bot, "Nobody"}, {DamageCause::Bot, ""}, {DamageCause::Map, "Ace"}, {DamageCause::Player, ""}};
    for (const auto& [cause, name] : blows) {
        KillCam& camera = Camera({1, 0, 0});
        camera.SetTarget(nullptr, cause, name);
        RunSeconds(1.5);
        EXPECT_FALSE(camera.Target()) << name;
        EXPECT_FALSE(camera.IsOrbiting()) << name;
        EXPECT_EQ(Offset(camera), Vec3(1, 0, 0)) << name;
        Destroy(camera.Owner());
    }
}

TEST_F(KillCamera, WatchesTheBodyFromBehindAndInFrontOfAWall) {
    Object& body = Object::Create("Body");
    body.SetPosition(Sky);
    // The open case comes first because the wall stays once it is placed. Its face towards the
    // body, at -1 + 0.1 = -0.9, then stops the camera short of its usual 2.5 m, and at height 0
    // instead of 0.6.
    for (const bool walled : {false, true}) {
        if (walled) Wall({0, 0, -1});
        KillCam& camera = Camera();
        camera.PositionedAndLookAt(body);
        const Vec3 expected = walled ? Vec3(0, 0, -0.9f) : Vec3(0, 0.6f, -2.5f);
        EXPECT_THAT(Offset(camera), IsNear(expected, 0.001f)) << walled;
        EXPECT_LT(Math::Angle(camera.Owner().Forward(), Sky + Vec3(0, 0.6f, 0) - camera.Owner().Position()), 0.1f);
    }
}

TEST_F(KillCamera, ShowsThePlayersDeathUntilTheRespawn) {
    RunSeconds(6);
    GameManagerMultiPlayer& match = *GameManagerMultiPlayer::Instance();
    const GameManagerMultiPlayer::Actor bot = AIManager::Instance()->AllBots.at(0)->Actor();
    match.LocalPlayer->Require<Trivex::FPHealth>().TakeDamage(
        DamageData{.Damage = 10'000, .From = bot->Name, .Cause = DamageCause::Bot, .SourceActor = bot});
    RunFrames();
    ASSERT_TRUE(match.KillCameraCache);
    EXPECT_EQ(match.KillCameraCache->Require<KillCam>().Target(), bot->Actor.Get());
    EXPECT_EQ(Engine::Camera::Main(), match.KillCameraCache->Find<Engine::Camera>());
    // Past the first second the camera orbits, and only then does the look input change its pitch.
    RunSeconds(1.2);
    Input::SetAxis("Mouse Y", -1);
    RunFrames();
    EXPECT_GT(match.KillCameraCache->Require<KillCam>().Pitch(), 0) << "the dead body's own look is off";

    RunSeconds(4);
    EXPECT_TRUE(match.IsLocalAlive());
    EXPECT_FALSE(match.KillCameraCache);
}

TEST(UtilityHelper, BringsAnAngleBackByOneTurnThenClamps) {
    // One turn at most is added or taken off: -370 + 360 = -10, while -800 + 360 = -440 is still
    // out of range and clamps to -20.
    const struct { float angle, expected; } cases[] = {{-370, -10}, {370, 10}, {-800, -20}, {100, 80}, {45, 45}};
    for (const auto& [angle, expected] : cases) EXPECT_EQ(UtilityHelper::ClampAngle(angle, -20, 80), expected) << angle;
    EXPECT_EQ(UtilityHelper::Distance({0, 0, 0}, {3, 4, 0}), 5);
}

}  // namespace
