#pragma once

#include <cmath>

namespace QMFramework::LinearUtilities {

/// The linear map that sends `inA` to `outA` and `inB` to `outB`. It does not clamp.
constexpr float LinearTranfer(float value, float inA, float inB, float outA, float outB) {
    return ((value - inB) * outA + (inA - value) * outB) / (inA - inB);
}

}  // namespace QMFramework::LinearUtilities

namespace LongExtension {

inline bool AproximatelyEquals(float a, float b, float tolerance) {
    return std::abs(a - b) <= tolerance;
}

}  // namespace LongExtension
