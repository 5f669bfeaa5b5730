/*
 * Turns a character from animated motion into a limp physics body and back. OnCreate gathers the
 * bodies, joints and transforms once, and ActivateRagdollParts flips them between the two modes.
 * After RagdollIn the body falls freely; in WaitStablePosition the fixed step waits for slow hips
 * and then calls GetUp, which moves the character under its hips, stores the lying pose and starts
 * a clip. The late frame mixes that pose into the clip until the state is Animated again.
 * ragdollState decides which of these steps runs.
 */
#include "match/kit/CharacterRagdollSystem.h"

#include "engine/physics/Collider.h"

using namespace Engine;

namespace Trivex {
namespace {

constexpr float FallSpeed = -10;         ///< Metres a second downwards at which a character goes limp by itself.
constexpr float RestSpeed = 0.1f;        ///< Metres a second of the hips at which a limp body lies still.
constexpr float JointEasingTime = 0.3f;  ///< Seconds in which a freed limb comes back to its limits.
constexpr float FreeAngle = 177;         ///< Degrees: a joint limit that holds nothing.

// Parents come before their children in the list. An inactive child is left out with its whole
// branch, while the object passed in is added whatever its state.
void CollectTransforms(Object& object, std::vector<CharacterRagdollSystem::TransformComponent>& into) {
    into.push_back({&object});
    for (Object* child : object.Children()) {
        if (child->IsActive()) CollectTransforms(*child, into);
    }
}

// A collider on the body's own object wins; otherwise a direct child named after it is searched,
// such as "Arm_ColliderRotator" for "Arm". Null when neither is there, so callers must test.
Collider* ColliderOf(const RigidBody& body) {
    if (auto* collider = body.Owner().Find<Collider>()) return collider;
    const std::string rotator = body.Owner().Name() + "_ColliderRotator";
    for (Object* child : body.Owner().Children()) {
        if (child->Name() == rotator) return child->Find<Collider>();
    }
    return nullptr;
}

}  // namespace

REGISTER_TYPE(CharacterRagdollSystem);

void CharacterRagdollSystem::Describe(Type<CharacterRagdollSystem>& type) {
    type.Field("animationGetUpFromBelly", &CharacterRagdollSystem::animationGetUpFromBelly)
        .Field("animationGetUpFromBack", &CharacterRagdollSystem::animationGetUpFromBack)
        .Field("AirSpeed", &CharacterRagdollSystem::AirSpeed)
        .Readout("ragdollState", &CharacterRagdollSystem::ragdollState)
        .Readout("ragdollingEndTime", &CharacterRagdollSystem::ragdollingEndTime);
}

void CharacterRagdollSystem::OnCreate() {
    animator = Find<Animator>();
    hipsTransform = animator ? animator->Bone(HumanBone::Hips) : nullptr;
    hipsTransformRigid = hipsTransform ? hipsTransform->Find<RigidBody>() : nullptr;
    controller = Find<IController>();

    for (RigidBody* body : Owner().FindAllInChildren<RigidBody>(Inactive::Include)) {
        // The character's own body is no limb, so ActivateRagdollParts must not switch it between
        // kinematic and dynamic.
        if (&body->Owner() == &Owner()) continue;
        auto* joint = body->Owner().Find<ConeTwistJoint>();
        // The anchor is read before any easing moves it, as EaseJoint needs the original to come
        // back to.
        rigidbodyComponents.push_back({body, joint, joint ? joint->ConnectedAnchor() : Vec3{0}});
    }
    CollectTransforms(Owner(), transformComponents);
}

// Limp means controller off, colliders solid and bodies dynamic; animated means controller on,
// colliders as triggers and bodies kinematic.
void CharacterRagdollSystem::ActivateRagdollParts(bool activate) {
    if (controller) controller->ControllerEnabled(!activate);

    for (const RigidbodyComponent& part : rigidbodyComponents) {
        if (!part.rigidBody) continue;
        if (Collider* collider = ColliderOf(*part.rigidBody)) collider->SetTrigger(!activate);

        part.rigidBody->SetKinematic(!activate);
        // A running easing holds auto-connect off, so going limp again meanwhile starts no second
        // one, which would take the half-opened limits for the real ones.
        if (activate && part.joint && part.joint->AutoConnects()) Start(EaseJoint(part));
    }
}

// The part is taken by value because the sequence outlives the loop that starts it. After each
// wait part.joint is tested before the joint is touched again. Limits open wide and close
// linearly: a high twist of 20 degrees stands at 98.5 halfway, between 177 and 20.
Sequence CharacterRagdollSystem::EaseJoint(RigidbodyComponent part) {
    ConeTwistJoint& joint = *part.joint;
    const float highTwist = joint.highTwist, lowTwist = joint.lowTwist, swing1 = joint.swing1, swing2 = joint.swing2;
    const RigidBody* connected = joint.ConnectedBody();
    // The anchor starts where the limb is now, in the connected body's space or in the world
    // without one, so the joint does not pull the limb at once.
    const Vec3 startAnchor = connected ? connected->Owner().PointToLocal(part.rigidBody->Owner().Position())
                                       : part.rigidBody->Owner().Position();
    joint.SetAutoConnect(false);

    for (float t = 0; t < 1; t += Time::Delta() / JointEasingTime) {
        joint.SetConnectedAnchor(Math::Lerp(startAnchor, part.connectedAnchorDefault, t));
        joint.highTwist = Math::Lerp(FreeAngle, highTwist, t);
        joint.lowTwist = Math::Lerp(-FreeAngle, lowTwist, t);
        joint.swing1 = Math::Lerp(FreeAngle, swing1, t);
        joint.swing2 = Math::Lerp(FreeAngle, swing2, t);
        co_await NextFrame();
        if (!part.joint) co_return;
    }
    // The loop ends before it writes a t of 1, so the exact anchor is set here and the exact
    // limits after the next physics step.
    joint.SetConnectedAnchor(part.connectedAnchorDefault);
    co_await FixedStep();
    if (!part.joint) co_return;

    joint.SetAutoConnect(true);
    joint.highTwist = highTwist;
    joint.lowTwist = lowTwist;
    joint.swing1 = swing1;
    joint.swing2 = swing2;
}

void CharacterRagdollSystem::OnFixedStep() {
    // GetUp leaves the state at BlendToAnim, so the fall test below cannot make the body limp
    // again in the same step.
    if (ragdollState == RagdollState::WaitStablePosition && hipsTransformRigid &&
        Math::Length(hipsTransformRigid->Velocity()) < RestSpeed) {
        GetUp();
    }
    if (ragdollState == RagdollState::Animated && controller && controller->GetVelocity().y < FallSpeed) {
        RagdollIn();
        // Overrides the Ragdolled state that RagdollIn has just set: a body that fell by itself
        // gets up by itself, while one made limp by a caller stays down until RagdollOut.
        ragdollState = RagdollState::WaitStablePosition;
    }
}

void CharacterRagdollSystem::RagdollIn() {
    ActivateRagdollParts(true);
    if (animator) animator->SetEnabled(false);
    ragdollState = RagdollState::Ragdolled;

    const Vec3 velocity = controller ? controller->GetVelocity() : Vec3{0};
    for (const RigidbodyComponent& part : rigidbodyComponents) {
        if (part.rigidBody) part.rigidBody->SetVelocity(velocity);
    }
}

bool CharacterRagdollSystem::IsRagdolled() const {
    return ragdollState == RagdollState::WaitStablePosition || ragdollState == RagdollState::Ragdolled;
}

void CharacterRagdollSystem::IsRagdolled(bool value) {
    value ? RagdollIn() : RagdollOut();
}

// Changes the state only; the rise itself comes from OnFixedStep. In the other three states the
// call does nothing.
void CharacterRagdollSystem::RagdollOut() {
    if (ragdollState == RagdollState::Ragdolled) ragdollState = RagdollState::WaitStablePosition;
}

bool CharacterRagdollSystem::IsOnBack() const {
    const Object* left = animator ? animator->Bone(HumanBone::LeftThigh) : nullptr;
    const Object* right = animator ? animator->Bone(HumanBone::RightThigh) : nullptr;
    if (!left || !right || !hipsTransform) return false;

    const auto flat = [this](const Object& thigh) {
        Vec3 offset = thigh.Position() - hipsTransform->Position();
        offset.y = 0;
        return offset;
    };
    // The turn that brings the left thigh onto the world's right axis is applied to the right
    // thigh too, and the sign of its z gives the side. With flat offsets of (1, 0, 0) and (-1, 0,
    // -0.2) the turn is none and z is -0.2, so the body is on its back.
    return (Math::FromToRotation(flat(*left), Axis::Right) * flat(*right)).z < 0;
}

float CharacterRagdollSystem::FloorBelowHips() const {
    const Vec3 hips = hipsTransform->Position();
    std::optional<float> floor;
    for (const Physics::Hit& hit : Physics::RaycastAll({hips, Axis::Down}, Math::Infinity, LayerMask::All())) {
        if (&hit.collider->Owner().Root() == &Owner().Root()) continue;
        // The highest hit wins: surfaces at 0.5 and -3 give 0.5, which for a character at a height
        // of 2 returns -1.5.
        floor = std::max(floor.value_or(hit.point.y), hit.point.y);
    }
    return floor ? *floor - Owner().Position().y : hips.y - Owner().Position().y;
}

// The order matters. The character is moved and turned first, since that changes the local pose of
// the hips, and only then are the poses stored that the blend starts from.
void CharacterRagdollSystem::GetUp() {
    ragdollingEndTime = static_cast<float>(Time::Now());
    if (animator) animator->SetEnabled(true);
    ragdollState = RagdollState::BlendToAnim;
    storedHipsPositionPrivAnim = storedHipsPositionPrivBlend = Vec3{0};
    storedHipsPosition = hipsTransform->Position();

    StandWhereTheHipsLie();
    const bool onBack = IsOnBack();
    TurnAlongTheBody(onBack);
    StoreBonePoses();
    if (animator) animator->Play(onBack ? animationGetUpFromBack : animationGetUpFromBelly);
    ActivateRagdollParts(false);
}

void CharacterRagdollSystem::StandWhereTheHipsLie() {
    // The hips stay put while the character moves under them.
    Vec3 shift = storedHipsPosition - Owner().Position();
    shift.y = FloorBelowHips();
    Owner().SetPosition(Owner().Position() + shift);
    // Moving the character carried the hips along as part of it, so they are put back in the
    // world.
    hipsTransform->SetPosition(storedHipsPosition);
}

void CharacterRagdollSystem::TurnAlongTheBody(bool onBack) {
    const Object* head = animator ? animator->Bone(HumanBone::Head) : nullptr;
    Vec3 direction = head ? hipsTransform->Position() - head->Position() : Owner().Forward();
    direction.y = 0;
    direction = Math::Normalized(direction);
    if (!onBack) direction = -direction;
    const Quat turn = Math::FromToRotation(Owner().Forward(), direction);
    const Quat hipsRotation = hipsTransform->Rotation();
    Owner().SetRotation(turn * Owner().Rotation());
    hipsTransform->SetRotation(hipsRotation);
    hipsTransform->SetPosition(storedHipsPosition);
}

void CharacterRagdollSystem::StoreBonePoses() {
    for (TransformComponent& part : transformComponents) {
        if (!part.transform) continue;
        // Both copies start equal, so a bone that the clip has not moved yet counts as untouched
        // in the first blend.
        part.rotation = part.storedRotation = part.transform->LocalRotation();
        part.position = part.storedPosition = part.transform->LocalPosition();
    }
}

void CharacterRagdollSystem::OnLateFrame() {
    if (ragdollState == RagdollState::BlendToAnim) BlendToAnimation();
}

// The share f of the lying pose falls from 1 to 0 over 0.5 seconds: 0.125 seconds after getting up
// it is 0.75.
void CharacterRagdollSystem::BlendToAnimation() {
    const float now = static_cast<float>(Time::Now());
    const float t = Math::InverseLerp(ragdollingEndTime, ragdollingEndTime + RagdollToMecanimBlendTime, now);
    const float f = 1 - t;

    // Hips that are not where the last blend put them were moved by the clip, and that is the new
    // target. Otherwise the old target stays, or the blend would feed on its own result.
    if (hipsTransform->Position() != storedHipsPositionPrivBlend)
        storedHipsPositionPrivAnim = hipsTransform->Position();
    storedHipsPositionPrivBlend = Math::Lerp(storedHipsPositionPrivAnim, storedHipsPosition, f);
    hipsTransform->SetPosition(storedHipsPositionPrivBlend);

    for (TransformComponent& part : transformComponents) {
        if (!part.transform) continue;
        Object& bone = *part.transform;
        // The same test for each bone: one still in the rotation written last is left alone, since
        // blending it again would draw it back towards the lying pose.
        if (bone.LocalRotation() != part.rotation) {
            part.rotation = Math::Slerp(bone.LocalRotation(), part.storedRotation, f);
            bone.SetLocalRotation(part.rotation);
            part.position = Math::Slerp(bone.LocalPosition(), part.storedPosition, f);
            bone.SetLocalPosition(part.position);
        }
    }
    if (f <= 0) ragdollState = RagdollState::Animated;
}

void CharacterRagdollSystem::AddExtraMove(Vec3 move) {
    if (!IsRagdolled()) return;

    // Height is dropped, so a limp body is steered only sideways. A move of 1 at an AirSpeed of 5
    // adds 0.05 to the velocity of each body per call, whatever its mass.
    const Vec3 push = Vec3{move.x * AirSpeed, 0, move.z * AirSpeed} / 100.0f;
    for (const RigidbodyComponent& part : rigidbodyComponents) {
        if (part.rigidBody) part.rigidBody->AddForce(push, ForceMode::VelocityChange);
    }
}

bool CharacterRagdollSystem::Raycast(const Ray& ray, std::optional<Physics::Hit>& hit, float distance) {
    for (const Physics::Hit& candidate : Physics::RaycastAll(ray, distance, LayerMask::All())) {
        Object& target = candidate.collider->Owner();
        if (&target != &Owner() && &target.Root() == &Owner().Root()) {
            hit = candidate;
            return true;
        }
    }
    // Emptied on a miss, so that the caller does not read a hit from an earlier cast.
    hit.reset();
    return false;
}

}  // namespace Trivex
