#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Sun, sky, ambient light and fog. The defaults are a clear golden hour.
struct Lighting {
    static void Describe(Type<Lighting>& type);

    /// The way that sunlight travels.
    Vec3 SunDirection() const { return -(Math::Euler(-sunHeight, sunBearing, 0) * Axis::Forward); }

    float sunHeight = 34;    ///< Degrees above the horizon.
    float sunBearing = 235;  ///< Where the sun stands, in degrees clockwise from +Z.
    Color sunColor = Color::Hex(0xFFDBA6);
    float sunStrength = 1.35f;
    Color ambientSky = Color::Hex(0x9AAED4);     ///< The light on what faces up.
    Color ambientGround = Color::Hex(0x8A8085);  ///< The light on what faces down.

    Color skyTop = Color::Hex(0x4A88D2);
    Color skyHorizon = Color::Hex(0xF4DDC0);
    std::optional<Color> fogColor;  ///< The horizon's unless given.
    float fogStart = 20;            ///< Metres from the camera.
    float fogEnd = 320;             ///< Metres at which nothing but fog is left.

    Vec3 shadowCenter{0};
    float shadowRadius = 45;  ///< Metres around the centre in which there are shadows; fewer make them finer.
};

/// Lights the scene. Of several, the one enabled last holds.
class Environment : public Component, public Lighting {
public:
    static void Describe(Type<Environment>& type);

    /// The defaults when none is enabled.
    static const Lighting& Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
