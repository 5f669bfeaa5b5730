#include "engine/render/Quality.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Global.h"

namespace Engine::Quality {
namespace {

// clang-format off
constexpr std::array<Settings, LevelCount> Levels = {{
    {.resolutionScale = 0.5f, .mostPixels = 0.24f, .shadowMapSize = 0, .shadowTaps = 0, .shadowDistance = 0, .antiAliasing = false},
    {.resolutionScale = 0.75f, .mostPixels = 0.53f, .shadowMapSize = 1024, .shadowTaps = 1, .shadowDistance = 15, .antiAliasing = false},
    {.resolutionScale = 1, .mostPixels = 0.93f, .shadowMapSize = 2048, .shadowTaps = 4, .shadowDistance = 35, .antiAliasing = false},
    {.resolutionScale = 1, .mostPixels = 1.44f, .shadowMapSize = 2048, .shadowTaps = 4, .shadowDistance = 70, .antiAliasing = true},
}};
// clang-format on

struct State {
    int level = 2;
};

}  // namespace

float Settings::ScaleFor(Vec2 screen) const {
    // The cost of a picture grows with its pixels, so a wide or large screen would drag the frame rate down with it.
    const float pixels = std::max(screen.x * screen.y, 1.0f) / 1e6f;
    return std::min(resolutionScale, std::sqrt(mostPixels / pixels));
}

int Level() {
    return Global<State>().level;
}

void SetLevel(int level) {
    Global<State>().level = std::clamp(level, 0, LevelCount - 1);
}

const Settings& Current() {
    return Levels[Level()];
}

const Settings& Best() {
    return Levels.back();
}

}  // namespace Engine::Quality
