#pragma once

#include "engine/core/Math.h"

namespace Trivex::UMathf {

inline bool Approximately(float a, float b, float tolerance) {
    return std::abs(a - b) < tolerance;
}
/// Both ends included.
constexpr bool InRange(float value, float min, float max) {
    return min <= value && value <= max;
}
/// Starts over at `min` once the value has reached `max`.
constexpr float Loop(float value, float min, float max) {
    return value >= max ? min : value;
}
constexpr float GetPersent(float value, float maxValue) {
    return 100 / maxValue * value;
}
/// Rounds to the nearest multiple of 1 / `part`.
inline float AllocatePart(float value, float part) {
    return Engine::Math::Round(value * part) / part;
}
constexpr bool IsDivisble(int x, int n) {
    return n == 0 ? x == 0 : std::int64_t{x} % n == 0;
}

// Both at the height of the centre. The rectangle is `lenght` along z and `weight` along x.
Engine::Vec3 RandomPositionInCircle(Engine::Vec3 center, float radius);
Engine::Vec3 RandomPositionInRectangle(Engine::Vec3 center, float lenght, float weight);

}  // namespace Trivex::UMathf
