#include "engine/render/Quality.h"

#include <algorithm>
#include <array>

#include "engine/core/Global.h"

namespace Engine::Quality {
namespace {

constexpr std::array<Settings, LevelCount> Levels = {{
    {.resolutionScale = 0.5f, .shadowMapSize = 0, .shadowTaps = 0, .shadowDistance = 0, .antiAliasing = false},
    {.resolutionScale = 0.75f, .shadowMapSize = 1024, .shadowTaps = 1, .shadowDistance = 15, .antiAliasing = false},
    {.resolutionScale = 1, .shadowMapSize = 2048, .shadowTaps = 2, .shadowDistance = 35, .antiAliasing = false},
    {.resolutionScale = 1, .shadowMapSize = 2048, .shadowTaps = 4, .shadowDistance = 70, .antiAliasing = true},
}};

struct State {
    int level = 2;
};

}  // namespace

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
