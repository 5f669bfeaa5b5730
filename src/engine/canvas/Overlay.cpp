/*
 * Collects the sprites and labels asked for during a frame and draws them when the screen paints
 * its overlay sheet. `DrawSprite` and `DrawLabel` only fill in entries of one shared list, which
 * `State::Paint` later goes through in order. `Clear` has to run between frames, or the old
 * entries would be drawn again.
 */
#include "engine/canvas/Overlay.h"

#include "engine/canvas/Sprite.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/core/Global.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace Engine::Overlay {
namespace {

/// A sprite or a label. Nothing is laid out or rasterised unless a picture is drawn.
struct Drawing {
    Rect rect;
    Color tint;
    float degrees = 0;
    // Null for a label, which is how `Paint` tells the two apart.
    Ref<Sprite> sprite;
    std::string text;
    TextStyle style;
};

TextPlacement PlacementOf(const Drawing& drawing) {
    const float sine = std::sin(drawing.degrees * Math::DegToRad), cosine = std::cos(drawing.degrees * Math::DegToRad);
    // The rectangle's y runs down and the screen's up: with a screen 600 high, a centre at 100
    // lands at 500.
    const Vec2 centre{drawing.rect.Center().x, Screen::Size().y - drawing.rect.Center().y};
    // The two axes are the directions of a line of text and of its descent. At 0 degrees they are
    // (1, 0) and (0, -1); at 90 they are (0, -1) and (-1, 0), a clockwise turn.
    TextPlacement placement{centre, {cosine, -sine}, {-sine, -cosine}};
    // Starting from the centre, this steps back half the size along the turned axes, so that the
    // turn is about the centre.
    placement.topLeft = placement.ToScreen(-drawing.rect.size / 2.0f);
    return placement;
}

struct State {
    State() {
        // The painter holds `this`, so the state must stay where it was constructed.
        Screen::SetPainter(Screen::Sheet::Overlay, [this](DrawList& list) { Paint(list); });
    }

    void Paint(DrawList& list) const {
        for (const Drawing& drawing : Added()) {
            const TextPlacement placement = PlacementOf(drawing);
            const Vec2 size = drawing.rect.size;
            if (drawing.sprite) {
                placement.AddQuad(list, &drawing.sprite->TextureAt(size), {{0, 0}, size}, drawing.tint);
            } else {
                TextLayout(drawing.text, drawing.style, size).Draw(list, placement, drawing.tint);
            }
        }
    }

    std::span<const Drawing> Added() const { return std::span(drawings).first(count); }
    /// The next to fill in. Those of earlier frames are kept, with the room that their texts took.
    Drawing& Add() {
        // Only the first `count` entries belong to this frame. A reused one still has its old
        // values, which the caller must overwrite, and the reference lasts only until the next
        // `Add`, which may move the vector.
        if (count == drawings.size()) drawings.emplace_back();
        return drawings[count++];
    }

    std::vector<Drawing> drawings;
    std::size_t count = 0;
};

}  // namespace

void DrawSprite(Sprite* sprite, const Rect& rect, const Color& tint, float degrees) {
    if (!sprite) return;

    Drawing& drawing = Global<State>().Add();
    drawing.rect = rect, drawing.tint = tint, drawing.degrees = degrees, drawing.sprite = sprite;
    // The entry may have held a label before, and `Drawn` hands out the text along with the
    // sprite.
    drawing.text.clear();
}

void DrawLabel(std::string_view text, const Rect& rect, const TextStyle& style, const Color& tint, float degrees) {
    Drawing& drawing = Global<State>().Add();
    drawing.rect = rect, drawing.tint = tint, drawing.degrees = degrees, drawing.sprite = nullptr;
    drawing.text.assign(text);
    drawing.style = style;
}

Vec2 Measure(std::string_view text, const TextStyle& style) {
    return TextLayout::Measure(text, style);
}

std::vector<Added> Drawn() {
    std::vector<Added> drawn;
    for (const Drawing& drawing : Global<State>().Added())
        drawn.push_back({drawing.rect, drawing.sprite.Get(), drawing.text});
    return drawn;
}

void Clear() {
    State& state = Global<State>();
    // The sprites are let go at once, as a list emptied would.
    for (Drawing& drawing : state.drawings) drawing.sprite = nullptr;
    state.count = 0;
}

}  // namespace Engine::Overlay
