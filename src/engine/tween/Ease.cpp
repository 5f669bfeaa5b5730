#include "engine/tween/Ease.h"

#include <array>

#include "engine/core/Math.h"

namespace Engine {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * Math::Pi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Back(float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    return t * t * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

/// A dropped ball run backwards: each hop lasts twice as long as the one before, and the last is only its rise.
float Bounce(float t) {
    constexpr float Hops = 2.75f;  // The whole time, in units of the last rise.
    const float fall = (1 - t) * Hops;
    float apex = 0, reach = 1;
    while (fall > apex + reach && reach > 0.125f) {
        apex += reach * 1.5f;
        reach /= 2;
    }
    return reach * reach - (fall - apex) * (fall - apex);
}

}  // namespace

float Eased(Ease ease, float time) {
    if (ease == Ease::Linear || time <= 0 || time >= 1) return Math::Clamp01(time);

    static constexpr std::array Families{Sine, Quad, Cubic, Expo, Back, Bounce};
    const auto index = static_cast<std::size_t>(ease) - static_cast<std::size_t>(Ease::InSine);
    const auto in = Families.at(index / 3);
    if (index % 3 == 0) return in(time);
    if (index % 3 == 1) return 1 - in(1 - time);
    return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
}

}  // namespace Engine
