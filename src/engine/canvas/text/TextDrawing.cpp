/*
 * Adds a finished TextLayout to a draw list as textured quads: the shadow glyphs, then the glyphs,
 * then the sprites. An item's place in the box goes through TextPlacement to the screen, where
 * AddGlyph chooses a pixel size and fetches the picture from the shared GlyphAtlas. Upright text
 * is snapped to the pixel grid, while turned, mirrored or unevenly stretched text goes out as a
 * scaled quad.
 */
#include "engine/canvas/Sprite.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/core/Global.h"
#include "engine/render/DrawList.h"

namespace Engine {
namespace {

/// Times the text size.
constexpr float ShadowDrop = 0.08f;
/// Above this many pixels a glyph's start is not worth placing more finely than a pixel.
constexpr int LargestPhasedSize = 32;

/// Whether a glyph's pixels can go to the screen one for one.
bool IsUpright(const TextPlacement& placement) {
    // `down` has to be as long as `right` and point straight down, so turned, mirrored and
    // unevenly scaled placements fail.
    return placement.right.x > 0 && std::abs(placement.right.y) < 1e-4f &&
           Math::Length(placement.down + Vec2(0, placement.right.x)) < 1e-3f;
}

/// `pen` has its corner where the glyph starts on the baseline.
void AddGlyph(DrawList& list, FontWeight weight, unsigned glyph, float size, TextPlacement pen, const Color& color) {
    // The longer axis sets the size, so that an unevenly stretched glyph has pixels enough along
    // both.
    const int shownSize = Math::RoundToInt(size * std::max(Math::Length(pen.right), Math::Length(pen.down)));
    if (shownSize < 1) return;

    const int pixelSize = std::min(shownSize, GlyphAtlas::LargestSize);
    int phase = 0;
    if (pixelSize == shownSize && IsUpright(pen)) {
        const float phases = pixelSize <= LargestPhasedSize ? GlyphAtlas::Phases : 1;
        const float steps = Math::Round(pen.topLeft.x * phases);
        // At x = 10.4 with 3 phases, steps is 31 and the pen moves to 10. The phase is then taken
        // from this new position, 31 - 30 = 1, so the order matters. Right and down fall back to
        // unit length, as the picture already has its size on the screen.
        pen = {{std::floor(steps / phases), Math::Round(pen.topLeft.y)}};
        phase = Math::Clamp(Math::ToInt(steps - pen.topLeft.x * phases), 0, GlyphAtlas::Phases - 1);
    } else {
        // The cell is measured in its own pixels: at scale 1, a size of 300 held to 192 is
        // enlarged by 300 / 192.
        pen.right *= size / static_cast<float>(pixelSize);
        pen.down *= size / static_cast<float>(pixelSize);
    }

    const GlyphAtlas::Cell cell = Global<GlyphAtlas>().Find(weight, glyph, pixelSize, phase);
    if (cell.texture) pen.AddQuad(list, cell.texture, cell.area, color, cell.uv);
}

}  // namespace

void TextPlacement::AddQuad(DrawList& list, const Texture* texture, const Rect& area, const Color& color,
                            const Rect& uv) const {
    std::array<DrawList::Vertex, 4> corners;
    for (std::size_t index = 0; const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        corners[index++] = {ToScreen(area.min + area.size * corner), uv.min + uv.size * corner, Pixel::From(color)};
    }
    list.AddQuads(texture, corners);
}

void TextLayout::Draw(DrawList& list, const TextPlacement& placement, Color tint) const {
    const Color color = _style.color * tint;
    if (color.a <= 0) return;

    // Multiplying the alphas lets the shadow fade along with the text.
    if (_style.shadow.a > 0) DrawGlyphs(list, placement, _style.shadow.WithAlpha(_style.shadow.a * color.a), true);
    DrawGlyphs(list, placement, color, false);
    DrawSprites(list, placement, color.a);
}

void TextLayout::DrawGlyphs(DrawList& list, const TextPlacement& placement, Color color, bool asShadow) const {
    TextPlacement pen = placement;
    for (const Line& line : _lines) {
        const Vec2 start{line.area.min.x, line.Baseline() + (asShadow ? line.size * ShadowDrop : 0)};
        for (const Item& item : ItemsOf(line)) {
            // Sprites keep glyph 0 and are left to DrawSprites.
            if (item.glyph == 0) continue;

            pen.topLeft = placement.ToScreen(start + Vec2(item.x, 0));
            const Color own = item.color && !asShadow ? item.color->WithAlpha(item.color->a * color.a) : color;
            AddGlyph(list, _style.weight, item.glyph, item.size, pen, own);
        }
    }
}

void TextLayout::DrawSprites(DrawList& list, const TextPlacement& placement, float alpha) const {
    // Screen pixels per box unit, so that TextureAt is asked for the size shown.
    const Vec2 scale{Math::Length(placement.right), Math::Length(placement.down)};
    for (const Line& line : _lines) {
        for (const Item& item : ItemsOf(line)) {
            if (!item.sprite) continue;

            const Rect area = SpriteArea(line, item);
            const Texture& texture = item.sprite->TextureAt(area.size * scale);
            placement.AddQuad(list, &texture, area, Colors::White.WithAlpha(alpha));
        }
    }
}

}  // namespace Engine
