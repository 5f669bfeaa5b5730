/*
 * Each text set is also kept in the process, where reads find it when no window is open.
 */
#include "engine/sdl/Clipboard.h"

#include <SDL.h>

#include "engine/core/Global.h"
#include "engine/sdl/Window.h"

namespace Engine::Clipboard {
namespace {

struct Kept {
    std::string text;
};

}  // namespace

void SetText(const std::string& text) {
    Global<Kept>().text = text;
    if (Window::IsOpen()) SDL_SetClipboardText(text.c_str());
}

std::string Text() {
    if (!Window::IsOpen()) return Global<Kept>().text;
    char* text = SDL_GetClipboardText();
    // SDL hands over ownership of its text, so it is copied and then freed.
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

}  // namespace Engine::Clipboard
