#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Joints.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Action.h"
#include "match/bots/ragdoll/BodyParts.h"

namespace QMFramework {

struct BodyPartInfo {
    BodyParts bodyPart = BodyParts::None;
    int index = -1;
    Engine::Ref<Engine::Object> transform, orig_parent;
    std::vector<Engine::Ref<Engine::Collider>> colliders;
    Engine::Ref<Engine::RigidBody> rigidBody;
    Engine::Ref<Engine::SixAxisJoint>
        constraintJoint;  ///< Pins it during a hit reaction, if it is one that gets pinned.
    Engine::Vec3 origLocalPosition;
    Engine::Vec3 extraForce;  ///< Pushes it in every frame of a full ragdoll.

    // Its pose in the world when the blend back began.
    Engine::Vec3 transitionPosition;
    Engine::Quat transitionRotation;
};

/// Hands an animated body over to physics and takes it back: as a whole, with a get-up afterwards, or for a moment in
/// which a hit part flinches while the knees stay pinned. Requests are served in the next late frame.
class RagdollManager : public Engine::Component {
public:
    enum class RagdollState { Ragdoll, Blend, GettingUpAnim, Animated };
    /// When a hit may start a reaction.
    enum class HitIntervals { Always, OnBlend, OnGettingUp, OnAnimated, Timed };
    using Velocity = std::optional<Engine::Vec3>;

    static void Describe(Engine::Type<RagdollManager>& type);

    Engine::Event<> OnHit, OnStartTransition, OnBlendEnd, OnGetUpFunc;
    Engine::Event<> OnTimeEnd;  ///< In each frame once it has been down for `ragdollEventTime`.
    Engine::Event<> LastEvent;  ///< The animation has the body again.

    /// `hitForce` is the velocity of the hit parts, and `overallHitForce` that of all.
    void startRagdoll(std::vector<int> hit_parts = {}, Velocity hitForce = {}, Velocity overallHitForce = {},
                      bool ignoreHitInverval = false);
    void startHitReaction(std::vector<int> hit_parts, Engine::Vec3 forceVelocity, bool ignoreHitInterval = false);
    void blendToAnimation();
    /// The event at the end of a get-up clip.
    void OnGetUp();

    RagdollState state() const { return m_state; }
    bool initialized() const { return m_Initialized; }
    bool acceptHit() const { return m_AcceptHit; }
    bool isGettingUp() const { return m_GettingUp; }
    bool isFullRagdoll() const { return m_FullRagdoll; }
    Engine::Object* rootTransform() const {
        return m_BodyParts.empty() ? nullptr : m_BodyParts.front().transform.Get();
    }
    virtual int bodypartCount() const { return static_cast<int>(m_BodyParts.size()); }
    /// Null beyond the table.
    BodyPartInfo* getBodyPartInfo(int part);

    float ragdollEventTime = 6;  ///< Seconds.
    Engine::ForceMode extraForceMode = Engine::ForceMode::VelocityChange;

protected:
    /// The parts that stay pinned in a hit reaction. Asked once, when the table stands.
    virtual std::vector<int> ConstrainedParts() const = 0;
    virtual bool initialize();
    /// Puts the character where its body lies, before a get-up.
    virtual void StandUp(bool playClip);
    void MoveToGroundBelow(Engine::Vec3 point);

    std::vector<BodyPartInfo> m_BodyParts;
    Engine::Ref<Engine::Animator> m_Animator;

private:
    struct HitRequest {
        std::vector<int> parts;
        Velocity velocity, overallVelocity;
        bool ignoresInterval = false;
    };

    void OnFirstFrame() override { initialize(); }
    void OnLateFrame() override;

    bool BuildTable();
    void createConstraints(std::vector<int> indices);
    bool AcceptsHitNow() const;
    void _enableRagdoll(bool gravity) { SetPhysical(true, gravity); }
    void _disableRagdoll() { SetPhysical(false, false); }
    void SetPhysical(bool physical, bool gravity);
    void _startRagdoll();
    void _startHitReaction();
    void _applyConstraintOnBodyPart(int hitPart);
    void LoosenBones();
    void Unpin();
    void ServeHit(Velocity hitVelocity);
    void UpdateRagdoll();
    void _startTransition();
    void UpdateBlend();

    std::vector<Engine::Ref<Engine::Object>> RagdollBones;  ///< The first is the root.
    Engine::Action _onTimeEnd;  ///< What the character's content does with a body that has lain long enough.
    std::string activeColLayerName = "ColliderLayer", inactiveColLayerName = "ColliderInactiveLayer";
    bool useJoints = true;   ///< Otherwise the bones are unparented, and pinned as kinematic bodies.
    float blendTime = 0.4f;  ///< Seconds.
    HitIntervals hitInterval = HitIntervals::Always;
    float hitTimeInterval = 0.25f;        ///< Seconds between hits, for `Timed`.
    float hitResistance = 2;              ///< Divides a hit's velocity.
    float hitReactionTolerance = 31;      ///< Metres a second above which a hit fells it.
    float hitReactionTimeModifier = 240;  ///< Divides a hit's speed into the seconds of its reaction.

    RagdollState m_state = RagdollState::Animated;
    HitRequest _hit;
    std::vector<int> m_ConstraintIndices;
    int m_ActiveLayer = -1, m_InactiveLayer = -1;
    bool m_Initialized = false, m_InitialRootMotion = false;
    bool m_FireHitReaction = false, m_FireRagdoll = false, m_FireAnimatorBlend = false;
    bool m_AcceptHit = true, m_RagdollEnabled = true, m_FullRagdoll = false, m_HitReactionUnderway = false;
    bool m_GettingUp = false, m_GettingUpEnableInternal = true, m_HitReacWhileGettingUp = false;
    float m_CurrentHitTime = 0, m_CurrentBlendTime = 0, m_CurrentEventTime = 0;
    float m_HitReactionTimer = 0, m_HitReactionMaxTime = 0;
};

/// For the humanoid rig: it gets up with a clip, from its back or its front.
class RagdollManagerHum : public RagdollManager {
public:
    static void Describe(Engine::Type<RagdollManagerHum>& type);

    int bodypartCount() const override { return static_cast<int>(BodyParts::BODY_PART_COUNT); }

private:
    std::vector<int> ConstrainedParts() const override;
    bool initialize() override;
    void StandUp(bool playClip) override;

    bool enableGetUpAnimation = true;
    std::string nameOfGetUpFromBackState = "GetUpBack", nameOfGetUpFromFrontState = "GetUpFront";
    Engine::Ref<Engine::Object> m_OrientTransform;  ///< Rides on the hips, and faced the way the character did.
};

/// For any other rig.
class RagdollManagerGen : public RagdollManager {
private:
    std::vector<int> ConstrainedParts() const override;
};

}  // namespace QMFramework
