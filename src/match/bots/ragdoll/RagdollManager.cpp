/*
 * Switches a character's bones between animation and physics, and blends them back. Callers only
 * leave requests, which the late frame serves in a fixed order: hit reaction, full ragdoll, blend.
 * Both kinds of hit share one stored request, so a newer one replaces the parts and velocity of
 * one not yet served. A full ragdoll lies until a blend is requested and then waits for the get-up
 * event, while a hit reaction requests its own blend when its time is up. The bone table must be
 * built before anything else works, and the humanoid class adds a get-up clip and heading.
 */
#include "match/bots/ragdoll/RagdollManager.h"

#include "engine/physics/Physics.h"
#include "match/bots/combat/HitBox.h"

using namespace Engine;

namespace QMFramework {
namespace {

// A missing layer gives a negative number, for which SetPhysical leaves the bones on the layer
// they have.
int FindLayer(const std::string& name) {
    const int layer = Layers::Find(name);
    if (layer < 0) Log::Error("Cannot find {} layer. Does it exist.", name);
    return layer;
}

bool Fail(const char* error) {
    Log::Error("{}", error);
    return false;
}

}  // namespace

REGISTER_TYPE(RagdollManagerGen);
REGISTER_TYPE(RagdollManager);

void RagdollManager::Describe(Type<RagdollManager>& type) {
    type.Field("RagdollBones", &RagdollManager::RagdollBones)
        .Field("activeColLayerName", &RagdollManager::activeColLayerName)
        .Field("inactiveColLayerName", &RagdollManager::inactiveColLayerName)
        .Field("useJoints", &RagdollManager::useJoints)
        .Field("blendTime", &RagdollManager::blendTime)
        .Field("hitInterval", &RagdollManager::hitInterval)
        .Field("hitTimeInterval", &RagdollManager::hitTimeInterval)
        .Field("hitResistance", &RagdollManager::hitResistance)
        .Field("hitReactionTolerance", &RagdollManager::hitReactionTolerance)
        .Field("hitReactionTimeModifier", &RagdollManager::hitReactionTimeModifier)
        .Field("ragdollEventTime", &RagdollManager::ragdollEventTime)
        .Field("extraForceMode", &RagdollManager::extraForceMode)
        .Field("onTimeEnd", &RagdollManager::_onTimeEnd)
        .Readout("state", &RagdollManager::state)
        .Method("OnGetUp", &RagdollManager::OnGetUp)
        .Method("blendToAnimation", &RagdollManager::blendToAnimation);
}

void RagdollManager::startRagdoll(std::vector<int> hit_parts, Velocity hitForce, Velocity overallHitForce,
                                  bool ignoreHitInverval) {
    // The lying time starts again with each request, so a body that is already down gets the full
    // `ragdollEventTime` once more.
    m_CurrentEventTime = 0;
    m_HitReacWhileGettingUp = false;
    _hit = {std::move(hit_parts), hitForce, overallHitForce, ignoreHitInverval};
    m_FireRagdoll = true;
}

void RagdollManager::startHitReaction(std::vector<int> hit_parts, Vec3 forceVelocity, bool ignoreHitInterval) {
    _hit = {std::move(hit_parts), forceVelocity, _hit.overallVelocity, ignoreHitInterval};
    m_FireHitReaction = true;
}

void RagdollManager::blendToAnimation() {
    // The extra forces are dropped here so that they do not push the body in its next fall.
    for (BodyPartInfo& part : m_BodyParts) part.extraForce = {};
    m_FireAnimatorBlend = true;
}

void RagdollManager::OnGetUp() {
    // An animation event may arrive before the table stands, when there may be no animator to
    // restore.
    if (!m_Initialized) return;

    m_GettingUp = m_HitReacWhileGettingUp = false;
    m_Animator->SetApplyRootMotion(m_InitialRootMotion);
    m_state = RagdollState::Animated;
    OnGetUpFunc.Raise();
    LastEvent.Raise();
}

BodyPartInfo* RagdollManager::getBodyPartInfo(int part) {
    // Both limits matter, since a subclass may fix the count. The humanoid's is 11, so part 11 is
    // null even with 13 bones, and part 10 is null with only 9.
    return part >= 0 && part < bodypartCount() && part < std::ssize(m_BodyParts) ? &m_BodyParts[part] : nullptr;
}

bool RagdollManager::initialize() {
    if (m_Initialized) return false;

    m_ActiveLayer = FindLayer(activeColLayerName);
    m_InactiveLayer = FindLayer(inactiveColLayerName);
    m_Animator = Find<Animator>();
    // The table has to stand before the constraints are made, because their indices are checked
    // against it.
    if (!BuildTable()) return false;

    m_InitialRootMotion = m_Animator->AppliesRootMotion();
    // Starting with a full interval lets the first hit through under `Timed`.
    m_CurrentHitTime = hitTimeInterval;
    createConstraints(ConstrainedParts());
    m_Initialized = true;
    // `m_RagdollEnabled` starts out true, so this first call is not skipped as a repeat and really
    // makes the bones kinematic.
    _disableRagdoll();
    return true;
}

void RagdollManager::StandUp(bool) {
    MoveToGroundBelow(rootTransform()->Position());
}

void RagdollManager::MoveToGroundBelow(Vec3 point) {
    constexpr float Lift = 0.01f, Reach = 20;
    // The character's own bones lie on these two layers; without the mask the ray could stop at
    // its body instead of the floor.
    const LayerMask notItself = ~(LayerMask::Only(m_ActiveLayer) | LayerMask::Only(m_InactiveLayer));
    const auto ground = Physics::Raycast({point + Axis::Up * Lift, Axis::Down}, Reach, notItself);
    // With no ground within reach, the character is put at the point itself.
    Owner().SetPosition(ground ? ground->point : point);
}

void RagdollManager::OnLateFrame() {
    if (!m_Initialized) return;

    // Decided once, before any request is served, so a reaction that changes the state does not
    // alter the answer for a ragdoll request in the same frame.
    m_AcceptHit = AcceptsHitNow();
    m_CurrentHitTime += Time::Delta();
    // Each flag is cleared before its request is served, so a request refused now is not tried
    // again in the next frame.
    if (std::exchange(m_FireHitReaction, false)) _startHitReaction();
    if (std::exchange(m_FireRagdoll, false)) _startRagdoll();
    if (std::exchange(m_FireAnimatorBlend, false)) _startTransition();

    if (m_state == RagdollState::Ragdoll) UpdateRagdoll();
    if (m_state == RagdollState::Blend) UpdateBlend();
}

bool RagdollManager::BuildTable() {
    if (!m_Animator) return Fail("object cannot be null.");
    if (RagdollBones.empty()) return Fail("Ragdoll bones not found");

    for (Object* bone : RagdollBones) {
        // One bone without a rigid body rejects the whole table, so later code can use `rigidBody`
        // unchecked.
        if (!bone || !bone->Find<RigidBody>()) return Fail("ragdoll is incomplete or missing");

        const auto* hitBox = bone->Find<Ostrel::HitBox>();
        const std::vector<Collider*> colliders = bone->FindAll<Collider>();
        m_BodyParts.push_back({.index = hitBox ? hitBox->Index() : -1,
                               .transform = bone,
                               .orig_parent = bone->Parent(),
                               .colliders = {colliders.begin(), colliders.end()},
                               .rigidBody = bone->Find<RigidBody>(),
                               .origLocalPosition = bone->LocalPosition()});
    }
    return true;
}

void RagdollManager::createConstraints(std::vector<int> indices) {
    // Indices outside the table are dropped here, which lets the pinning code index `m_BodyParts`
    // directly.
    std::erase_if(indices, [this](int index) { return !getBodyPartInfo(index); });
    m_ConstraintIndices = std::move(indices);
    if (!useJoints) return;

    for (const int index : m_ConstraintIndices) {
        BodyPartInfo& part = m_BodyParts[index];
        part.constraintJoint = &part.transform->Add<SixAxisJoint>();
        // The joints begin entirely free and hold nothing until a hit reaction locks them.
        part.constraintJoint->SetLinear(SixAxisJoint::AllFree);
        part.constraintJoint->SetAngular(SixAxisJoint::AllFree);
    }
}

bool RagdollManager::AcceptsHitNow() const {
    switch (hitInterval) {
        case HitIntervals::OnBlend: return m_state != RagdollState::Ragdoll;
        case HitIntervals::OnGettingUp:
            return m_state == RagdollState::GettingUpAnim || m_state == RagdollState::Animated;
        case HitIntervals::OnAnimated: return m_state == RagdollState::Animated;
        case HitIntervals::Timed: return m_CurrentHitTime >= hitTimeInterval;
        default: return true;
    }
}

void RagdollManager::SetPhysical(bool physical, bool gravity) {
    // A repeated switch changes nothing, so a second hit on a falling body keeps its layers,
    // gravity and kinematic settings.
    if (std::exchange(m_RagdollEnabled, physical) == physical) return;

    const int layer = physical ? m_ActiveLayer : m_InactiveLayer;
    for (const BodyPartInfo& part : m_BodyParts) {
        for (Collider* collider : part.colliders) {
            if (collider && physical) collider->SetTrigger(false);
        }
        part.rigidBody->SetUseGravity(gravity);
        part.rigidBody->SetKinematic(!physical);
        if (layer >= 0) part.transform->SetLayer(layer);
    }
    // Every switch restarts the blend clock, so a blend cut short by a hit does not leave its
    // progress to the next one.
    m_CurrentBlendTime = 0;
}

void RagdollManager::_startRagdoll() {
    if (!m_AcceptHit && !_hit.ignoresInterval) return;

    _enableRagdoll(true);
    m_Animator->SetEnabled(false);
    m_state = RagdollState::Ragdoll;
    // Marks the coming blend as one that leads into a get-up.
    m_FullRagdoll = m_GettingUp = true;
    // A blend requested for the same frame is dropped, or the body would be taken back as soon as
    // it fell.
    m_HitReacWhileGettingUp = m_FireAnimatorBlend = false;
    m_CurrentHitTime = 0;
    // A fall during a hit reaction must free the pinned parts first. This comes after the switch
    // to physics, since Unpin takes the kinematic setting from it.
    if (std::exchange(m_HitReactionUnderway, false)) Unpin();
    LoosenBones();
    ServeHit(_hit.velocity);
}

void RagdollManager::_startHitReaction() {
    if (_hit.parts.empty() || (!m_AcceptHit && !_hit.ignoresInterval)) return;
    // Applies this frame's blend step first, so physics takes over from the blended pose. It may
    // also finish the blend and change the state.
    if (m_state == RagdollState::Blend) UpdateBlend();
    // A body already under physics takes the velocity without resistance, and its reaction time is
    // not extended.
    if (m_state == RagdollState::Ragdoll) return ServeHit(_hit.velocity);

    // Resistance below 1 counts as 1, so it never strengthens a hit. At 2, a speed of 20 becomes
    // 10, and 1.5 becomes 0.75, which is too weak and is ignored below.
    const Vec3 velocity = _hit.velocity.value_or(Vec3(0)), resisted = velocity / std::max(1.0f, hitResistance);
    if (Math::Length(resisted) < 1) return;

    const auto isHit = [this](int index) { return std::ranges::count(_hit.parts, index) > 0; };
    // The check for an empty list is needed because `all_of` is true for no elements, which would
    // turn every hit into a fall.
    const bool takesItsLegs = !m_ConstraintIndices.empty() && std::ranges::all_of(m_ConstraintIndices, isHit);
    if (takesItsLegs || Math::Length(velocity) > hitReactionTolerance) {
        // The tolerance is compared with the speed before resistance: with a limit of 31, a hit at
        // 40 fells the body and moves all of it at 20.
        if (!takesItsLegs) _hit.overallVelocity = velocity * 0.5f;
        m_CurrentEventTime = 0;
        return _startRagdoll();
    }

    m_Animator->SetEnabled(false);
    m_state = RagdollState::Ragdoll;
    m_FullRagdoll = false;
    // Remembers a get-up that this hit interrupts, so that the blend afterwards does not start
    // another one.
    m_HitReacWhileGettingUp = m_GettingUp;
    m_HitReactionUnderway = true;
    m_HitReactionTimer = m_CurrentHitTime = 0;
    // At the default of 240, a hit at 24 metres a second lasts 0.1 seconds. A modifier of zero
    // ends the reaction at its first update.
    m_HitReactionMaxTime = hitReactionTimeModifier > 0 ? Math::Length(velocity) / hitReactionTimeModifier : 0;
    LoosenBones();
    _enableRagdoll(true);
    // Pinning follows the switch to physics, which would otherwise make the pinned kinematic
    // bodies movable again.
    for (const int part : _hit.parts) _applyConstraintOnBodyPart(part);
    _hit.overallVelocity.reset();
    ServeHit(resisted);
}

void RagdollManager::_applyConstraintOnBodyPart(int hitPart) {
    for (const int index : m_ConstraintIndices) {
        const BodyPartInfo& part = m_BodyParts[index];
        if (index == hitPart) continue;
        if (!part.constraintJoint) {
            part.rigidBody->SetKinematic(true);
            continue;
        }
        // The anchor is the first child bone, or the bone's own origin if it has none. Only linear
        // movement is locked, so the bone can still turn there.
        part.constraintJoint->SetAnchor(part.transform->ChildCount() > 0 ? part.transform->Child(0).LocalPosition()
                                                                         : Vec3(0));
        part.constraintJoint->SetLinear(SixAxisJoint::AllLocked);
    }
}

void RagdollManager::LoosenBones() {
    if (useJoints) return;
    // The root keeps its parent. The others go directly under the character, so that no bone drags
    // along those below it.
    for (const BodyPartInfo& part : std::span(m_BodyParts).subspan(1)) part.transform->SetParent(&Owner());
}

void RagdollManager::Unpin() {
    for (const int index : m_ConstraintIndices) {
        const BodyPartInfo& part = m_BodyParts[index];
        if (part.constraintJoint) part.constraintJoint->SetLinear(SixAxisJoint::AllFree);
        // Parts return to the mode the rest of the body is in: kinematic when animation takes
        // over, movable when a reaction becomes a fall.
        part.rigidBody->SetKinematic(!m_RagdollEnabled);
    }
    if (useJoints) return;
    for (const BodyPartInfo& part : std::span(m_BodyParts).subspan(1)) part.transform->SetParent(part.orig_parent);
}

void RagdollManager::ServeHit(Velocity hitVelocity) {
    // The request is emptied before use, so no later hit inherits it. The velocity argument is a
    // copy and survives this.
    const HitRequest hit = std::exchange(_hit, {});
    for (const BodyPartInfo& part : m_BodyParts) {
        if (hit.overallVelocity) part.rigidBody->SetVelocity(*hit.overallVelocity);
    }
    // The hit parts come after the whole body so that their own velocity replaces the overall one.
    for (const int index : hit.parts) {
        if (const BodyPartInfo* part = getBodyPartInfo(index); part && hitVelocity)
            part->rigidBody->SetVelocity(*hitVelocity);
    }
    OnHit.Raise();
}

void RagdollManager::UpdateRagdoll() {
    if (m_HitReactionUnderway) {
        m_HitReactionTimer += Time::Delta();
        // A reaction leaves here, so its time does not count towards `ragdollEventTime`.
        if (m_HitReactionTimer < m_HitReactionMaxTime) return;

        m_HitReactionUnderway = m_GettingUpEnableInternal = false;
        return blendToAnimation();
    }

    m_CurrentEventTime += Time::Delta();
    if (m_CurrentEventTime >= ragdollEventTime) {
        OnTimeEnd.Raise();
        // From this time on the extra forces below are no longer applied.
        return _onTimeEnd.Invoke();
    }

    for (const BodyPartInfo& part : m_BodyParts) {
        if (part.extraForce != Vec3(0)) part.rigidBody->AddForce(part.extraForce, extraForceMode);
    }
}

void RagdollManager::_startTransition() {
    if (m_state != RagdollState::Ragdoll) return;

    _disableRagdoll();
    Unpin();
    // The world poses are saved after the bones have their parents back and before StandUp moves
    // the character, or the blend would not start from where the body lay.
    for (BodyPartInfo& part : m_BodyParts) {
        part.transitionPosition = part.transform->Position();
        part.transitionRotation = part.transform->Rotation();
    }

    const bool getsUp = m_GettingUp && !m_HitReacWhileGettingUp;
    m_Animator->SetEnabled(true);
    // Root motion is off while blending into a get-up, and UpdateBlend restores the initial
    // setting at the end.
    m_Animator->SetApplyRootMotion(!getsUp);
    m_state = RagdollState::Blend;
    m_HitReactionUnderway = false;
    if (getsUp) StandUp(m_GettingUpEnableInternal);
    m_GettingUpEnableInternal = true;
    OnStartTransition.Raise();
}

void RagdollManager::UpdateBlend() {
    m_CurrentBlendTime += Time::Delta();
    // At 0.4 seconds, 0.1 seconds of blending gives 0.25. A blend time of zero finishes in one
    // step and avoids the division.
    const float blend = blendTime > 0 ? m_CurrentBlendTime / blendTime : 1;

    // All are read before any is written, since turning a bone turns those below it.
    std::vector<Quat> animatedRotations;
    for (const BodyPartInfo& part : m_BodyParts) animatedRotations.push_back(part.transform->Rotation());
    for (std::size_t index = 0; index < m_BodyParts.size(); ++index) {
        const BodyPartInfo& part = m_BodyParts[index];
        Object& bone = *part.transform;
        // Only the root travels through the world from where it lay; the other bones return to
        // their original offsets from their parents.
        if (index == 0) {
            bone.SetPosition(Math::Lerp(part.transitionPosition, bone.Position(), blend));
        } else {
            bone.SetLocalPosition(Math::Lerp(bone.LocalPosition(), part.origLocalPosition, blend));
        }
        bone.SetRotation(Math::Slerp(part.transitionRotation, animatedRotations[index], blend));
    }
    if (blend < 1) return;

    m_Animator->SetApplyRootMotion(m_InitialRootMotion);
    m_state = m_GettingUp ? RagdollState::GettingUpAnim : RagdollState::Animated;
    // A body that gets up is not finished yet: OnGetUp raises `LastEvent` for it when the clip
    // ends.
    if (!m_GettingUp) {
        m_HitReacWhileGettingUp = false;
        LastEvent.Raise();
    }
    OnBlendEnd.Raise();
}

REGISTER_TYPE(RagdollManagerHum);

void RagdollManagerHum::Describe(Type<RagdollManagerHum>& type) {
    type.Base<RagdollManager>()
        .Field("enableGetUpAnimation", &RagdollManagerHum::enableGetUpAnimation)
        .Field("nameOfGetUpFromBackState", &RagdollManagerHum::nameOfGetUpFromBackState)
        .Field("nameOfGetUpFromFrontState", &RagdollManagerHum::nameOfGetUpFromFrontState);
}

std::vector<int> RagdollManagerHum::ConstrainedParts() const {
    // The enum values serve as table positions, 9 and 10, so `RagdollBones` must list the bones in
    // the order of `BodyParts`.
    return {static_cast<int>(BodyParts::LeftKnee), static_cast<int>(BodyParts::RightKnee)};
}

bool RagdollManagerHum::initialize() {
    if (!RagdollManager::initialize()) return false;

    m_OrientTransform = &Object::Create("OrientTransform", rootTransform());
    // It takes the character's rotation now, while still upright, and then turns with the root
    // bone. Its axes thus tell front and head in a fall, whichever way the bone's own axes point.
    m_OrientTransform->SetRotation(Owner().Rotation());
    return true;
}

void RagdollManagerHum::StandUp(bool playClip) {
    const bool liesFaceUp = m_OrientTransform->Forward().y > 0;
    // The heading runs towards the feet when face up and towards the head when face down. It is
    // read before the character moves, since the helper moves with it. Face up with the head along
    // +z, it is -z.
    const Vec3 heading = Math::Flat(liesFaceUp ? -m_OrientTransform->Up() : m_OrientTransform->Up());
    MoveToGroundBelow(m_OrientTransform->Position());
    if (!playClip || !enableGetUpAnimation) return;

    m_Animator->Play(liesFaceUp ? nameOfGetUpFromFrontState : nameOfGetUpFromBackState);
    Owner().SetRotation(Math::LookRotation(heading));
}

std::vector<int> RagdollManagerGen::ConstrainedParts() const {
    std::vector<int> knees;
    for (const BodyPartInfo& part : m_BodyParts) {
        if (part.bodyPart == BodyParts::LeftKnee || part.bodyPart == BodyParts::RightKnee) knees.push_back(part.index);
    }
    return knees;
}

}  // namespace QMFramework
