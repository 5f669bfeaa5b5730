#pragma once

#include "engine/canvas/text/RichText.h"
#include "engine/canvas/text/TextStyle.h"

namespace Engine {

class DrawList;
class Texture;

/// Where a text's box lies on the screen, in pixels, y up.
struct TextPlacement {
    Vec2 topLeft;
    Vec2 right{1, 0};  ///< One unit along a line.
    Vec2 down{0, -1};  ///< One unit towards the next line.

    Vec2 ToScreen(Vec2 point) const { return topLeft + right * point.x + down * point.y; }
    /// Shows the part `uv` of a texture over an area of the box.
    void AddQuad(DrawList& list, const Texture* texture, const Rect& area, const Color& color,
                 const Rect& uv = {{0, 0}, {1, 1}}) const;
};

/// A text broken into lines and placed in a box, y down from the box's top left corner. It needs no picture and does
/// not depend on the screen; keep it for as long as the text, the style and the box stay the same.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

    /// The box that the whole text needs. A style that wraps is wrapped at `width`.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width = Math::Infinity);

    /// What the lines take up, in the box.
    const Rect& Extent() const { return _extent; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// The characters that are shown, with a line break between the lines.
    std::string ShownText() const;

    /// The caret before the character at this byte of the text: as high as its line, and without width.
    Rect CaretAt(std::size_t offset) const;
    /// The byte of the text whose caret is nearest to a point.
    std::size_t OffsetNear(Vec2 point) const;

    /// `tint` multiplies the style's colour. Of it, coloured spans and sprites take the alpha only.
    void Draw(DrawList& list, const TextPlacement& placement, Color tint = Colors::White) const;

private:
    struct Item : RichText::Symbol {
        unsigned glyph = 0;
        float kerning = 0;  ///< Towards the item before it.
        float advance = 0;
        float x = 0;
    };

    struct Line {
        std::size_t first = 0, end = 0;  ///< Its items, without the blanks or the line break that ended it.
        std::size_t endOffset = 0;
        float size = 0;  ///< The largest text size in it.
        Rect area;

        float Baseline() const;
    };

    static Rect SpriteArea(const Line& line, const Item& item);

    Item Shape(const RichText::Symbol& symbol, const Item* previous) const;
    void Set(const std::vector<RichText::Symbol>& symbols, float scale);
    std::size_t TakeLine(std::size_t first);
    void AddLine(std::size_t first, std::size_t end);
    float PlaceItems(std::size_t first, std::size_t end);
    std::size_t WithoutTrailingBlanks(std::size_t first, std::size_t end) const;
    bool Fits() const;
    void Truncate();
    void EndWithEllipsis(Line& line);
    void Align();
    std::span<const Item> ItemsOf(const Line& line) const;

    void DrawGlyphs(DrawList& list, const TextPlacement& placement, Color color, bool asShadow) const;
    void DrawSprites(DrawList& list, const TextPlacement& placement, float alpha) const;

    TextStyle _style;
    Vec2 _box;
    std::size_t _textLength = 0;
    std::vector<Item> _items;
    std::vector<Line> _lines;
    Rect _extent;
};

}  // namespace Engine
