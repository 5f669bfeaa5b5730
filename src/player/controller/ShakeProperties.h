#pragma once

#include "engine/content/Type.h"
#include "engine/core/Curve.h"

namespace Trivex {

/// One shake of the camera, as a weapon, an explosion or a hit asks for it.
struct ShakeProperties {
    /// Anything but `Position` turns the camera.
    enum class Target { None, Position, Rotation };

    static void Describe(Engine::Type<ShakeProperties>& type);
    static ShakeProperties Empty() { return {}; }

    bool operator==(const ShakeProperties& other) const;

    float amplitude = 0;              ///< Metres or degrees, from one extreme to the other.
    float frequency = 0;              ///< Units of noise a second.
    float duration = 0;               ///< Seconds.
    Engine::Curve blendOverLifetime;  ///< The strength over a life from 0 to 1; without keys nothing moves.
    Target target = Target::Position;
};

}  // namespace Trivex
