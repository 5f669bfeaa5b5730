/*
 * Checks the soldier template as a whole: which states its parameters lead to, where hands, boots
 * and head end up, and how it falls once physics takes over. A Soldier is either posed by its
 * animator, with Move shifting the root as a bot would, or handed to its rigid bodies by GoLimp.
 * Boots and head are measured on the drawn vertices rather than on colliders. The struct does not
 * destroy its object, so a loop that needs the place free calls DestroyNow.
 */
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Physics.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/model/Model.h"
#include "support/Testing.h"

using namespace Engine;
using namespace Testing;

namespace {

// Divides a velocity to give the blend parameters, so 5 m/s is 1 and the sprint's 6 m/s is 1.2.
constexpr float RunSpeed = 5;

struct Soldier {
    explicit Soldier(Vec3 position = Vec3(0))
        : root(Instantiate(Content::Template("characters/SoldierBlue"), position, Quat())) {}

    Object& operator[](std::string_view bone) const { return *Ref(root.FindDescendant(bone)); }

    /// One frame of moving at this velocity, as a bot does it.
    void Move(Vec3 velocity, double framesPerSecond = 60) {
        // World x and z go straight into the parameters, which fits a root that is not turned. The
        // root is shifted here and not by the animation, so the strides have to match the speed.
        animator.SetFloat("Forwards", velocity.z / RunSpeed);
        animator.SetFloat("Horizontal", velocity.x / RunSpeed);
        root.SetPosition(root.Position() + velocity / static_cast<float>(framesPerSecond));
        RunFrames(1, framesPerSecond);
    }

    void GoLimp(Vec3 velocity) {
        // The animator stops first so that it no longer writes the bones that the bodies are about
        // to move.
        animator.SetEnabled(false);
        for (RigidBody* body : bodies) {
            body->SetKinematic(false);
            body->SetUseGravity(true);
            body->SetVelocity(velocity);
        }
    }

    // Must stay the first member, as the two below are initialised from it.
    Object& root;
    Animator& animator = root.Require<Animator>();
    std::vector<RigidBody*> bodies = root.FindAllInChildren<RigidBody>();
};

/// The corners of what is drawn for an object, in the world.
std::vector<Vec3> DrawnPoints(const Object& object) {
    std::vector<Vec3> points;
    for (const Model::Part& part : object.Require<ModelRenderer>().GetModel()->Parts()) {
        for (const Vertex& vertex : part.mesh.vertices) points.push_back(object.PointToWorld(vertex.position));
    }
    return points;
}

Bounds DrawnBounds(const Object& object) {
    Bounds bounds;
    for (const Vec3& point : DrawnPoints(object)) bounds.Include(point);
    return bounds;
}

TEST(Soldier, AnswersEachParameterThatABotSets) {
    // Several parameters at once show which one wins: Death beats Stagger, and Cover with
    // Crouching but no side stays Crouch. Layer 0 is the body and layer 1 the arms.
    const struct {
        std::vector<const char*> parameters;
        const char *body, *arms;
    } cases[] = {{{"Engaging"}, "Move", "Aim"},
                 {{"Fire"}, "Move", "Fire"},
                 {{"Crouching", "Cover", "Reloading"}, "Crouch", "Reload"},
                 {{"Sprinting"}, "Sprint", "Lowered"},
                 {{"Cover", "CoverLeft"}, "CoverLeft", "Lowered"},
                 {{"Cover", "CoverRight"}, "CoverRight", "Lowered"},
                 {{"Cover", "Crouching", "CoverCenter"}, "CoverCenter", "Lowered"},
                 {{"Grenade"}, "Throw", "Lowered"},
                 {{"Stagger", "Death"}, "Death", "Lowered"}};
    for (const auto& [parameters, body, arms] : cases) {
        Soldier soldier;
        soldier.animator.SetFloat("Forwards", 6 / RunSpeed);
        for (const char* parameter : parameters) soldier.animator.SetBool(parameter, true);
        RunFrames(3);
        EXPECT_EQ(soldier.animator.StateName(0), body);
        EXPECT_EQ(soldier.animator.StateName(1), arms);
    }

    Soldier soldier;
    // One soldier makes all the moves in turn, so each must start within a frame and be back in
    // Move within 1.6 s, before the next trigger.
    for (const char* move : {"DodgeLeft", "DodgeRight", "Melee", "Stagger", "Leap", "Vault", "Jump"}) {
        soldier.animator.SetTrigger(move);
        RunFrames();
        EXPECT_EQ(soldier.animator.StateName(), move);
        EXPECT_TRUE(RunUntil([&] { return soldier.animator.StateName() == "Move"; }, 1.6)) << move;
    }
}

TEST(Soldier, InEveryStateHisHandsReachTheirGoalsAndHisBootsStayAboveTheFloor) {
    const auto& graph = Content::Load<AnimatorGraph>("Soldier");
    for (const AnimatorGraph::Layer& layer : graph.Layers()) {
        for (const AnimatorGraph::State& state : layer.states) {
            Soldier soldier;
            for (const char* held : {"Cover", "CoverLeft", "CoverRight", "CoverCenter", "Crouching", "Sprinting"}) {
                soldier.animator.SetBool(held, state.name.starts_with(held));
            }
            soldier.animator.SetFloat("Forwards", state.name == "Sprint" ? 6 / RunSpeed : 0);
            soldier.animator.Play(state.name);

            // The worst hand distance and the deepest boot point over the whole state. The floor
            // is at 0, so starting lowest there counts only what sinks below it.
            float miss = 0, lowest = 0;
            for (float time = 0; time < graph.Length(state); time += 1 / 60.0f) {
                RunFrames();
                for (const std::string side : {"Left", "Right"}) {
                    const Vec3 hand = soldier[side + "Hand"].Position();
                    miss = std::max(miss, Math::Distance(hand, soldier[side + "HandGoal"].Position()));
                    lowest = std::min(lowest, DrawnBounds(soldier[side + "Foot"]).min.y);
                }
            }
            EXPECT_LT(miss, 0.05f) << state.name;
            EXPECT_GT(lowest, -0.04f) << state.name;
            DestroyNow(&soldier.root);
        }
    }
}

TEST(Soldier, RunsInAnyDirectionWithoutSlidingAndAimsAhead) {
    // Frames of 1/240 s keep the shift between two measurements small. 240 * 0.6 gives 144 of
    // them, after 30 ordinary frames in which the blend can settle.
    constexpr double Rate = 240;
    for (const float speed : {3.0f, 4.0f, 5.0f, 6.0f}) {
        for (float heading = 0; heading < 360; heading += 30) {
            Soldier soldier;
            const Vec3 velocity = Math::Euler(0, heading, 0) * Axis::Forward * speed;
            soldier.animator.SetBool("Engaging", true);
            for (int frame = 0; frame < 30; ++frame) soldier.Move(velocity);

            // In each frame that the sole is down, its stillest point on the floor should hardly move.
            float slid = 0, stood = 0;
            std::vector<Vec3> before = DrawnPoints(soldier["LeftFoot"]);
            for (int frame = 0; frame < Rate * 0.6; ++frame) {
                soldier.Move(velocity, Rate);
                const std::vector<Vec3> now = DrawnPoints(soldier["LeftFoot"]);
                float least = Math::Infinity;
                for (std::size_t index = 0; index < now.size(); ++index) {
                    // A vertex less than 1 cm above the floor counts as standing. Only its
                    // horizontal shift is taken, and the index pairs it with itself because both
                    // lists follow the same parts.
                    if (now[index].y < 0.01f)
                        least = std::min(least, Math::Length(Math::Flat(now[index] - before[index])));
                }
                // Still infinite means that no vertex was down, so a foot in the air adds neither
                // slip nor time.
                if (least < Math::Infinity) {
                    slid += least;
                    stood += 1 / Rate;
                }
                before = now;
            }

            SCOPED_TRACE(fmt::format("{} m/s towards {}", speed, heading));
            EXPECT_GT(stood, 0.1f);
            // At 5 m/s and 0.3 s on the floor this allows 0.2 * 5 * 0.3 = 0.3 m, where a foot
            // dragged along would slip 1.5 m. The bound on stood keeps a foot that does not land
            // from passing with no slip.
            EXPECT_LT(slid, 0.2f * speed * stood);
            EXPECT_LT(Math::Angle(soldier["Muzzle"].Forward(), Axis::Forward), 4);
            EXPECT_THAT(soldier["LeftHand"].Position(), IsNear(soldier["ForeGrip"].Position(), 0.01f));
            DestroyNow(&soldier.root);
        }
    }
}

TEST(Soldier, ARayHitsHisHeadWhereItIsDrawn) {
    const struct {
        Vec3 velocity;
        bool crouches;
        float lowestTop, highestTop;
    } cases[] = {{{0, 0, 0}, false, 1.75f, 1.82f},
                 {{0, 0, 5}, false, 1.6f, 1.8f},
                 {{-4, 0, -3}, false, 1.6f, 1.8f},
                 {{0, 0, 0}, true, 1.1f, 1.25f}};
    for (const auto& [velocity, crouches, lowestTop, highestTop] : cases) {
        // Only the twin's bones are looked at, so the rays meet a soldier whom nobody has posed.
        const Vec3 apart{0, 10, 0};
        Soldier soldier, twin(apart);
        for (Soldier* each : {&soldier, &twin}) each->animator.SetBool("Crouching", crouches);
        // The same values as Move sets, so the twin runs in step with the soldier while its root
        // stays where it is.
        twin.animator.SetFloat("Forwards", velocity.z / RunSpeed);
        twin.animator.SetFloat("Horizontal", velocity.x / RunSpeed);

        for (int shot = 0; shot < 10; ++shot) {
            for (int frame = 0; frame < 23; ++frame) soldier.Move(velocity);
            const Bounds head = DrawnBounds(twin["Head"]);
            // Carries the twin's head over from the twin's root to the soldier's. Ten shots at 36
            // degrees apart go once round him, and the 23 frames before each catch different
            // points of his stride.
            const Vec3 middle = head.Center() - apart + soldier.root.Position();
            const Vec3 towards = Math::Euler(0, shot * 36.0f, 0) * Axis::Forward;
            const auto hit = Physics::Raycast({middle - towards * 20.0f, towards});
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->Target().Name(), "Head");
            // A ray 0.24 above the middle must miss, so the collider cannot be much taller than
            // the drawn head.
            EXPECT_FALSE(Physics::Raycast({middle + Axis::Up * 0.24f - towards * 20.0f, towards}));
            EXPECT_THAT(head.max.y - apart.y, testing::AllOf(testing::Gt(lowestTop), testing::Lt(highestTop)));
        }
        DestroyNow(&soldier.root);
        DestroyNow(&twin.root);
    }
}

TEST(Soldier, LookingAtHimChangesNothing) {
    Soldier watched, unseen;
    const std::vector<ModelRenderer*> parts = watched.root.FindAllInChildren<ModelRenderer>();
    for (const char* trigger : {"Fire", "Vault", "Reloading", "DodgeLeft", "Stagger"}) {
        for (Soldier* each : {&watched, &unseen}) each->animator.SetTrigger(trigger);
        for (int frame = 0; frame < 25; ++frame) {
            RunFrames();
            // Both chests are turned after the animation, and only the watched soldier's bounds
            // are then read. If reading settled anything that later frames depend on, the two
            // would drift apart.
            for (Soldier* each : {&watched, &unseen}) (*each)["Chest"].Rotate({10, 20, 0});
            for (const ModelRenderer* part : parts) part->WorldBounds();
        }
        for (const ModelRenderer* part : parts) {
            EXPECT_EQ(part->Owner().WorldMatrix(), unseen[part->Owner().Name()].WorldMatrix()) << trigger;
        }
    }
}

TEST(Soldier, ThrownAgainstAThinWallHeStaysOnHisSide) {
    Spawn(R"({"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [50, 1, 50]}}})");
    // The near face is at 2 - 0.1 = 1.9, the limit checked below. At 20 m/s a step of 1/60 s
    // covers 0.33 m, more than the wall's 0.2, so a body could jump across between two steps.
    Spawn(R"({"position": [0, 0, 2], "components": {"BoxCollider": {"size": [50, 20, 0.2]}}})");
    for (float heading = 0; heading < 360; heading += 45) {
        Soldier soldier;
        soldier.root.SetEulerAngles({0, heading, 0});
        soldier.GoLimp({0, 2, 20});
        RunSeconds(3);
        for (const RigidBody* body : soldier.bodies) {
            EXPECT_LT(DrawnBounds(body->Owner()).Center().z, 1.9f) << body->Owner().Name() << ' ' << heading;
        }
        DestroyNow(&soldier.root);
    }
}

TEST(Soldier, AsARagdollHeFallsKeepsHisLimbsAndComesToRest) {
    Spawn(R"({"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [200, 1, 200]}}})");
    const struct {
        Vec3 velocity, blow;
        const char* held;
    } cases[] = {{{0, 0, 0}, {0, 0, 0}, "Engaging"},     {{0, 0, 0}, {0, 0, -100}, "Engaging"},
                 {{0, 0, 0}, {0, 0, -60}, "Crouching"},  {{0, 0, 6}, {0, 0, 0}, "Sprinting"},
                 {{-5, 0, 0}, {0, 0, -100}, "Engaging"}, {{0, 0, -3}, {300, 400, 0}, "Engaging"}};
    for (int index = 0; const auto& [velocity, blow, held] : cases) {
        SCOPED_TRACE(index++);
        Soldier soldier;
        ASSERT_EQ(soldier.bodies.size(), 11u);
        soldier.animator.SetBool(held, true);
        for (int frame = 0; frame < 50; ++frame) soldier.Move(velocity);
        soldier.GoLimp(velocity);
        // The blow comes after GoLimp, since a kinematic body does not answer to forces.
        soldier["Chest"].Require<RigidBody>().AddForce(blow, ForceMode::Impulse);

        float gap = 0;
        const std::vector<Joint*> joints = soldier.root.FindAllInChildren<Joint>();
        // The test for rest also notes the widest joint gap, so the limit below covers the whole
        // fall and not just its end.
        const auto rests = [&] {
            for (const Joint* joint : joints) {
                gap = std::max(gap, Math::Distance(joint->WorldAnchor(), joint->WorldConnectedAnchor()));
            }
            return std::ranges::all_of(soldier.bodies, &RigidBody::IsSleeping);
        };
        EXPECT_TRUE(RunUntil(rests, 6));
        EXPECT_LT(gap, 0.05f);
        for (const RigidBody* body : soldier.bodies) {
            const float height = DrawnBounds(body->Owner()).Center().y;
            // Above 0.03 he has not sunk into the floor, whose top is at 0; below 0.55 no part is
            // left propped up.
            EXPECT_THAT(height, testing::AllOf(testing::Gt(0.03f), testing::Lt(0.55f))) << body->Owner().Name();
        }
        DestroyNow(&soldier.root);
    }
}

TEST(Soldier, AsARagdollHeSleepsAsOneSoonAfterHeHasComeDown) {
    Spawn(R"({"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [20, 1, 20]}}})");
    Soldier soldier;
    soldier.animator.SetBool("Engaging", true);
    for (int frame = 0; frame < 50; ++frame) soldier.Move(Vec3(0));
    soldier.GoLimp(Vec3(0));
    bool isTogether = true;
    // Ends the run when the first body sleeps. At that check all must be asleep; 3 of 11, say,
    // would clear isTogether for good.
    const auto sleeps = [&] {
        const auto asleep = std::ranges::count_if(soldier.bodies, &RigidBody::IsSleeping);
        isTogether = isTogether && (asleep == 0 || asleep == std::ssize(soldier.bodies));
        return asleep > 0;
    };
    EXPECT_TRUE(RunUntil(sleeps, 1.8));
    EXPECT_TRUE(isTogether);
}

}  // namespace
