/*
 * Angle and distance sums.
 */
#include "match/hud/UtilityHelper.h"

namespace UtilityHelper {

// Only one turn comes off: with limits -20 and 80, 380 gives 20, but 740 gives 80.
float ClampAngle(float angle, float min, float max) {
    constexpr float Turn = 360;
    if (angle < -Turn) angle += Turn;
    if (angle > Turn) angle -= Turn;
    return Engine::Math::Clamp(angle, min, max);
}

float Distance(Engine::Vec3 a, Engine::Vec3 b) {
    return Engine::Math::Distance(a, b);
}

}  // namespace UtilityHelper
