#include "engine/core/Curve.h"

#include <algorithm>

namespace Engine {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;

    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;

    const Key &a = next[-1], &b = *next;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span, rest = 1 - t;
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) + span * t * rest * (a.outSlope * rest - b.inSlope * t);
}

}  // namespace Engine
