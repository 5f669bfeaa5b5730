#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Engine {
class DrawList;
}

/// The surface that the game is shown on, in pixels from the bottom left. It has a size with or without a picture.
namespace Engine::Screen {

int Width();
int Height();
inline Vec2 Size() {
    return {Width(), Height()};
}
/// It starts at 1280x720. A window keeps it at its own size.
void SetSize(int width, int height);
Event<>& OnResized();

/// What is drawn flat over the cameras' picture, from the bottom up.
enum class Sheet { Canvas, Overlay, CanvasOverOverlay };
using Painter = std::function<void(DrawList&)>;

/// A painter is called once for each picture that is really drawn, with no clip in force, and never otherwise. So it
/// must not change the game.
void SetPainter(Sheet sheet, Painter painter);
/// Calls the painters.
void Paint(DrawList& list);

}  // namespace Engine::Screen
