/*
 * Looks up the bones by name once, in the order of the enum so that a bone's value is its index,
 * then bends limbs and turns the head on top of the pose the objects already have. Missing bones
 * make a call do nothing or skip that part.
 */
#include "engine/animation/Humanoid.h"

#include "engine/animation/LimbPose.h"

namespace Engine {

Humanoid::Humanoid(Object& root) {
    for (const EnumMember& bone : EnumMembers<HumanBone>()) _bones.push_back(root.FindDescendant(bone.name));
}

void Humanoid::Reach(HumanBone handOrFoot, const ReachGoal& goal) const {
    if (goal.positionWeight <= 0 && goal.rotationWeight <= 0) return;

    Object* end = Bone(handOrFoot);
    Object* lower = end ? end->Parent() : nullptr;
    Object* upper = lower ? lower->Parent() : nullptr;
    if (!upper || !upper->Parent()) return;

    // Both targets are worked out before any bone turns, since turning the upper bones carries the
    // end along.
    const Quat rotation = Math::Slerp(end->Rotation(), goal.rotation, goal.rotationWeight);
    const Vec3 position = Math::Lerp(end->Position(), goal.position, goal.positionWeight);
    LimbPose pose{upper->LocalPose(), lower->LocalPose(), end->LocalPose()};
    pose.Reach(upper->Parent()->PointToLocal(position), std::nullopt);
    upper->SetLocalRotation(pose.upper.rotation);
    lower->SetLocalRotation(pose.lower.rotation);
    // Set last and in world space, so the turns above it do not alter it.
    end->SetRotation(rotation);
}

void Humanoid::Look(const LookGoal& goal) const {
    Object* head = Bone(HumanBone::Head);
    if (goal.weight <= 0 || !head) return;

    const Quat animated = head->Rotation();
    // Evaluated afresh for chest and head, because turning the chest can move the head. A clamp of
    // 0.5 limits the turn to 180 * 0.5 = 90 degrees.
    const auto turnToGoal = [&] {
        const Quat full = Math::FromToRotation(animated * Axis::Forward, goal.position - head->Position());
        return Math::RotateTowards(Quat(), full, 180 * (1 - Math::Clamp01(goal.clamp)));
    };
    if (Object* chest = Bone(HumanBone::Chest)) {
        chest->SetRotation(Math::Slerp(Quat(), turnToGoal(), goal.weight * goal.bodyWeight) * chest->Rotation());
    }
    // The full turn applies to the animated rotation, so what the chest already contributed is not
    // counted twice.
    head->SetRotation(Math::Slerp(head->Rotation(), turnToGoal() * animated, goal.weight * goal.headWeight));
}

}  // namespace Engine
