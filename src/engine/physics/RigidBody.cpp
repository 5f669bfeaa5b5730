/*
 * Puts the controls of a rigid body in front of its motion, which holds the velocity and the spin.
 * Forces and torques pass through Accepts, which decides whether they count and wakes the body,
 * and through ToImpulse, which brings the force modes to one unit. Changes of enabled state,
 * parent or kinematic state also make colliders find their place anew.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/detail/HookOrder.h"
#include "engine/physics/detail/Motion.h"

namespace Engine {

REGISTER_TYPE(RigidBody);

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Order(Physics::HookOrder::Body)
        .Field("mass", &RigidBody::_mass)
        .Field("drag", &RigidBody::_drag)
        .Field("angularDrag", &RigidBody::_angularDrag)
        .Field("useGravity", &RigidBody::_useGravity)
        .Field("isKinematic", &RigidBody::_isKinematic)
        .Field("freezePosition", &RigidBody::_freezePosition)
        .Field("freezeRotation", &RigidBody::_freezeRotation)
        .Readout("velocity", &RigidBody::Velocity)
        .Readout("isSleeping", &RigidBody::IsSleeping);
}

RigidBody::RigidBody() : _motion(std::make_unique<Physics::Motion>(*this)) {}

RigidBody::~RigidBody() = default;

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    // For modes that ignore mass, this division cancels the factor from ToImpulse: a
    // VelocityChange of 3 on a mass of 2 becomes an impulse of 6 and adds 3.
    if (Accepts(force)) _motion->velocity += ToImpulse(force, mode) / _motion->Mass();
}

void RigidBody::AddForceAt(Vec3 force, Vec3 point, ForceMode mode) {
    // The point is checked too, before the velocity changes, so a bad one throws without leaving
    // half a push behind.
    if (!Accepts(force) || !Accepts(point)) return;

    AddForce(force, mode);
    _motion->spin += _motion->SpinFrom(Math::Cross(point - _motion->CenterOfMass(), ToImpulse(force, mode)));
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!Accepts(torque)) return;

    const Vec3 impulse = ToImpulse(torque, mode);
    const bool ignoresMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // Modes that ignore mass also ignore how the mass is spread: a VelocityChange of 4 adds 4 to
    // the spin of a body of any shape.
    _motion->spin += ignoresMass ? impulse / _motion->Mass() : _motion->SpinFrom(impulse);
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, float lift, ForceMode mode) {
    if (!_motion->IsDynamic()) return;

    const Vec3 point = _motion->NearestPoint(center);
    // The force fades in a straight line with the distance to the body's nearest point: 4 away at
    // radius 10 leaves 0.6. Without a positive radius it does not fade at all.
    const float share = radius > 0 ? 1 - Math::Distance(point, center) / radius : 1;
    if (share <= 0) return;

    // Lift is added before normalizing, so it tilts the push upwards without making it stronger.
    // If nothing is left to give a direction, the push goes straight up.
    const Vec3 away = Math::Normalized(_motion->CenterOfMass() - center + Axis::Up * lift);
    AddForceAt((away == Vec3(0) ? Axis::Up : away) * force * share, point, mode);
}

Vec3 RigidBody::Velocity() const {
    return _motion->velocity;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    // Zero skips Accepts, so it can also stop a kinematic body and does not wake a sleeping one.
    if (velocity == Vec3(0) || Accepts(velocity)) _motion->velocity = velocity;
}

Vec3 RigidBody::AngularVelocity() const {
    return _motion->spin;
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (velocity == Vec3(0) || Accepts(velocity)) _motion->spin = velocity;
}

void RigidBody::SetKinematic(bool isKinematic) {
    if (std::exchange(_isKinematic, isKinematic) == isKinematic) return;

    _motion->Sleep();
    // Loops over a copy, so that a solid that leaves or joins the list while it is rebound cannot
    // upset the loop.
    for (Physics::Solid* solid : std::vector(_motion->solids)) solid->Rebind();
    _motion->Wake();
}

bool RigidBody::IsSleeping() const {
    return !_motion->IsAwake();
}

void RigidBody::Sleep() {
    _motion->Sleep();
}

void RigidBody::WakeUp() {
    _motion->Wake();
}

void RigidBody::SetMass(float mass) {
    _mass = mass;
    _motion->Reshape();
}

void RigidBody::SetUseGravity(bool useGravity) {
    if (std::exchange(_useGravity, useGravity) != useGravity) _motion->Wake();
}

void RigidBody::OnDespawned() {
    _motion->velocity = _motion->spin = Vec3(0);
}

void RigidBody::OnEnable() {
    WatchMoves();
    Physics::RebindCollidersWithin(Owner());
    _motion->Wake();
}

void RigidBody::OnDisable() {
    _motion->Sleep();
    // Bodies joined to this one may be asleep in a pose that only it held, so they must wake to
    // respond.
    _motion->WakeJoined();
    Physics::RebindCollidersWithin(Owner());
}

void RigidBody::OnMoved() {
    _motion->NoteMove();
}

void RigidBody::OnParentChanged() {
    Physics::RebindCollidersWithin(Owner());
}

Vec3 RigidBody::ToImpulse(Vec3 force, ForceMode mode) const {
    switch (mode) {
        case ForceMode::Force: return force * Time::FixedDelta;
        case ForceMode::Acceleration: return force * Time::FixedDelta * _motion->Mass();
        case ForceMode::VelocityChange: return force * _motion->Mass();
        default: return force;
    }
}

bool RigidBody::Accepts(Vec3 push) {
    // Comes before the kinematic test, so a bad value throws even where the push would have been
    // ignored.
    if (!Math::IsFinite(push)) throw std::domain_error(Owner().Path() + " was given a push that is not finite");
    if (_isKinematic) return false;

    // A push of zero is accepted but wakes nothing, so adding no force on every step lets the body
    // sleep on.
    if (push != Vec3(0)) _motion->Wake();
    return true;
}

}  // namespace Engine
