/*
 * Turns one 64-bit state into numbers, points and rotations. Every draw comes down to `Bits`,
 * which moves the state on, so results depend on the seed and on the order of calls.
 */
#include "engine/core/Random.h"

#include "engine/core/Global.h"

namespace Engine {
namespace {

template <class Vector>
Vector InsideUnitBall(RandomStream& random) {
    Vector point;
    do {
        // Draws from the enclosing cube until the point lies in the ball, so the number of draws
        // varies. Points near the centre are refused because callers may normalize the result.
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = random.Range(-1.0f, 1.0f);
    } while (glm::dot(point, point) > 1 || glm::dot(point, point) < 1e-6f);
    return point;
}

}  // namespace

std::uint64_t RandomStream::Bits() {
    // SplitMix64.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int low, int high) {
    if (high <= low) return low;

    // Widened first, since the distance from a very low to a very high int overflows an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % count));
}

float RandomStream::Range(float low, float high) {
    return Math::Clamp(Math::Lerp(low, high, Value()), std::min(low, high), std::max(low, high));
}

float RandomStream::Value() {
    constexpr float Largest24Bits = (1 << 24) - 1;
    // A float holds 24 bits exactly, and dividing by the largest such value makes 1 reachable.
    return static_cast<float>(Bits() >> 40) / Largest24Bits;
}

Vec2 RandomStream::InsideUnitCircle() {
    return InsideUnitBall<Vec2>(*this);
}

Vec3 RandomStream::InsideUnitSphere() {
    return InsideUnitBall<Vec3>(*this);
}

Vec3 RandomStream::OnUnitSphere() {
    return Math::Normalized(InsideUnitSphere());
}

Quat RandomStream::Rotation() {
    const Vec4 point = InsideUnitBall<Vec4>(*this);
    return Math::Normalized(Quat(point.w, point.x, point.y, point.z));
}

RandomStream& Random::Stream() {
    return Global<RandomStream>();
}

}  // namespace Engine
