#pragma once

#include "engine/core/Math.h"

/// The player's trade between looks and speed. It changes the picture and nothing else.
namespace Engine::Quality {

constexpr int LevelCount = 4;

/// From 0, the fastest. It starts at 2.
int Level();
/// Clamped to the levels there are.
void SetLevel(int level);

struct Settings {
    float resolutionScale;  ///< Of the cameras' picture at most; the canvas is always sharp.
    float mostPixels;       ///< Millions in the cameras' picture: a larger screen has it drawn at a lower scale.
    int shadowMapSize;      ///< 0 for no shadows.
    int shadowTaps;         ///< 1, or 4 for edges that fade out softly.
    float shadowDistance;   ///< Metres from the camera within which moving things cast shadows.
    bool antiAliasing;

    /// Of the cameras' picture on a screen of this size, in pixels.
    float ScaleFor(Vec2 screen) const;
};

const Settings& Current();
const Settings& Best();

}  // namespace Engine::Quality
