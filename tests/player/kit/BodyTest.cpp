/*
 * Checks the full body that follows the first-person player: its animator parameters, its height
 * in a crouch, the placing of its feet on stairs and the turn of its head, and also the footstep
 * sounds of the terrain. The fixture loads its own scene over the one the base class prepared,
 * then looks up player, controller, body and animator anew. Movement comes from held keys, and
 * time is run after each change because the body eases towards its pose.
 */
#include "engine/physics/Physics.h"
#include "player/body/FPSBody.h"
#include "player/body/InverseKinematics.h"
#include "player/controller/FootstepProperties.h"
#include "player/controller/PlayerTesting.h"

using namespace Engine;
using namespace Trivex;

namespace {

/// The kit player, whose full body follows it, at the foot of the proving ground's west stairs.
class FullBody : public PlayerOnFoot {
protected:
    void SetUp() override {
        PlayerOnFoot::SetUp();
        // Keys still held from before are let go first, so that they do not move the player in the
        // new scene.
        Input::Inject(Input::ReleaseAll{});
        Scene::LoadNow("test/ProvingSteps");
        player = Scene::FindNamed("Player");
        controller = player->Find<FPController>();
        body = player->FindDescendant("FullBody");
        animator = body->Find<Animator>();
        Run(1);
    }

    float Parameter(ParameterName name) const { return animator->GetFloat(name); }
    /// How far the foot stands above the ground straight below it.
    static float Clearance(const Object& foot) {
        // The ray starts 0.6 above the foot, so a foot sunk a little into a step still finds it,
        // and reaches 1.4 below. With no ground the result is infinity, which fails a check for
        // nearness.
        const auto ground = Physics::Raycast({foot.Position() + Axis::Up * 0.6f, Axis::Down}, 2, LayerMask::Only(0));
        return ground ? foot.Position().y - ground->point.y : Math::Infinity;
    }

    Ref<Object> body;
    Ref<Animator> animator;
};

}  // namespace

TEST_F(FullBody, ItsParametersFollowTheMovementAndItSinksWithTheCrouch) {
    const struct {
        std::vector<Key> keys;
        float speed, direction;
    } cases[] = {
        {{Key::D}, 0, 1},                    // a strafe at a run
        {{Key::S, Key::LeftAlt}, -0.5f, 0},  // a walk backwards
        {{Key::W, Key::A}, 1, -1},
    };
    for (const auto& [keys, speed, direction] : cases) {
        for (const Key key : keys) Hold(key);
        Run(0.3);
        EXPECT_FLOAT_EQ(Parameter(FPSBody::SPEED), speed);
        EXPECT_FLOAT_EQ(Parameter(FPSBody::DIRECTION), direction);
        EXPECT_TRUE(animator->GetBool(FPSBody::GROUNDED));
        // The keys are released and the body gets time to come to rest, so a case does not start
        // with the movement of the last.
        for (const Key key : keys) Hold(key, false);
        Run(0.3);
    }

    EXPECT_NEAR(body->LocalPosition().y, -0.9f, 0.011f);
    Hold(Key::W);
    Tap(Key::C);
    Run(0.1);
    // The offset rises from -0.9 to -0.35 in the crouch. After 0.1 s it must lie between the two,
    // which a jump straight to the end would fail.
    const float early = body->LocalPosition().y;
    Run(1.5);
    EXPECT_TRUE(animator->GetBool(FPSBody::CROUCH));
    EXPECT_FLOAT_EQ(Parameter(FPSBody::SPEED), 0) << "a crouch has no pace";
    EXPECT_GT(early, -0.9f);
    EXPECT_LT(early, -0.4f) << "it eases";
    EXPECT_NEAR(body->LocalPosition().y, -0.35f, 0.011f);
}

TEST_F(FullBody, ItsFeetStandOnTheStepsAndItsHeadFollowsTheView) {
    const Object& left = *animator->Bone(HumanBone::LeftFoot);
    const Object& right = *animator->Bone(HumanBone::RightFoot);
    const auto expectPlanted = [&](const char* where) {
        EXPECT_NEAR(Clearance(left), 0.1f, 0.04f) << where;
        EXPECT_NEAR(Clearance(right), 0.1f, 0.04f) << where;
    };
    expectPlanted("on the flat");

    Hold(Key::W);
    Run(0.75);
    Hold(Key::W, false);
    Run(1);
    ASSERT_GT(player->Position().y, 1.5f) << "up the stairs";
    expectPlanted("on the stairs");
    EXPECT_GT(std::abs(left.Position().y - right.Position().y), 0.05f) << "one foot a step above the other";

    const Object& head = *animator->Bone(HumanBone::Head);
    // The head need not follow the view in full: 35 degrees up would raise this value by about
    // 0.57 from level, and 0.2 is enough.
    const float level = head.Forward().y;
    Look(0, 35);
    Run(0.5);
    EXPECT_GT(head.Forward().y, level + 0.2f);

    // Switched off, the feet go where the clips put them.
    body->Require<InverseKinematics>().SetActive(false);
    Run(0.5);
    // The errors of both feet are added up, so it is enough if one of them leaves the ground
    // height.
    EXPECT_GT(std::abs(Clearance(left) - 0.1f) + std::abs(Clearance(right) - 0.1f), 0.05f);
}

TEST_F(FullBody, ThePitsTerrainSoundsOfSandAndOfSteel) {
    const auto& steps = Content::Load<FootstepProperties>("test/KitFootsteps");
    const struct {
        Vec3 at;
        const char* sound;
    } cases[] = {{{-15.5f, 1, -10}, "SandStep"}, {{-10.5f, 1, -10}, "MetalStep"}, {{0, 1, -10}, "ConcreteStep"}};
    for (const auto& [at, sound] : cases) {
        // The pointer to member picks which set of sounds is asked for. Just the start of the clip
        // name is compared, so the set may hold several variants.
        const AudioClip* clip = steps.SoundBelow(at, &FootstepProperty::stepSounds);
        ASSERT_TRUE(clip) << sound;
        EXPECT_THAT(clip->AssetName(), testing::StartsWith(sound));
    }
}
