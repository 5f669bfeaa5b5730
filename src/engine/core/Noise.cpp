/*
 * Blends the slopes of the four grid corners around a point into one smooth value. Each corner's
 * slope is picked by hashing its coordinates, so the same point gives the same value with no state
 * kept.
 */
#include "engine/core/Noise.h"

#include "engine/core/Math.h"

namespace Engine {
namespace {

// None is parallel to an axis, so the noise is never flat along a line of the grid.
constexpr float Long = 1.306563f, Short = 0.541196f;
constexpr Vec2 Gradients[] = {{Long, Short},   {Short, Long},   {-Short, Long}, {-Long, Short},
                              {-Long, -Short}, {-Short, -Long}, {Short, -Long}, {Long, -Short}};

Vec2 GradientAt(Vec2 corner) {
    std::uint32_t hash = static_cast<std::uint32_t>(Math::ToInt(corner.x)) * 0x9E3779B1 +
                         static_cast<std::uint32_t>(Math::ToInt(corner.y)) * 0x85EBCA77;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6D;
    hash = (hash ^ hash >> 12) * 0x297A2D39;
    // The top three bits give 0 to 7, one for each gradient.
    return Gradients[hash >> 29];
}

float Ease(float t) {
    // Level at 0 and 1, so neighbouring cells meet without a crease; 0.5 gives 0.125 * 4 = 0.5.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float Noise(float x, float y) {
    // An infinity less its own floor is NaN, which would spread through the blend.
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;

    const Vec2 cell = glm::floor(Vec2(x, y)), within = Vec2(x, y) - cell;
    const auto slope = [&](Vec2 corner) { return glm::dot(GradientAt(cell + corner), within - corner); };
    const float below = Math::Lerp(slope({0, 0}), slope({1, 0}), Ease(within.x));
    const float above = Math::Lerp(slope({0, 1}), slope({1, 1}), Ease(within.x));
    return Math::Clamp01(0.5f + 0.5f * Math::Lerp(below, above, Ease(within.y)));
}

}  // namespace Engine
