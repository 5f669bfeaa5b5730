/*
 * Keeps the surface's size and one painter for each sheet in a single global state. The map is
 * sorted by the sheet's enum value, so painting runs from the canvas upwards in whatever order the
 * painters were set.
 */
#include "engine/render/Screen.h"

#include <map>

#include "engine/core/Global.h"
#include "engine/render/DrawList.h"

namespace Engine::Screen {
namespace {

struct State {
    glm::ivec2 size{1280, 720};
    Event<> onResized;
    std::map<Sheet, Painter> painters;
};

}  // namespace

int Width() {
    return Global<State>().size.x;
}

int Height() {
    return Global<State>().size.y;
}

void SetSize(int width, int height) {
    // A size of 0 by 0 becomes 1 by 1, so dividing by it stays possible. The new size is stored
    // before listeners run, and an unchanged one raises nothing.
    const glm::ivec2 size = glm::max(glm::ivec2(width, height), 1);
    if (std::exchange(Global<State>().size, size) != size) OnResized().Raise();
}

Event<>& OnResized() {
    return Global<State>().onResized;
}

void SetPainter(Sheet sheet, Painter painter) {
    Global<State>().painters[sheet] = std::move(painter);
}

void Paint(DrawList& list) {
    for (const auto& [sheet, painter] : Global<State>().painters) {
        if (painter) Guarded(nullptr, [&] { painter(list); });
    }
}

}  // namespace Engine::Screen
