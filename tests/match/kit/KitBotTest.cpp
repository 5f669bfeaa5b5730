/*
 * Runs kit bots and their ragdolls in a small physics field and checks what they do after set
 * amounts of time. Each test starts from an empty scene with a floor and a wall, places bots
 * through KitBot and usually freezes one so that it serves as a still target. Health drives the
 * rest: at zero the ragdoll takes the body from the controller and the gun stops, and once health
 * returns the body blends back to animation and the controller gets it back. Faller stands in for
 * a controller, so that falling can be tested without a bot.
 */
#include "engine/content/Content.h"
#include "match/kit/AIAnimatorHandler.h"
#include "match/kit/AIController.h"
#include "match/kit/AIHealth.h"
#include "match/kit/CharacterRagdollSystem.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Testing;
using namespace Trivex;

namespace {

// Gathers references to one bot's parts. It owns nothing: when a KitBot goes out of scope its
// object stays in the scene, so a test that wants it gone must destroy root itself or load the
// field again.
struct KitBot {
    KitBot(const std::string& side, Vec3 position, float yaw = 0)
        : root(Instantiate(Content::Template("test/Kit" + side), position, Math::Euler(0, yaw, 0))) {}

    /// It neither moves nor looks, but can still be seen and shot. Its first frame has to have passed, in which the
    /// ragdoll hands the body to the controller.
    void Freeze() const {
        RunFrames();
        controller.SetEnabled(false);
        root.Require<AIFieldOfView>().SetEnabled(false);
    }

    // This must stay the first member, because the references below are initialised from it in the
    // order of declaration.
    Object& root;
    AIController& controller = root.Require<AIController>();
    AIAttackSystem& gun = root.Require<AIAttackSystem>();
    AIReloadSystem& magazine = root.Require<AIReloadSystem>();
    AIHealth& health = root.Require<AIHealth>();
    CharacterRagdollSystem& ragdoll = root.Require<CharacterRagdollSystem>();
};

/// A controller that can be made to fall.
class Faller : public Component, public IController {
public:
    static void Describe(Type<Faller>&) {}

    // Reports whatever the test has set; the body itself is not moved by it.
    Vec3 GetVelocity() const override { return velocity; }
    // The ragdoll calls this to take or return control, so IsEnabled() tells a test who has the
    // body.
    void ControllerEnabled(bool enabled) override { SetEnabled(enabled); }

    Vec3 velocity{0};
};
// Registration lets the scene text below add the component by its name.
REGISTER_TYPE(Faller);

class KitBots : public testing::Test {
protected:
    void SetUp() override {
        BootApp();
        EnterField();
    }

    /// A flat field with a wall across x = 8.
    static void EnterField() {
        // The floor's top is at y = 0, as its centre is at -0.5 and it is 1 high. The wall fills x
        // from 7.8 to 8.2 and z from -3 to 3 and rises to y = 3, so it hides a bot at x = 12, z =
        // 0 from one at the origin.
        Scene::LoadNow("test/Empty");
        Spawn(R"({"components": {"NavMesh": {}}, "children": [
            {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [60, 1, 60], "material": "surfaces/Concrete"}}},
            {"position": [8, 1.4, 0], "components": {"BoxCollider": {"size": [0.4, 3.2, 6]}}}]})");
    }
};

}  // namespace

TEST_F(KitBots, TheyBackOffWhenCloseChaseWhenFarAndSideStepBetween) {
    const struct {
        float distance;
        bool shoots;
        bool nearer;  ///< Whether it ends nearer to the enemy.
    } cases[] = {{2.2f, true, false}, {12, false, true}};
    for (const auto& [distance, shoots, nearer] : cases) {
        // Loads a fresh field so that the bots of the previous case do not take part in this one.
        EnterField();
        KitBot red("Red", {0, 0, 0});
        KitBot blue("Blue", {0, 0, distance});
        // With blue frozen, any change in the distance comes from red alone.
        blue.Freeze();
        RunSeconds(0.5);
        EXPECT_EQ(red.controller.GetEnemy(), &blue.root) << distance;
        EXPECT_EQ(red.gun.IsAttacking(), shoots) << distance;
        RunSeconds(0.5);
        const float now = Math::Distance(red.root.Position(), blue.root.Position());
        EXPECT_EQ(now < distance, nearer) << distance << " became " << now;
    }
}

TEST_F(KitBots, TheySeeOnlyWhatIsInTheConeAndNotBehindAWall) {
    KitBot red("Red", {0, 0, 0}, 90);  // looking along +x, at the wall
    // Red looks along +x. The last two cases are 6 away, in front of the wall and on opposite
    // sides: 61 degrees off its view is unseen and 55 is seen, so the edge of the cone lies
    // between them.
    const struct {
        Vec3 at;
        bool seen;
    } cases[] = {
        {{5, 0, 0}, true},
        {{12, 0, 0}, false},  // behind the wall
        {{6 * std::cos(61 * Math::DegToRad), 0, 6 * std::sin(61 * Math::DegToRad)}, false},
        {{6 * std::cos(55 * Math::DegToRad), 0, -6 * std::sin(55 * Math::DegToRad)}, true},
    };
    for (const auto& [at, seen] : cases) {
        KitBot blue("Blue", at);
        blue.Freeze();
        red.root.Require<AIFieldOfView>().FindVisibleTargets();
        EXPECT_EQ(red.root.Require<AIFieldOfView>().GetVisibleTargetsCount(), seen ? 1 : 0) << at.x << ", " << at.z;
        // Blue has to be gone before the next case, or it could be counted there as a second
        // target.
        Destroy(blue.root);
        RunFrames();
    }
}

TEST_F(KitBots, AnEmptyMagazineReloadsOnceAndFiresNothingMeanwhile) {
    KitBot red("Red", {0, 0, 0}, 90);
    red.Freeze();
    // The result says whether the magazine had room, not whether bullets went in. It holds 31:
    // when full it answers false, while at 28 it answers true although 5 more would make 33 and
    // none are added.
    EXPECT_FALSE(red.magazine.AddBullets(5)) << "a full magazine";
    for (int shot = 0; shot < 3; ++shot) red.magazine.BulletSubtraction();
    EXPECT_TRUE(red.magazine.AddBullets(5)) << "it does not fit, so nothing is added";
    EXPECT_EQ(red.magazine.GetBulletCount(), 28);
    // So few are left that the magazine runs dry within the first second of shooting.
    red.magazine.SetBulletCount(3);

    // The wall is in the way of every shot.
    Object& target = Spawn(R"({"position": [12, 1, 0]})");
    red.gun.StartShooting(&target);
    RunSeconds(1);
    EXPECT_EQ(red.magazine.GetBulletCount(), 0);
    EXPECT_TRUE(red.magazine.IsReloading());
    RunSeconds(1.5);
    // The bullets arrive together when the reload ends, so about 2.5 s after shooting began the
    // count is still 0.
    EXPECT_TRUE(red.magazine.BulletsIsEmpty()) << "still reloading";
    RunSeconds(1.2);
    EXPECT_FALSE(red.magazine.IsReloading());
    // Shooting was never stopped, so it resumes by itself after the reload and the count is
    // already below the full 31.
    EXPECT_LT(red.magazine.GetBulletCount(), 31) << "and firing again";

    // A shot that meets nothing costs nothing.
    red.gun.StopShooting();
    red.magazine.SetBulletCount(31);
    // Up in the open air the shots have nothing to hit, unlike those at the wall.
    target.SetPosition({-12, 30, 0});
    red.gun.StartShooting(&target);
    RunSeconds(1);
    EXPECT_EQ(red.magazine.GetBulletCount(), 31);
}

TEST_F(KitBots, ADeadBotGoesLimpStopsFiringAndGetsUpOnceAlive) {
    KitBot red("Red", {0, 0, 0});
    KitBot blue("Blue", {0, 0, 6});
    blue.Freeze();
    RunSeconds(0.5);
    ASSERT_TRUE(red.gun.IsAttacking());

    // The amount is taken as 150 and health stops at 0 instead of going below it.
    red.health.TakeDamage(-150);
    EXPECT_EQ(red.health.GetHealth(), 0) << "the size of the damage counts, not its sign";
    RunFrames();
    EXPECT_TRUE(red.ragdoll.IsRagdolled());
    EXPECT_FALSE(red.controller.IsEnabled());
    EXPECT_FALSE(red.gun.IsAttacking());
    // Read after red has fallen, so hits from before its death do not count.
    const int left = blue.health.GetHealth();
    RunSeconds(3);
    EXPECT_EQ(blue.health.GetHealth(), left) << "a body on the ground does not fire";
    EXPECT_EQ(red.ragdoll.GetState(), CharacterRagdollSystem::RagdollState::Ragdolled) << "the dead stay down";

    // Restoring health is all it takes to get up: the ragdoll notices it, passes through
    // BlendToAnim and then returns control to the controller.
    red.health.SetHealth(100);
    RunSeconds(0.2);
    EXPECT_EQ(red.ragdoll.GetState(), CharacterRagdollSystem::RagdollState::BlendToAnim);
    RunSeconds(2.5);
    EXPECT_EQ(red.ragdoll.GetState(), CharacterRagdollSystem::RagdollState::Animated);
    EXPECT_TRUE(red.controller.IsEnabled());
}

TEST_F(KitBots, ALimpBodyGetsUpFromItsBackOrItsFront) {
    for (const float push : {-3.0f, 3.0f}) {
        EnterField();
        KitBot red("Red", {0, 0, 0});
        red.Freeze();
        RunSeconds(0.3);

        // Dead, it stays limp.
        red.health.TakeDamage(100);
        // Makes the body limp at once, so that the push below acts on parts that are already free.
        red.ragdoll.IsRagdolled(true);
        for (RigidBody* part : red.root.FindAllInChildren<RigidBody>()) part->SetVelocity(red.root.Forward() * push);
        RunSeconds(2.5);
        ASSERT_EQ(red.ragdoll.GetState(), CharacterRagdollSystem::RagdollState::Ragdolled);
        const bool onBack = red.ragdoll.IsOnBack();
        EXPECT_EQ(onBack, push < 0) << "pushed back, it falls on its back";

        red.health.SetHealth(100);
        RunSeconds(0.2);
        ASSERT_EQ(red.ragdoll.GetState(), CharacterRagdollSystem::RagdollState::BlendToAnim);
        EXPECT_EQ(red.root.Require<Animator>().StateName(), onBack ? "GetUp.GetUpFromBack" : "GetUp.GetUpFromBelly");
        // A request during the blend is ignored, so the state neither restarts nor skips ahead.
        red.ragdoll.IsRagdolled(false);
        EXPECT_EQ(red.ragdoll.GetState(), CharacterRagdollSystem::RagdollState::BlendToAnim)
            << "no change while blending";
        RunSeconds(0.5);
        EXPECT_EQ(red.ragdoll.GetState(), CharacterRagdollSystem::RagdollState::Animated);
        EXPECT_LT(red.root.Position().y, 0.1f) << "it stands on the floor";
    }
}

TEST_F(KitBots, WithNoEnemyTheyPatrolTheirPointsOrFollowTheirTargetAtItsPace) {
    Spawn(R"({"name": "A", "position": [-10, 0, 20]})");
    Spawn(R"({"name": "B", "position": [10, 0, 20]})");
    KitBot red("Red", {-10, 0, 20});
    red.controller.GetPatrolSystem().SetPoints({Scene::FindNamed("A"), Scene::FindNamed("B")});
    red.controller.GetPatrolSystem().SetPatrolType(PatrolType::Sequential);
    red.controller.GetPatrolSystem().SetUpdatePointDistance(1.2f);
    RunSeconds(6);
    // Index 0 would also fit a bot that never left A, so the position is checked too: x above 0
    // shows that it has crossed to B's side.
    EXPECT_EQ(red.controller.GetPatrolSystem().GetCurrectPointIndex(), 0) << "at B and on its way back to A";
    EXPECT_GT(red.root.Position().x, 0);

    Object& leader = Spawn(R"({"position": [-20, 0, -20]})");
    KitBot blue("Blue", {-20, 0, -14});
    blue.controller.SetTarget(&leader);
    // The pace rises with the distance to the target: 3 at 4 away, 5 at 6.5 and 7 at 10.
    const struct { float distance, speed; } paces[] = {{4, 3}, {6.5f, 5}, {10, 7}};
    for (const auto& [distance, speed] : paces) {
        // Placed relative to where the bot is now, since it has walked on during the previous
        // case.
        leader.SetPosition(blue.root.Position() + Vec3(0, 0, distance));
        RunFrames(2);
        EXPECT_FLOAT_EQ(blue.root.Require<NavAgent>().speed, speed) << distance;
    }
    RunSeconds(4);
    EXPECT_NEAR(Math::Distance(blue.root.Position(), leader.Position()), 3, 0.6f) << "it stops short of its target";
}

TEST_F(KitBots, ACharacterThatFallsFastGoesLimpAndGetsUpWhereItComesToRest) {
    // Gravity is switched on for each listed part so that the limp body drops to the floor.
    Object& body = Spawn(R"({"from": "characters/SoldierRed", "position": [0, 0, 0], "components": {
        "Faller": {}, "CharacterRagdollSystem": {}}, "set": {
        "Hips:RigidBody.useGravity": true, "Chest:RigidBody.useGravity": true, "Head:RigidBody.useGravity": true,
        "LeftUpperArm:RigidBody.useGravity": true, "RightUpperArm:RigidBody.useGravity": true,
        "LeftForearm:RigidBody.useGravity": true, "RightForearm:RigidBody.useGravity": true,
        "LeftThigh:RigidBody.useGravity": true, "RightThigh:RigidBody.useGravity": true,
        "LeftShin:RigidBody.useGravity": true, "RightShin:RigidBody.useGravity": true}})");
    auto& ragdoll = body.Require<CharacterRagdollSystem>();
    auto& faller = body.Require<Faller>();
    RunSeconds(0.3);
    // This speed is about 9.2 in all and the next about 11.2, so the limit lies between them.
    faller.velocity = {0, -9, 2};
    RunSeconds(0.2);
    EXPECT_FALSE(ragdoll.IsRagdolled()) << "not yet fast enough";

    faller.velocity = {0, -11, 2};
    RunFrames(2);
    EXPECT_TRUE(ragdoll.IsRagdolled());
    EXPECT_FALSE(faller.IsEnabled()) << "the controller lets go";
    // Without this the controller would go on reporting a fast fall after the body has come to
    // rest.
    faller.velocity = Vec3(0);
    RunSeconds(3);
    EXPECT_EQ(ragdoll.GetState(), CharacterRagdollSystem::RagdollState::Animated);
    EXPECT_TRUE(faller.IsEnabled());
    // Compared on the ground plane only, as the hips of a standing body are well above its root.
    const Vec3 hips = body.FindDescendant("Hips")->Position();
    EXPECT_LT(Math::Distance(Vec3(hips.x, 0, hips.z), Vec3(body.Position().x, 0, body.Position().z)), 0.3f)
        << "it stands where it lay";
}
