#pragma once

#include "engine/canvas/text/TextStyle.h"

namespace Engine {
class Sprite;
}

/// Immediate drawing over the canvases, in pixels from the screen's top left, y down. What a component adds in its
/// `OnOverlay` shows for that frame, in the order added.
namespace Engine::Overlay {

/// `degrees` turns it clockwise about its centre. A null sprite draws nothing.
void DrawSprite(Sprite* sprite, const Rect& rect, const Color& tint = Colors::White, float degrees = 0);
void DrawLabel(std::string_view text, const Rect& rect, const TextStyle& style, const Color& tint = Colors::White,
               float degrees = 0);

/// The size of the rectangle that a label needs.
Vec2 Measure(std::string_view text, const TextStyle& style);

/// One thing added this frame: a sprite, or else a label's text.
struct Added {
    Rect rect;
    Sprite* sprite = nullptr;
    std::string text;
};
/// What this frame has added so far, in order, for tests to read.
std::vector<Added> Drawn();

/// Forgets the last frame's drawing. The frame does this before the overlay hooks.
void Clear();

}  // namespace Engine::Overlay
