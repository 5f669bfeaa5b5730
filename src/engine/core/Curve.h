#pragma once

#include <vector>

namespace Engine {

/// A Hermite curve through keys in rising time. Outside them it holds the nearest key's value.
class Curve {
public:
    struct Key {
        float time = 0, value = 0;
        float inSlope = 0, outSlope = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve with no keys.
    float Evaluate(float time) const;

    bool IsEmpty() const { return _keys.empty(); }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

}  // namespace Engine
