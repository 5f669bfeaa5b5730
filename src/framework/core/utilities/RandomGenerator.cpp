/*
 * Gives random numbers from two sources behind one interface. `EngineRandom` forwards to the
 * engine's shared generator, while `RandomGenerator` steps a state of its own, so equal seeds
 * other than 0 give equal sequences.
 */
#include "framework/core/utilities/RandomGenerator.h"

#include "engine/core/Calendar.h"
#include "engine/core/Random.h"

using namespace Engine;

namespace QMFramework {

float EngineRandom::Value() {
    return Random::Value();
}

float EngineRandom::Range(float min, float max) {
    return Random::Range(min, max);
}

int EngineRandom::Range(int min, int max) {
    return min == max ? min : Random::Range(min, max);
}

std::uint32_t RandomGenerator::XorShift::Get() {
    std::uint32_t t = _x ^ _x << 11;
    t ^= t >> 8;
    _x = _y;
    _y = _z;
    _z = _w;
    return _w ^= _w >> 19 ^ t;
}

// The state must not be all zero, or `Get` would return 0 forever. The added 1 prevents that: a
// seed of 0 makes `_y` 1.
void RandomGenerator::XorShift::SetSeed(std::uint32_t seed) {
    constexpr std::uint32_t Spread = 1812433253;
    _x = seed;
    _y = _x * Spread + 1;
    _z = _y * Spread + 1;
    _w = _z * Spread + 1;
}

RandomGenerator::RandomGenerator(std::uint32_t seed)
    : _rand(seed != 0 ? seed : static_cast<std::uint32_t>(Calendar::LocalNow().Ticks())) {}

float RandomGenerator::Range(float min, float max) {
    const float draw = Value();
    return draw * min + (1 - draw) * max;
}

int RandomGenerator::Range(int min, int max) {
    if (min == max) return min;

    // The distance between two ints can exceed an int, hence 64 bits. `Range(5, 2)` has distance 3
    // and steps 0 to 2, so it gives 5, 4 or 3.
    const std::int64_t step = _rand.Get() % std::abs(std::int64_t{max} - min);
    return static_cast<int>(min < max ? min + step : min - step);
}

}  // namespace QMFramework
