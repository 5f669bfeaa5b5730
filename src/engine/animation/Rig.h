#pragma once

#include <span>

#include "engine/animation/Clip.h"
#include "engine/animation/LimbPose.h"
#include "engine/scene/Object.h"

namespace Engine {

class UIGroup;

/// An arm or leg that follows a goal, so that clips key where a hand or foot is and not the joints above it.
struct Limb {
    static void Describe(Type<Limb>& type);

    Ref<Object> end;   ///< The hand or foot. Its parent and grandparent bend.
    Ref<Object> goal;  ///< The end takes its position and rotation.
    Ref<Object> pole;  ///< The elbow or knee points at it.
};

/// The bones below an object, bound to a set of clips. It poses a bone only when someone asks for it, and then from
/// the mix alone, so the result does not depend on who asks or when. Canvas elements are moved and faded
/// at once, from wherever their anchors or layout put them.
class Rig final : private Poser {
public:
    /// One clip's share of the pose. Each layer lies over those before it, in the channels that its clips have keys
    /// for.
    struct Strand {
        int layer;
        int clip;  ///< Its place among the bound clips.
        float time;
        float weight;
    };

    /// The bones' present poses become their rest poses. Bones that a clip names and the root lacks are left out.
    Rig(Object& root, std::span<const Ref<Clip>> clips, std::span<const Limb> limbs);
    Rig(const Rig&) = delete;

    /// Lets a bone that no clip has keys for go back to its rest pose with each mix, too.
    void Drive(Object& bone) { _bones[Bind(bone)].isDriven = true; }

    /// Moves the bones to this mix, which is in the order of its layers.
    void Show(std::span<const Strand> mix);
    /// Works out what is still owed. This must come before the rig goes.
    void Settle();

private:
    static constexpr int None = -1;

    struct Bone {
        Ref<Object> object;
        int parent = None;
        int limb = None;
        bool isDriven = false;  ///< Not so a canvas element, or a mere step on the way to another bone.
        Pose rest;
        std::vector<const BoneTracks*> tracks;  ///< By clip.
        bool isKeyed = false;                   ///< Some clip has keys for it.

        Pose local, inRoot;
        std::uint64_t localStamp = 0, inRootStamp = 0;
    };

    struct BoundLimb {
        int upper, lower, end, goal, pole;
        LimbPose::Shape shape;  ///< Of the lower and end bones at rest, as the limb always starts from them.
    };

    struct Element {
        int slot;
        Ref<UIGroup> group;  ///< Only if a clip fades it.
        float restAlpha = 1;
        Vec3 shift{0};  ///< How far the clips have moved it so far.
    };

    Pose PoseOf(int slot) override { return Local(slot); }

    int Bind(Object& object);
    void BindLimb(const Limb& limb);
    void BindElements();
    int ParentOf(int slot) const;

    Vec3 Blend(const Bone& bone, Channel channel, Vec3 atRest) const;
    Pose Keyed(const Bone& bone) const;
    const Pose& Local(int slot);
    Pose InRoot(int slot);
    void Solve(const BoundLimb& limb);
    void ShowElement(Element& element) const;

    Object& _root;
    std::size_t _clipCount;
    std::vector<Bone> _bones;
    std::vector<BoundLimb> _limbs;
    std::vector<Element> _elements;
    std::vector<Strand> _mix;
    std::uint64_t _stamp = 0;  ///< Rises with each mix, which voids the poses kept in the bones.
};

}  // namespace Engine
