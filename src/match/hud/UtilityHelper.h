#pragma once

#include "engine/core/Math.h"

/// Small sums that cameras share.
namespace UtilityHelper {

/// Brings an angle of up to one turn too many back into range, then clamps it. Degrees.
float ClampAngle(float angle, float min, float max);
float Distance(Engine::Vec3 a, Engine::Vec3 b);

}  // namespace UtilityHelper
