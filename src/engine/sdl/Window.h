#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace Engine {

/// There can be no picture on this computer. The message is one sentence that tells the player what to do.
struct NoPicture : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The process's one OpenGL ES context, and the window that it draws to, if any. Both last until the process ends.
namespace Window {

/// Opens a resizable window of the screen's size, and has every frame drawn into it. It comes before any picture is
/// taken. Throws `NoPicture`.
void Open(const std::string& title, bool fullscreen = false);
/// Makes a context that needs no display, unless there is one already. Throws `NoPicture`.
void RequireContext();

bool IsOpen();
/// Null unless it is open.
SDL_Window* Native();

/// Gives the screen the window's size in pixels, for when that may have changed.
void UpdateScreenSize();
/// From the window's own coordinates, y down, to screen pixels, y up.
Vec2 ToScreen(Vec2 point);
/// Shows what has been drawn.
void Present();

}  // namespace Window
}  // namespace Engine
