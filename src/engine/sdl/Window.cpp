#include "engine/sdl/Window.h"

#include <SDL.h>

#include <utility>

#include "engine/core/Global.h"
#include "engine/render/Screen.h"

#ifdef __SANITIZE_ADDRESS__
/// The software rasteriser's shader compiler and the desktop bus each lose a few blocks. Only theirs are excused.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libdbus-1.so\n";
}

/// The leak checker misreads the dynamic thread-local blocks of the rasteriser's libraries on this C library and
/// crashes at exit, depending on where the program happens to lie. Those blocks hold none of our memory.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace Engine::Window {
namespace {

constexpr int SmallestWidth = 480, SmallestHeight = 270;

struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool isOpen = false;
};

/// With no display the library falls back on drivers that show nothing.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

void CreateContext(const char* title, int width, int height, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    State& state = Global<State>();
    state.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    flags | SDL_WINDOW_OPENGL);
    state.context = state.window ? SDL_GL_CreateContext(state.window) : nullptr;
    if (state.context) return;

    const std::string reason = SDL_GetError();
    if (state.window) SDL_DestroyWindow(std::exchange(state.window, nullptr));
    throw NoPicture("OpenGL ES 3.0 is not available (" + reason +
                    "): install your graphics driver, or the packages libgl1-mesa-dri and libegl1.");
}

}  // namespace

void Open(const std::string& title, bool fullscreen) {
    State& state = Global<State>();
    if (state.context) throw std::logic_error("the window is opened once, before any picture is taken");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !HasDisplay()) {
        throw NoPicture("There is no display: start the game from a desktop, or set DISPLAY or WAYLAND_DISPLAY.");
    }

    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    CreateContext(title.c_str(), Screen::Width(), Screen::Height(),
                  fullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags);
    SDL_SetWindowMinimumSize(state.window, SmallestWidth, SmallestHeight);
    // A late frame is better shown at once than held for the next refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    state.isOpen = true;
    UpdateScreenSize();
}

void RequireContext() {
    if (Global<State>().context) return;

    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads this driver's events, so the library must not turn signals into them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw NoPicture("SDL cannot draw without a display: install the package libsdl2-2.0-0, version 2.26 or later.");
    }
    CreateContext("", 1, 1, SDL_WINDOW_HIDDEN);
}

bool IsOpen() {
    return Global<State>().isOpen;
}

SDL_Window* Native() {
    return IsOpen() ? Global<State>().window : nullptr;
}

void UpdateScreenSize() {
    if (!IsOpen()) return;

    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(Native(), &width, &height);
    Screen::SetSize(width, height);
}

Vec2 ToScreen(Vec2 point) {
    glm::ivec2 size(Screen::Size());
    if (IsOpen()) SDL_GetWindowSize(Native(), &size.x, &size.y);
    return Vec2(point.x, static_cast<float>(size.y) - point.y) * (Screen::Size() / Vec2(glm::max(size, 1)));
}

void Present() {
    if (IsOpen()) SDL_GL_SwapWindow(Native());
}

}  // namespace Engine::Window
