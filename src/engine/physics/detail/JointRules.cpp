#include "engine/physics/detail/JointRules.h"

#include "engine/physics/Joints.h"
#include "engine/physics/detail/Motion.h"

namespace Engine::Physics {
namespace {

constexpr std::array Axes{Axis::Right, Axis::Up, Axis::Forward};
constexpr float Step = Time::FixedDelta;
/// Metres per second. A body faster than this may be struck and turned hard within the step.
constexpr float Slow = 1;
/// The joints between a ragdoll's parts need fewer passes than contacts do: what they leave stretched, the step closes
/// afterwards. A limb hung from the world keeps them all, so that it rests at its limits.
constexpr int LimbPasses = 5;

bool IsFast(const Motion* motion) {
    return motion && Math::Length(motion->velocity) > Slow;
}

/// A broken limit is mended gently, so that a pose outside the limits does not make a ragdoll jump.
float MendingSpeed(float error) {
    constexpr float SharePerStep = 0.3f, Fastest = 3;
    return Math::Clamp(error * SharePerStep / Step, -Fastest, Fastest);
}

JointRules::Row Turn(Vec3 axis) {
    return {Vec3(0), axis, -axis, 0, Range::Any()};
}

}  // namespace

JointRules::JointRules(const Joint& joint, Motion* own, Motion* other)
    : own(own),
      other(other),
      passes(joint.IsBallAndSocket() && joint.ConnectedBody() ? LimbPasses : 0),
      _anchor(joint.WorldAnchor()),
      _otherAnchor(joint.WorldConnectedAnchor()) {
    if (own) _ownArm = _anchor - own->CenterOfMass();
    if (other) _otherArm = _otherAnchor - other->CenterOfMass();
    _isFast = IsFast(own) || IsFast(other);
    joint.AddRules(*this);
}

void JointRules::LimitSlides(const Quat& frame, const std::array<Range, 3>& metres) {
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const Vec3 direction = frame * Axes[axis];
        Limit(Slide(direction), Math::Dot(_anchor - _otherAnchor, direction), metres[axis]);
    }
}

void JointRules::LimitTurns(const Quat& frame, const Quat& rest, const std::array<Range, 3>& radians) {
    const Quat turn = Math::Inverse(rest) * frame;
    const float middle = std::isfinite(radians[0].low) ? (radians[0].low + radians[0].high) / 2 : 0;
    const float twist = middle + std::remainder(2 * std::atan2(turn.x, turn.w) - middle, 2 * Math::Pi);

    const Vec3 pointing = turn * Axis::Right;
    const Vec3 swingAxis = Math::Normalized(Math::Cross(Axis::Right, pointing));
    const float swing = std::atan2(Math::Length(Vec2(pointing.y, pointing.z)), pointing.x);

    // Each angle changes with the spin about its axis as that stands halfway through the swing.
    const Quat halfway = rest * glm::angleAxis(swing / 2, swingAxis);
    const Vec3 angles{twist, swingAxis.y * swing, swingAxis.z * swing};
    for (int axis = 0; axis < 3; ++axis) Limit(Turn(halfway * Axes[axis]), angles[axis], radians[axis]);
}

void JointRules::ResistTurning(float torque) {
    if (torque <= 0) return;
    for (const Vec3& axis : Axes) Add({Vec3(0), axis, -axis, 0, {-torque * Step, torque * Step}});
}

void JointRules::Pull(float slack, float spring, float damper) {
    const float stretch = Math::Distance(_anchor, _otherAnchor) - slack;
    const float resistance = damper + spring * Step;
    if (stretch <= 0 || resistance <= 0) return;

    Row row = Slide(Math::Normalized(_anchor - _otherAnchor));
    float speed = 0, give = 0;
    for (const auto& [motion, linear, angular] :
         {std::tuple(own, row.linear, row.ownAngular), std::tuple(other, -row.linear, row.otherAngular)}) {
        if (!motion) continue;

        speed += Math::Dot(linear, motion->velocity) + Math::Dot(angular, motion->spin);
        give += 1 / motion->Mass() + Math::Dot(angular, motion->SpinFrom(angular));
    }

    // The force at the end of the step rather than at its start, which is stable however stiff the spring is.
    const float impulse = -(speed + stretch * spring / resistance) / (give + 1 / (resistance * Step));
    row.impulse = {impulse, impulse};
    Add(row);
}

JointRules::Row JointRules::Slide(Vec3 direction) const {
    return {direction, Math::Cross(_ownArm, direction), -Math::Cross(_otherArm, direction), 0, Range::Any()};
}

/// How far along a row the joint may get in the coming step. A fast body may be struck and turned hard within the step,
/// so its reach is that of a quick spin. A slow body is not struck hard enough to go much more than twice as
/// fast as it does, and most limbs of a ragdoll that has come down are far from their limits, so they need no rows.
float JointRules::Reach(const Row& row) const {
    constexpr float Margin = 0.1f, Farthest = 0.6f;
    if (_isFast) return Farthest;

    float speed = 0;
    for (const auto& [motion, linear, angular] :
         {std::tuple(own, row.linear, row.ownAngular), std::tuple(other, -row.linear, row.otherAngular)}) {
        if (motion) speed += Math::Dot(linear, motion->velocity) + Math::Dot(angular, motion->spin);
    }
    return std::min(Margin + 2 * std::abs(speed) * Step, Farthest);
}

void JointRules::Limit(Row row, float value, Range range) {
    constexpr float Narrow = 1e-3f;
    if (range.high - range.low < Narrow) {
        row.speed = MendingSpeed(range.low - value);
        return Add(row);
    }

    const bool isLowNearer = value - range.low < range.high - value;
    const float room = isLowNearer ? value - range.low : range.high - value;
    if (room > Reach(row)) return;

    // Short of the limit it may go just as fast as takes it there.
    const float away = room > 0 ? -room / Step : MendingSpeed(-room);
    row.speed = isLowNearer ? away : -away;
    row.impulse = isLowNearer ? Range{0, Math::Infinity} : Range{-Math::Infinity, 0};
    Add(row);
}

}  // namespace Engine::Physics
