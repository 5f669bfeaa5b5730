#pragma once

#include "engine/scene/Object.h"

namespace Engine {

/// The bones of a humanoid rig. Its objects bear these names.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Head,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    RightUpperArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot
};

/// Where a hand or foot should be, in the world, and by how much from 0 to 1.
struct ReachGoal {
    Vec3 position{0};
    Quat rotation;
    float positionWeight = 0, rotationWeight = 0;
};

/// A point of the world to turn to.
struct LookGoal {
    Vec3 position{0};
    float weight = 0;
    float bodyWeight = 0, headWeight = 1;
    float clamp = 0.5f;  ///< 0 allows any turn, 0.5 a right angle, 1 none.
};

/// Finds the humanoid bones below an object, and bends them towards goals.
class Humanoid {
public:
    explicit Humanoid(Object& root);

    /// Null when the rig lacks it.
    Object* Bone(HumanBone bone) const { return _bones.at(static_cast<std::size_t>(bone)); }
    const std::vector<Ref<Object>>& Bones() const { return _bones; }

    void Reach(HumanBone handOrFoot, const ReachGoal& goal) const;
    void Look(const LookGoal& goal) const;

private:
    std::vector<Ref<Object>> _bones;
};

}  // namespace Engine
