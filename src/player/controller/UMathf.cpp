/*
 * Picks random points on a level plane around a centre.
 */
#include "player/controller/UMathf.h"

#include "engine/core/Random.h"

using namespace Engine;

namespace Trivex::UMathf {

Vec3 RandomPositionInCircle(Vec3 center, float radius) {
    const Vec2 offset = Random::InsideUnitCircle() * radius;
    return center + Vec3(offset.x, 0, offset.y);
}

Vec3 RandomPositionInRectangle(Vec3 center, float lenght, float weight) {
    // The sizes are full widths: a centre x of 10 and a weight of 4 give 8 to 12.
    const float x = Random::Range(center.x - weight / 2, center.x + weight / 2);
    const float z = Random::Range(center.z - lenght / 2, center.z + lenght / 2);
    return {x, center.y, z};
}

}  // namespace Trivex::UMathf
