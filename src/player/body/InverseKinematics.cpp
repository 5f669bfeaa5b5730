/*
 * Sets the animator's foot and look goals in its IK pass. OnCreate finds the foot bones and works
 * out layers for the ground rays to hit. For each foot, FootIK takes a weight from an animator
 * parameter and has PlantFoot cast a ray down from the pivot; it then lowers the hips for the foot
 * that has to reach furthest. UpperBodyIK aims the look goal at a point in the world.
 */
#include "player/body/InverseKinematics.h"

#include "engine/physics/Physics.h"
#include "player/controller/Names.h"

using namespace Engine;

namespace Trivex {
namespace {

constexpr ParameterName LeftFootCurve = "IK Left Foot";
constexpr ParameterName RightFootCurve = "IK Right Foot";
constexpr float LookDistance = 10;
constexpr float MaxHipsSink = 0.45f;  ///< Metres.

}  // namespace

REGISTER_TYPE(InverseKinematics);

void InverseKinematics::Describe(Type<InverseKinematics>& type) {
    type.Field("leftFootPivot", &InverseKinematics::leftFootPivot)
        .Field("rightFootPivot", &InverseKinematics::rightFootPivot)
        .Field("footOffsetY", &InverseKinematics::footOffsetY)
        .Field("upperBodyIKWeight", &InverseKinematics::upperBodyIKWeight)
        .Field("bodyIKWeight", &InverseKinematics::bodyIKWeight)
        .Field("headIKWeight", &InverseKinematics::headIKWeight)
        .Field("eyesIKWeight", &InverseKinematics::eyesIKWeight)
        .Field("clampWeight", &InverseKinematics::clampWeight)
        .Field("active", &InverseKinematics::active)
        .Field("footIKActive", &InverseKinematics::footIKActive)
        .Field("headIKActive", &InverseKinematics::headIKActive)
        .Field("lookAtDirection", &InverseKinematics::lookAtDirection)
        .Field("lookAlong", &InverseKinematics::lookAlong)
        .Field("footReach", &InverseKinematics::footReach)
        .Readout("leftFootWeight", &InverseKinematics::leftFootWeight)
        .Readout("rightFootWeight", &InverseKinematics::rightFootWeight);
}

void InverseKinematics::OnCreate() {
    animator = Find<Animator>();
    if (animator) {
        leftFoot = animator->Bone(HumanBone::LeftFoot);
        rightFoot = animator->Bone(HumanBone::RightFoot);
    }
    // The layers above the player's; every layer when there is no such layer.
    const int player = Layers::Find(LNC::PLAYER);
    // Despite its name, ignoreLayer holds layers that the rays do hit.
    if (player < 0) {
        ignoreLayer = LayerMask::All();
    } else {
        // With the player on layer 8 the shift leaves bits 9 and up. For the last layer the mask
        // is empty, because a shift by the full width of the integer is undefined in C++.
        ignoreLayer = player + 1 < Layers::Count ? LayerMask{~0u << (player + 1)} : LayerMask{};
    }
}

void InverseKinematics::OnAnimatorIK() {
    FootIK();
    UpperBodyIK();
}

void InverseKinematics::FootIK() {
    if (!active || !footIKActive || !animator) return;

    leftFootWeight = animator->GetFloat(LeftFootCurve);
    rightFootWeight = animator->GetFloat(RightFootCurve);
    const std::optional<Vec3> left = PlantFoot(leftFootPivot, leftFoot, HumanBone::LeftFoot, leftFootWeight);
    const std::optional<Vec3> right = PlantFoot(rightFootPivot, rightFoot, HumanBone::RightFoot, rightFootWeight);

    // A leg cannot stretch past its length, so where the ground falls away under a foot the hips sink to let it reach.
    Object* hips = animator->Bone(HumanBone::Hips);
    if (!hips) return;
    const auto shortfall = [](const Object* foot, const std::optional<Vec3>& goal, float weight) {
        // A foot at 0.30 m with its goal at 0.10 m is 0.20 m short, or 0.10 m at half weight. A
        // goal above the foot comes out negative and a missing one as 0, so neither lowers the
        // hips.
        return foot && goal ? (foot->Position().y - goal->y) * weight : 0.0f;
    };
    const float sink =
        std::clamp(std::max(shortfall(leftFoot, left, leftFootWeight), shortfall(rightFoot, right, rightFootWeight)),
                   0.0f, MaxHipsSink);
    if (sink > 0) hips->SetPosition(hips->Position() + Axis::Down * sink);
}

std::optional<Vec3> InverseKinematics::PlantFoot(Object* pivot, Object* foot, HumanBone bone, float weight) {
    ReachGoal& goal = animator->Goal(bone);
    goal.positionWeight = goal.rotationWeight = weight;
    if (!pivot || !foot) return std::nullopt;

    // The rays see every layer but the player's own, which is every layer where there is none.
    const int player = Layers::Find(LNC::PLAYER);
    // For layer 8 this gives bits 0 to 7, which together with the mask from OnCreate leaves out
    // layer 8 alone.
    const LayerMask below = player > 0 ? LayerMask{(1u << player) - 1} : LayerMask{};
    const auto hit = Physics::Raycast({pivot->Position(), Axis::Down}, footReach, ignoreLayer | below);
    // No ground within reach also means that this foot has no say in how far the hips sink.
    if (!hit) return std::nullopt;

    const Quat footRotation = foot->Rotation();
    Quat rotation = Math::FromToRotation(foot->Up(), hit->normal) * footRotation;
    rotation.y = footRotation.y;
    // The foot keeps its animated place sideways and takes only its height from the hit, which
    // lies under the pivot.
    const Vec3 position{foot->Position().x, hit->point.y, foot->Position().z};
    goal.position = position + Axis::Up * footOffsetY;
    goal.rotation = rotation;
    return goal.position;
}

void InverseKinematics::UpperBodyIK() {
    if (!active || !headIKActive || !animator) return;

    // This overwrites the point on each pass, so a value from SetLookAtDirection lasts only while
    // lookAlong is unset.
    if (lookAlong) lookAtDirection = lookAlong->Position() + lookAlong->Forward() * LookDistance;
    LookGoal& look = animator->Look();
    look.position = lookAtDirection;
    look.weight = upperBodyIKWeight;
    look.bodyWeight = bodyIKWeight;
    look.headWeight = headIKWeight;
    look.clamp = clampWeight;
}

}  // namespace Trivex
