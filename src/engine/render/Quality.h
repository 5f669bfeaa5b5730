#pragma once

/// The player's trade between looks and speed. It changes the picture and nothing else.
namespace Engine::Quality {

constexpr int LevelCount = 4;

/// From 0, the fastest. It starts at 2.
int Level();
/// Clamped to the levels there are.
void SetLevel(int level);

struct Settings {
    float resolutionScale;  ///< Of the cameras' picture; the canvas is always sharp.
    int shadowMapSize;      ///< 0 for no shadows.
    int shadowTaps;         ///< More give softer edges: 1, 2 or 4.
    float shadowDistance;   ///< Metres from the camera within which moving things cast shadows.
    bool antiAliasing;
};

const Settings& Current();
const Settings& Best();

}  // namespace Engine::Quality
