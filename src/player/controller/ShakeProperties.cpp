/*
 * Binds the fields of a shake to their content names and compares two shakes by value.
 */
#include "player/controller/ShakeProperties.h"

using namespace Engine;

namespace Trivex {

void ShakeProperties::Describe(Type<ShakeProperties>& type) {
    type.Field("target", &ShakeProperties::target)
        .Field("amplitude", &ShakeProperties::amplitude)
        .Field("frequency", &ShakeProperties::frequency)
        .Field("duration", &ShakeProperties::duration)
        .Field("blendOverLifetime", &ShakeProperties::blendOverLifetime);
}

bool ShakeProperties::operator==(const ShakeProperties& other) const {
    // Turns a key into four numbers to compare. The curves must match key for key and in number of
    // keys, so two that merely trace the same shape can still be unequal.
    const auto numbers = [](const Curve::Key& key) { return Vec4(key.time, key.value, key.inSlope, key.outSlope); };
    return target == other.target && amplitude == other.amplitude && frequency == other.frequency &&
           duration == other.duration &&
           std::ranges::equal(blendOverLifetime.Keys(), other.blendOverLifetime.Keys(), {}, numbers, numbers);
}

}  // namespace Trivex
