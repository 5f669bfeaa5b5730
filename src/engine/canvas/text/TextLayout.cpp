/*
 * Breaks text into lines, fits them to a box and answers caret questions about the result. The
 * constructor shapes and breaks the symbols with Set, repeats that at smaller scales if the style
 * shrinks, then cuts what is too much and aligns last. Lines are index ranges into the one list
 * `_items`, whose `x` counts from the line's left edge. A default-constructed layout has no lines,
 * which the caret methods check for.
 */
#include "engine/canvas/text/TextLayout.h"

#include "engine/canvas/Sprite.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/Utf8.h"

namespace Engine {
namespace {

/// A box that was sized by `Measure` holds its text in spite of rounding.
constexpr float Tolerance = 0.01f;
constexpr float ShrinkStep = 0.95f;

// Of an inline sprite, times the text size.
constexpr float SpriteHeight = 1;
constexpr float SpriteMargin = 0.15f;

bool IsBlank(const RichText::Symbol& symbol) {
    return symbol.character == U' ';
}

bool IsLineBreak(const RichText::Symbol& symbol) {
    return symbol.character == U'\n';
}

bool IsInvisible(const RichText::Symbol& symbol) {
    // A sprite has character 0 and would pass for a control character without the test below.
    // Carriage returns are dropped, so "\r\n" makes one break.
    const bool isControl = symbol.character < U' ' || (symbol.character >= 0x7F && symbol.character < 0xA0);
    return isControl && !symbol.sprite && !IsLineBreak(symbol) && symbol.character != U'\t';
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box)
    : _style(style), _box(glm::max(box, 0.0f)), _textLength(text.size()) {
    std::vector symbols = style.rich ? RichText::Parse(text, style.size) : RichText::ParsePlain(text, style.size);
    std::erase_if(symbols, IsInvisible);

    Set(symbols, 1);
    if (style.overflow == TextOverflow::Shrink) {
        // With size 20 and minSize 12 the limit is 0.6, which the tenth step reaches and max holds
        // exactly. A size of 0 or less makes it infinite or negative, and the loop does not start.
        const float smallest = std::max(style.minSize, 1.0f) / style.size;
        for (float scale = 1; scale > smallest && smallest > 0 && !Fits();) {
            scale = std::max(scale * ShrinkStep, smallest);
            // Scaling starts from the original symbols again, so sizes set by tags keep their
            // proportions.
            Set(symbols, scale);
        }
    }
    if (style.overflow != TextOverflow::Spill) Truncate();
    Align();
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
    TextStyle unbounded = style;
    // Neither cutting nor shrinking may reduce what is to be measured.
    unbounded.overflow = TextOverflow::Spill;
    unbounded.align = TextAlign::Left;
    return TextLayout(text, unbounded, {width, 0}).Extent().size;
}

std::string TextLayout::ShownText() const {
    std::u32string characters;
    for (const Line& line : _lines) {
        if (&line != &_lines.front()) characters += U'\n';
        for (const Item& item : ItemsOf(line)) {
            if (!item.sprite) characters += item.character;
        }
    }
    return Utf8::Encode(characters);
}

Rect TextLayout::CaretAt(std::size_t offset) const {
    if (_lines.empty()) return {};

    // The last line is left out of the search, which makes it the answer for offsets past all the
    // others.
    const Line& line = *std::ranges::lower_bound(_lines.begin(), _lines.end() - 1, offset, {}, &Line::endOffset);
    const std::span<const Item> items = ItemsOf(line);
    // An offset inside a tag leads to the next symbol of the line, or to the line's right end.
    const auto next = std::ranges::lower_bound(items, offset, {}, &Item::offset);
    return {line.area.min + Vec2(next == items.end() ? line.area.size.x : next->x, 0), {0, line.area.size.y}};
}

std::size_t TextLayout::OffsetNear(Vec2 point) const {
    if (_lines.empty()) return 0;

    const auto bottom = [](const Line& line) { return line.area.Max().y; };
    const Line& line = *std::ranges::lower_bound(_lines.begin(), _lines.end() - 1, point.y, {}, bottom);
    for (const Item& item : ItemsOf(line)) {
        // The middle of an item divides two carets: with x 10 and advance 8, points left of 14 get
        // the caret before it.
        if (point.x - line.area.min.x < item.x + item.advance / 2) return item.offset;
    }
    return line.endOffset;
}

float TextLayout::Line::Baseline() const {
    // Capitals stand in the middle of the line, so that a label looks centred in its button.
    return area.Center().y + size * Font::CapitalHeight / 2;
}

Rect TextLayout::SpriteArea(const Line& line, const Item& item) {
    // Takes off the margins that Shape put into the advance; the two must agree.
    const Vec2 size{item.advance - 2 * SpriteMargin * item.size, SpriteHeight * item.size};
    const float middle = line.Baseline() - item.size * Font::CapitalHeight / 2;
    return {{line.area.min.x + item.x + SpriteMargin * item.size, middle - size.y / 2}, size};
}

TextLayout::Item TextLayout::Shape(const RichText::Symbol& symbol, const Item* previous) const {
    Item item{symbol};
    if (item.sprite) {
        const Vec2 size = item.sprite->Size();
        item.advance = item.size * (SpriteHeight * size.x / std::max(size.y, 1.0f) + 2 * SpriteMargin);
        return item;
    }
    if (item.character == U'\t') item.character = U' ';
    if (_style.capitals) item.character = Utf8::ToUpper(item.character);

    Font& font = Font::Of(_style.weight);
    const Font::Glyph glyph = font.GlyphOf(item.character);
    item.glyph = glyph.index;
    item.advance = item.size * glyph.advance;
    // Letter spacing counts as part of the gap before an item, so PlaceItems drops it at the start
    // of a line.
    if (previous) item.kerning = item.size * (font.KerningBetween(previous->glyph, item.glyph) + _style.letterSpacing);
    return item;
}

void TextLayout::Set(const std::vector<RichText::Symbol>& symbols, float scale) {
    _items.clear();
    _items.reserve(symbols.size());
    for (RichText::Symbol symbol : symbols) {
        symbol.size *= scale;
        _items.push_back(Shape(symbol, _items.empty() ? nullptr : &_items.back()));
    }

    _lines.clear();
    // The bound includes the size itself, so that empty text, or text ending in a line break, gets
    // an empty last line. Align relies on there being a line.
    for (std::size_t next = 0; next <= _items.size();) next = TakeLine(next);
}

std::size_t TextLayout::TakeLine(std::size_t first) {
    std::size_t end = first, lastBreak = first;
    for (float width = 0; end < _items.size() && !IsLineBreak(_items[end]); ++end) {
        const Item& item = _items[end];
        width += item.advance + (end > first ? item.kerning : 0);
        // The first item stays whatever its width, or a narrow box would keep Set from advancing.
        // Blanks may hang over the edge.
        if (!_style.wrap || end == first || IsBlank(item)) continue;

        // A word may start here. This is noted before the width test, so that a word too wide in
        // its first item moves down whole.
        if (IsBlank(_items[end - 1]) || _items[end - 1].character == U'-') lastBreak = end;
        if (width <= _box.x + Tolerance) continue;

        // A word that is longer than a whole line is broken where the line ends.
        const std::size_t next = lastBreak > first ? lastBreak : end;
        AddLine(first, WithoutTrailingBlanks(first, next));
        return next;
    }
    AddLine(first, end);
    return end + 1;
}

void TextLayout::AddLine(std::size_t first, std::size_t end) {
    Line line{first, end, end < _items.size() ? _items[end].offset : _textLength};
    // An empty line has no items to take its height from, so it borrows the size of the item at
    // its start, or of the last item at the text's end.
    if (first == end) line.size = _items.empty() ? _style.size : _items[std::min(first, _items.size() - 1)].size;
    for (const Item& item : ItemsOf(line)) line.size = std::max(line.size, item.size);

    const float top = _lines.empty() ? 0 : _lines.back().area.Max().y;
    line.area = {{0, top}, {PlaceItems(first, end), line.size * _style.lineHeight}};
    _lines.push_back(line);
}

float TextLayout::PlaceItems(std::size_t first, std::size_t end) {
    float pen = 0;
    for (std::size_t index = first; index < end; ++index) {
        Item& item = _items[index];
        item.x = pen + (index > first ? item.kerning : 0);
        pen = item.x + item.advance;
    }
    return pen;
}

std::size_t TextLayout::WithoutTrailingBlanks(std::size_t first, std::size_t end) const {
    while (end > first && IsBlank(_items[end - 1])) --end;
    return end;
}

bool TextLayout::Fits() const {
    const auto isTooWide = [this](const Line& line) { return line.area.size.x > _box.x + Tolerance; };
    // A single line does not count as too high, just as Truncate keeps the first line whatever the
    // height.
    const bool isTooHigh = _lines.size() > 1 && _lines.back().area.Max().y > _box.y + Tolerance;
    return !isTooHigh && std::ranges::none_of(_lines, isTooWide);
}

void TextLayout::Truncate() {
    const std::size_t lineCount = _lines.size();
    while (_lines.size() > 1 && _lines.back().area.Max().y > _box.y + Tolerance) _lines.pop_back();

    for (Line& line : _lines) {
        const bool hidesMore = &line == &_lines.back() && _lines.size() < lineCount;
        if (hidesMore || line.area.size.x > _box.x + Tolerance) EndWithEllipsis(line);
    }
}

void TextLayout::EndWithEllipsis(Line& line) {
    Item ellipsis = Shape({.character = U'…', .size = line.size, .offset = line.endOffset}, nullptr);
    // Items are dropped until the ellipsis fits; when none is left it stands alone, however wide.
    const auto endOf = [](const Item& item) { return item.x + item.advance; };
    while (line.end > line.first && endOf(_items[line.end - 1]) + ellipsis.advance > _box.x + Tolerance) --line.end;
    line.end = WithoutTrailingBlanks(line.first, line.end);
    if (line.end > line.first) ellipsis.color = _items[line.end - 1].color;

    // The place after a line that is cut short holds something that is no longer shown.
    _items.at(line.end++) = ellipsis;
    line.area.size.x = PlaceItems(line.first, line.end);
}

void TextLayout::Align() {
    const auto indent = [](auto alignment, float room) {
        const int halves = static_cast<int>(alignment);
        // Values 0, 1 and 2 turn a room of 30 into 0, 15 and 30. 0 is kept apart because the width
        // may be infinite, and infinity times 0 is not a number.
        return halves == 0 ? 0 : room * static_cast<float>(halves) / 2;
    };

    // Read before the lines move down, while the last bottom still equals the height.
    _extent.size.y = _lines.back().area.Max().y;
    _extent.min.y = indent(_style.verticalAlign, _box.y - _extent.size.y);
    for (Line& line : _lines) {
        line.area.min += Vec2(indent(_style.align, _box.x - line.area.size.x), _extent.min.y);
        _extent.size.x = std::max(_extent.size.x, line.area.size.x);
    }
    _extent.min.x = indent(_style.align, _box.x - _extent.size.x);
}

std::span<const TextLayout::Item> TextLayout::ItemsOf(const Line& line) const {
    return std::span(_items).subspan(line.first, line.end - line.first);
}

}  // namespace Engine
