/*
 * Converts, interpolates and wraps numbers, and builds and measures vectors and rotations. Vectors
 * are normalised by one helper that turns near-zero input into exact zero, and the rotation
 * builders test for that zero to avoid dividing by it. Callers pass and receive degrees; radians
 * stay inside. Nothing is remembered between calls: damping hands its velocity back through the
 * caller's reference.
 */
#include "engine/core/Math.h"

namespace Engine::Math {
namespace {

constexpr float ShortestVector = 1e-5f;

template <class Integer>
Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    // The largest int64 rounds up to 2^63 as a double, so the test needs >=: with > that very
    // value would reach the cast, which is undefined for it.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

template <class Vector>
Vector Unit(Vector v) {
    const float length = glm::length(v);
    return length > ShortestVector ? v / length : Vector(0);
}

// Solves the spring exactly for the whole step, so long frames stay stable. From 0 to 10 at rest,
// with smoothTime 1 and deltaTime 0.5: stiffness 2, decay 0.368, offset -10, pull -10, remaining
// -7.36. The result is 2.64 and the velocity 7.36.
template <class Value>
Value Damp(Value from, Value to, Value& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return from;

    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Value offset = from - to;
    const Value pull = (velocity + offset * stiffness) * deltaTime;
    const Value remaining = (offset + pull) * decay;
    // A negative dot product means the step crossed the target; it then lands there and the
    // velocity is dropped, so it cannot swing back.
    const bool overshot = glm::dot(offset, remaining) < 0;
    velocity = overshot ? Value(0) : (velocity - pull * stiffness) * decay;
    return overshot ? to : to + remaining;
}

Vec3 AnyPerpendicular(Vec3 unit) {
    // Crossing with a nearly parallel axis would give almost zero, so a vector close to X is
    // crossed with Up instead.
    return Unit(Cross(unit, std::abs(unit.x) < 0.9f ? Axis::Right : Axis::Up));
}

}  // namespace

bool Approximately(float a, float b) {
    // The tolerance grows with the larger operand; the smallest normal float keeps it above zero,
    // so 0 equals 0 under the strict comparison.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

int ToInt(double value) {
    return Truncate<int>(value);
}

std::int64_t ToInt64(double value) {
    return Truncate<std::int64_t>(value);
}

Color Lerp(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Quat Lerp(const Quat& a, const Quat& b, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation; flipping the sign of b when the dot product is negative
    // blends along the shorter way.
    return Normalized(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    return Normalized(glm::slerp(a, b, Clamp01(t)));
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    if (Length(a) <= ShortestVector || Length(b) <= ShortestVector) return Lerp(a, b, t);
    // Turns a's direction by part of the rotation to b, then applies the blended length: halfway
    // from (2,0,0) to (0,4,0) is 45 degrees with length 3.
    return Slerp(Quat(), FromToRotation(a, b), t) * Unit(a) * Lerp(Length(a), Length(b), t);
}

float LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return Lerp(a, b, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The zero test matters for a negative maxStep, which moves away from the target and would
    // otherwise divide by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Slerp clamps the fraction, so a limit above the remaining angle stops at the target.
    return angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;

    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to length itself, which must read as 0 to stay
    // inside the range.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // With length 3, value 4 repeats over 6 as 4 and comes back as 2.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 is 340, past half a turn, so it becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vec2 Normalized(Vec2 v) {
    return Unit(v);
}

Vec3 Normalized(Vec3 v) {
    return Unit(v);
}

Quat Normalized(const Quat& q) {
    const float length = glm::length(q);
    return length > ShortestVector && std::isfinite(length) ? q * (1 / length) : Quat();
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return Length(v) > maxLength ? Unit(v) * maxLength : v;
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const Vec3 direction = Unit(onto);
    return direction * Dot(v, direction);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

float Angle(Vec3 a, Vec3 b) {
    if (SqrLength(a) == 0 || SqrLength(b) == 0) return 0;
    // atan2 needs no unit vectors and stays accurate near 0 and 180, where acos loses precision.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * RadToDeg;
}

float Angle(const Quat& a, const Quat& b) {
    const Quat turn = Inverse(a) * b;
    // The absolute w treats q and -q alike, which keeps the angle within 180.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Sign gives 1 for zero, so opposite vectors yield 180, not 0.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * DegToRad;
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const float level = Length(Flat(forward));
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are the same turn; it is all counted as yaw.
    const Vec3 radians = level > 1e-4f ? Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y))
                                       : Vec3(pitch, std::atan2(-right.z, right.x), 0);

    // Rounding noise just below zero must not read as a full turn.
    const auto wrap = [](float degrees) { return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360); };
    return {wrap(radians.x * RadToDeg), wrap(radians.y * RadToDeg), wrap(radians.z * RadToDeg)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Unit(axis);
    return axis == Vec3(0) ? Quat() : glm::angleAxis(degrees * DegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Unit(forward);
    const Vec3 right = Unit(Cross(Unit(up), forward));
    // Zero here means that forward is zero or parallel to up; FromToRotation handles both, leaving
    // roll to the shortest turn.
    if (right == Vec3(0)) return FromToRotation(Axis::Forward, forward);
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Unit(from);
    to = Unit(to);
    if (from == Vec3(0) || to == Vec3(0)) return {};

    const float cosine = Dot(from, to);
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    // These parts are proportional to the half-angle quaternion: X to Y gives w 1 and z 1,
    // normalised to 90 degrees about Z. For opposite vectors they all vanish, hence the case
    // above.
    return Normalized(Quat(1 + cosine, Cross(from, to)));
}

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes means that scale applies first, then rotation, then translation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine::Math
