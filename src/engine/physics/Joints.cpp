/*
 * Keeps a joint attached to the motions of its bodies and turns its settings into rules for the
 * coming step. Creating the joint or changing its connected body records the rest rotation and, if
 * it connects by itself, the connected anchor. Enabling attaches it to both motions, and disabling
 * detaches it again. AddRules works from the poses and limits of the moment, so a changed limit
 * counts from the next time the rules are asked for.
 */
#include "engine/physics/Joints.h"

#include "engine/physics/detail/HookOrder.h"
#include "engine/physics/detail/JointRules.h"
#include "engine/physics/detail/Motion.h"

namespace Engine {
namespace {

using Physics::Range;

// The order is that of the axes of Basis: twist about X, then the swings about Y and Z. A swing of
// 40 degrees becomes a range of about -0.7 to 0.7 radians.
std::array<Range, 3> TurnLimits(const ConeTwistJoint& joint) {
    const auto radians = [](float low, float high) { return Range{low * Math::DegToRad, high * Math::DegToRad}; };
    return {radians(joint.lowTwist, joint.highTwist), radians(-joint.swing1, joint.swing1),
            radians(-joint.swing2, joint.swing2)};
}

Range Allowed(Freedom freedom, Range limit) {
    if (freedom == Freedom::Limited) return limit;
    return freedom == Freedom::Locked ? Range{0, 0} : Range::Any();
}

}  // namespace

void Joint::Describe(Type<Joint>& type) {
    type.Order(Physics::HookOrder::Joint)
        .Field("connectedBody", &Joint::_connectedBody)
        .Field("anchor", &Joint::_anchor)
        .Field("connectedAnchor", &Joint::_connectedAnchor)
        .Field("autoConnect", &Joint::_autoConnect);
}

void Joint::SetConnectedBody(RigidBody* body) {
    const bool isAttached = _body;
    // OnDisable detaches from whatever the connected body is at that time, so it must run before
    // the reference changes. A joint that is not attached only takes the new body and rest pose.
    if (isAttached) OnDisable();
    _connectedBody = body;
    Connect();
    if (isAttached) OnEnable();
}

void Joint::SetAnchor(Vec3 anchor) {
    _anchor = anchor;
    ConnectAnchors();
    WakeBodies();
}

void Joint::SetConnectedAnchor(Vec3 anchor) {
    _connectedAnchor = anchor;
    WakeBodies();
}

Vec3 Joint::WorldConnectedAnchor() const {
    return _connectedBody ? _connectedBody->Owner().PointToWorld(_connectedAnchor) : _connectedAnchor;
}

bool Joint::IsHolding() const {
    const auto isThere = [](const RigidBody* body) { return body && body->IsActiveAndEnabled(); };
    // Compares the stored identity with an empty handle instead of testing for null, so that a
    // joint whose connected body is gone does not pass for one tied to the world.
    const bool isTiedToWorld = _connectedBody.Identity() == Handle();
    return isThere(_body) && (isTiedToWorld || isThere(_connectedBody));
}

Quat Joint::RestRotation() const {
    return _connectedBody ? _connectedBody->Owner().Rotation() * _rest : _rest;
}

void Joint::ConnectAnchors() {
    if (!_autoConnect) return;
    _connectedAnchor = _connectedBody ? _connectedBody->Owner().PointToLocal(WorldAnchor()) : WorldAnchor();
}

void Joint::WakeBodies() {
    if (!_body) return;

    _body->WakeUp();
    if (_connectedBody) _connectedBody->WakeUp();
}

void Joint::OnCreate() {
    Connect();
}

void Joint::OnEnable() {
    RigidBody& body = Require<RigidBody>();
    // Thrown before the joint is attached to either motion, so a refused joint leaves nothing to
    // detach.
    if (_connectedBody == &body) throw std::invalid_argument("a joint cannot tie a body to itself");

    _body = &body;
    body.AsMotion().Attach(*this);
    if (_connectedBody) _connectedBody->AsMotion().Attach(*this);
    WakeBodies();
}

void Joint::OnDisable() {
    // Comes first because WakeBodies does nothing once the body reference is cleared. A sleeping
    // body would otherwise not respond to the loss of its joint.
    WakeBodies();
    if (_body) _body->AsMotion().Detach(*this);
    if (_connectedBody) _connectedBody->AsMotion().Detach(*this);
    _body = nullptr;
}

void Joint::Connect() {
    const Quat base = _connectedBody ? _connectedBody->Owner().Rotation() : Quat();
    // Stores this object's rotation as seen from the connected body. RestRotation multiplies it
    // back, so the rest pose turns along with that body.
    _rest = Math::Inverse(base) * Owner().Rotation();
    ConnectAnchors();
}

REGISTER_TYPE(SpringJoint);

void SpringJoint::Describe(Type<SpringJoint>& type) {
    type.Base<Joint>()
        .Field("spring", &SpringJoint::spring)
        .Field("damper", &SpringJoint::damper)
        .Field("maxDistance", &SpringJoint::maxDistance);
}

void SpringJoint::AddRules(Physics::JointRules& rules) const {
    rules.Pull(maxDistance, spring, damper);
}

REGISTER_TYPE(ConeTwistJoint);

void ConeTwistJoint::Describe(Type<ConeTwistJoint>& type) {
    type.Base<Joint>()
        .Field("axis", &ConeTwistJoint::axis)
        .Field("swingAxis", &ConeTwistJoint::swingAxis)
        .Field("lowTwist", &ConeTwistJoint::lowTwist)
        .Field("highTwist", &ConeTwistJoint::highTwist)
        .Field("swing1", &ConeTwistJoint::swing1)
        .Field("swing2", &ConeTwistJoint::swing2)
        .Field("friction", &ConeTwistJoint::friction);
}

void ConeTwistJoint::AddRules(Physics::JointRules& rules) const {
    const Quat basis = Basis();
    // Friction counts per kilogram: 0.3 on a body of 10 kg resists with 3 newton metres.
    rules.ResistTurning(friction * Body()->Mass());
    rules.LimitTurns(Owner().Rotation() * basis, RestRotation() * basis, TurnLimits(*this));
    rules.LimitSlides(Quat(), {});
}

Quat ConeTwistJoint::Basis() const {
    // The axes are public fields with no setter to drop the cached basis, so each call compares
    // them with those it was built from. Before the first call there are none, and the test fails.
    if (_basisAxes == std::pair(axis, swingAxis)) return _basis;

    const Quat alongAxis = Math::FromToRotation(Axis::Right, axis);
    // Looks at the swing axis from the frame in which X already lies along the axis; a turn about
    // X then brings Y to it. With axis X and swing axis Z the angle is atan2(1, 0), or 90 degrees.
    // The part of the swing axis along the axis is ignored, so the basis stays square.
    const Vec3 swing = Math::Inverse(alongAxis) * swingAxis;
    _basisAxes = {axis, swingAxis};
    return _basis = alongAxis * glm::angleAxis(std::atan2(swing.z, swing.y), Axis::Right);
}

REGISTER_TYPE(SixAxisJoint);

void SixAxisJoint::Describe(Type<SixAxisJoint>& type) {
    type.Base<ConeTwistJoint>()
        .Field("linear", &SixAxisJoint::_linear)
        .Field("angular", &SixAxisJoint::_angular)
        .Field("linearLimit", &SixAxisJoint::linearLimit);
}

void SixAxisJoint::SetLinear(Freedoms freedoms) {
    // Looks at the old freedoms. A joint with even one axis held keeps its connected anchor, so
    // locking another axis later can pull the body back along it.
    if (std::exchange(_linear, freedoms) == AllFree) ConnectAnchors();
    WakeBodies();
}

void SixAxisJoint::SetAngular(Freedoms freedoms) {
    _angular = freedoms;
    WakeBodies();
}

void SixAxisJoint::AddRules(Physics::JointRules& rules) const {
    std::array<Range, 3> turns = TurnLimits(*this), slides;
    for (std::size_t index = 0; index < 3; ++index) {
        turns[index] = Allowed(_angular[index], turns[index]);
        slides[index] = Allowed(_linear[index], {-linearLimit, linearLimit});
    }

    const Quat basis = Basis();
    rules.ResistTurning(friction * Body()->Mass());
    rules.LimitTurns(Owner().Rotation() * basis, RestRotation() * basis, turns);
    // The slides are measured along the rest axes, so they turn with the connected body and not
    // with this object.
    rules.LimitSlides(RestRotation() * basis, slides);
}

}  // namespace Engine
