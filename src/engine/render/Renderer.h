#pragma once

#include "engine/core/Event.h"
#include "engine/render/Image.h"

namespace Engine {

struct Stage;
struct View;

/// Draws what the cameras see, then the canvas and the overlay. Until a picture is asked for there is no graphics
/// context; making one throws `NoPicture` where that cannot be done.
namespace Renderer {

/// Has every frame drawn and finished even though no window is open.
void SetAlwaysDrawing(bool always);
/// Whether frames are drawn as they pass.
bool IsDrawing();
/// The frame's drawing step: nothing, unless frames are drawn.
void DrawFrame();
/// Raised before each picture of the screen, drawn or captured, for what only shows and need not move otherwise.
Event<>& BeforeEachPicture();

/// The screen's picture as things stand now.
Image Capture();
/// A picture of a stage, whose visuals may belong to a template. Smooth edges cost several times the drawing.
Image Photograph(const Stage& stage, const View& view, int width, int height, bool smooth = true);

/// What the latest picture of the screen took.
struct Workload {
    int drawCalls = 0;
    int triangles = 0;
};
Workload LastWorkload();

}  // namespace Renderer
}  // namespace Engine
