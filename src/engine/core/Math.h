#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <numbers>

// Left-handed: X right, Y up, Z forward, in metres. Angles are degrees unless a name says otherwise.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< Starts as no rotation.
using Mat4 = glm::mat4;

namespace Axis {
constexpr Vec3 Right{1, 0, 0}, Up{0, 1, 0}, Forward{0, 0, 1};
constexpr Vec3 Left{-1, 0, 0}, Down{0, -1, 0}, Back{0, 0, -1};
}  // namespace Axis

/// An sRGB colour with straight alpha; channels run from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
constexpr Color White{1, 1, 1, 1}, Black{0, 0, 0, 1}, Clear{0, 0, 0, 0};
constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};
}  // namespace Colors

struct Rect {
    Vec2 min, size;

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x && point.y < min.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
};

struct Ray {
    Vec3 origin, direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

namespace Math {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float DegToRad = Pi / 180, RadToDeg = 180 / Pi;
constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Unlike `std::clamp` this accepts a reversed range.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}
bool Approximately(float a, float b);

/// Towards zero. Like all conversions here it saturates, and NaN gives 0.
int ToInt(double value);
std::int64_t ToInt64(double value);
/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(Clamp(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Interpolation clamps `t` to [0, 1].
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
Color Lerp(const Color& a, const Color& b, float t);
Quat Lerp(const Quat& a, const Quat& b, float t);
Quat Slerp(const Quat& a, const Quat& b, float t);
/// Turns the direction along the arc while the length changes linearly.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
float LerpAngle(float a, float b, float t);
float InverseLerp(float a, float b, float value);
float SmoothStep(float a, float b, float t);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
/// A critically damped spring that arrives in about `smoothTime`; the caller keeps `velocity` between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

/// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float SqrLength(Vec2 v) {
    return glm::dot(v, v);
}
inline float SqrLength(Vec3 v) {
    return glm::dot(v, v);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
inline float SqrDistance(Vec3 a, Vec3 b) {
    return SqrLength(a - b);
}
/// The vector with no height.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
bool IsFinite(Vec3 v);
/// Zero stays zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// A degenerate rotation becomes none.
Quat Normalized(const Quat& q);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// From 0 to 180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
float Angle(const Quat& a, const Quat& b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Roll about z, then pitch about x (positive looks down), then yaw about y (clockwise from +Z).
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 axis);
inline Quat Inverse(const Quat& rotation) {
    return glm::conjugate(rotation);
}
// These two give no rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale);

}  // namespace Math
}  // namespace Engine
