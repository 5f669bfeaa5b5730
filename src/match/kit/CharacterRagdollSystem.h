#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Physics.h"
#include "player/controller/IController.h"

namespace Trivex {

/// What a body that can go limp offers to the health and the controller that drive it.
class IRagdollCallbacks {
public:
    /// Casts against the character's own body parts only.
    virtual bool Raycast(const Engine::Ray& ray, std::optional<Engine::Physics::Hit>& hit, float distance) = 0;
    /// Steers a limp body through the air.
    virtual void AddExtraMove(Engine::Vec3 move) = 0;
    virtual bool IsRagdolled() const = 0;
    /// On goes limp at once; off gets up once the body is at rest.
    virtual void IsRagdolled(bool value) = 0;

protected:
    ~IRagdollCallbacks() = default;
};

/// One character's ragdoll: it goes limp, or falls limp by itself, waits until the body lies still, and gets up from
/// its back or its front, blending from where it lies into the get-up clip.
class CharacterRagdollSystem : public Engine::Component, public IRagdollCallbacks {
public:
    enum class RagdollState { Animated, WaitStablePosition, Ragdolled, BlendToAnim };

    struct RigidbodyComponent {
        Engine::RigidBody* GetRigidBody() const { return rigidBody; }
        Engine::ConeTwistJoint* GetJoint() const { return joint; }
        Engine::Vec3 GetConnectedAnchorDefault() const { return connectedAnchorDefault; }

        Engine::Ref<Engine::RigidBody> rigidBody;
        Engine::Ref<Engine::ConeTwistJoint> joint;
        Engine::Vec3 connectedAnchorDefault{0};
    };

    struct TransformComponent {
        Engine::Object* GetTransform() const { return transform; }
        Engine::Vec3 GetPosition() const { return position; }
        void SetPosition(Engine::Vec3 value) { position = value; }
        Engine::Quat GetRotation() const { return rotation; }
        void SetRotation(const Engine::Quat& value) { rotation = value; }
        Engine::Vec3 GetStoredPosition() const { return storedPosition; }
        void SetStoredPosition(Engine::Vec3 value) { storedPosition = value; }
        Engine::Quat GetStoredRotation() const { return storedRotation; }
        void SetStoredRotation(const Engine::Quat& value) { storedRotation = value; }

        Engine::Ref<Engine::Object> transform;
        Engine::Vec3 position{0};  ///< The local pose that the blend wrote last.
        Engine::Quat rotation;
        Engine::Vec3 storedPosition{0};  ///< The local pose in which it got up.
        Engine::Quat storedRotation;
    };

    static constexpr float RagdollToMecanimBlendTime = 0.5f;

    static void Describe(Engine::Type<CharacterRagdollSystem>& type);

    bool Raycast(const Engine::Ray& ray, std::optional<Engine::Physics::Hit>& hit, float distance) override;
    void AddExtraMove(Engine::Vec3 move) override;
    bool IsRagdolled() const override;
    void IsRagdolled(bool value) override;
    /// Gets up once at rest, if it is limp.
    void RagdollOut();

    const std::string& GetAnimationGetUpFromBelly() const { return animationGetUpFromBelly; }
    void SetAnimationGetUpFromBelly(std::string value) { animationGetUpFromBelly = std::move(value); }
    const std::string& GetAnimationGetUpFromBack() const { return animationGetUpFromBack; }
    void SetAnimationGetUpFromBack(std::string value) { animationGetUpFromBack = std::move(value); }
    float GetAirSpeed() const { return AirSpeed; }
    void SetAirSpeed(float value) { AirSpeed = value; }
    Engine::Object* GetHipsTransform() const { return hipsTransform; }
    void SetHipsTransform(Engine::Object* value) { hipsTransform = value; }
    Engine::RigidBody* GetHipsTransformRigid() const { return hipsTransformRigid; }
    void SetHipsTransformRigid(Engine::RigidBody* value) { hipsTransformRigid = value; }
    float GetRagdollingEndTime() const { return ragdollingEndTime; }
    Engine::Vec3 GetStoredHipsPosition() const { return storedHipsPosition; }
    void SetStoredHipsPosition(Engine::Vec3 value) { storedHipsPosition = value; }
    Engine::Vec3 GetStoredHipsPositionPrivAnim() const { return storedHipsPositionPrivAnim; }
    void SetStoredHipsPositionPrivAnim(Engine::Vec3 value) { storedHipsPositionPrivAnim = value; }
    Engine::Vec3 GetStoredHipsPositionPrivBlend() const { return storedHipsPositionPrivBlend; }
    void SetStoredHipsPositionPrivBlend(Engine::Vec3 value) { storedHipsPositionPrivBlend = value; }
    Engine::Animator* GetAnimator() const { return animator; }
    IController* GetControllerCallbacks() const { return controller; }
    RagdollState GetState() const { return ragdollState; }

    /// Whether the body lies on its back, judged by its thighs.
    bool IsOnBack() const;

private:
    void OnCreate() override;
    void OnFirstFrame() override { ActivateRagdollParts(false); }
    void OnFixedStep() override;
    void OnLateFrame() override;

    void ActivateRagdollParts(bool activate);
    Engine::Sequence EaseJoint(RigidbodyComponent part);
    void RagdollIn();
    void GetUp();
    /// Moves the character under its lying hips, onto the floor below them.
    void StandWhereTheHipsLie();
    /// Turns the character to face from the head to the hips when it lies on its back, the other way on its belly,
    /// with the hips kept as they lie.
    void TurnAlongTheBody(bool onBack);
    /// Keeps every bone's lying pose, for the blend into the get-up clip.
    void StoreBonePoses();
    /// The height of the floor below the hips over the character's own position, or that of the hips where no floor
    /// is there.
    float FloorBelowHips() const;
    void BlendToAnimation();

    std::string animationGetUpFromBelly = "GetUp.GetUpFromBelly", animationGetUpFromBack = "GetUp.GetUpFromBack";
    float AirSpeed = 5;
    float ragdollingEndTime = 0;  ///< Seconds of game time.
    RagdollState ragdollState = RagdollState::Animated;
    Engine::Ref<Engine::Object> hipsTransform;
    Engine::Ref<Engine::RigidBody> hipsTransformRigid;
    Engine::Vec3 storedHipsPosition{0}, storedHipsPositionPrivAnim{0}, storedHipsPositionPrivBlend{0};
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<IController> controller;
    std::vector<RigidbodyComponent> rigidbodyComponents;
    std::vector<TransformComponent> transformComponents;
};

}  // namespace Trivex
