/*
 * Glyph pictures are rasterised when first asked for, kept in a map and packed left to right in
 * rows on shared texture pages. Find answers from the map or hands a new coverage to Pack, which
 * calls AddPage when the current page has no room. Retire empties the map and the page list
 * together, since the cells refer to the pages.
 */
#include "engine/canvas/text/GlyphAtlas.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

constexpr glm::ivec2 PageSize{1024, 512};
constexpr std::size_t MostPages = 8;
/// Clear pixels around each glyph, so that a turned or stretched one has smooth edges.
constexpr int Margin = 1;

}  // namespace

GlyphAtlas::Cell GlyphAtlas::Find(FontWeight weight, unsigned glyph, int pixelSize, int phase) {
    // Pages retired in an earlier frame are freed by the first lookup of a later one.
    if (Time::FrameCount() != _retiredIn) _retired.clear();
    if (std::exchange(_scene, Scene::SwapCount()) != Scene::SwapCount()) Retire();

    // Size 20 and phase 2 give 62 << 4 | weight. The phase must stay below Phases and the weight
    // below 16, or two keys could coincide.
    const int variant = (pixelSize * Phases + phase) << 4 | static_cast<int>(weight);
    const std::uint64_t key = static_cast<std::uint64_t>(variant) << 32 | glyph;
    if (const auto found = _cells.find(key); found != _cells.end()) return found->second;

    // Packing comes before the map is written to, since AddPage may clear the map on the way.
    const Cell cell = Pack(Font::Of(weight).Rasterise(glyph, pixelSize, static_cast<float>(phase) / Phases));
    return _cells[key] = cell;
}

GlyphAtlas::Cell GlyphAtlas::Pack(const Font::Coverage& coverage) {
    const glm::ivec2 size = coverage.size + 2 * Margin;
    if (coverage.pixels.empty() || size.x > PageSize.x || size.y > PageSize.y) return {};

    if (_next.x + size.x > PageSize.x) _next = {0, _next.y + std::exchange(_rowHeight, 0)};
    if (_pages.empty() || _next.y + size.y > PageSize.y) AddPage();

    Image& page = _pages.back()->EditArea({_next, size});
    const glm::ivec2 corner = _next + Margin;
    for (int index = 0; const std::uint8_t alpha : coverage.pixels) {
        page.At(corner.x + index % coverage.size.x, corner.y + index / coverage.size.x).a = alpha;
        ++index;
    }

    const Rect uv{Vec2(_next) / Vec2(PageSize), Vec2(size) / Vec2(PageSize)};
    _next.x += size.x;
    _rowHeight = std::max(_rowHeight, size.y);
    return {_pages.back().get(), {coverage.offset - Margin, size}, uv};
}

void GlyphAtlas::AddPage() {
    // The pages go all at once, so a glyph still in use is rasterised again at its next lookup.
    if (_pages.size() == MostPages) Retire();
    _pages.push_back(std::make_unique<Texture>(Image(PageSize.x, PageSize.y, {255, 255, 255, 0})));
    _next = {0, 0};
    _rowHeight = 0;
}

void GlyphAtlas::Retire() {
    std::ranges::move(_pages, std::back_inserter(_retired));
    _pages.clear();
    _cells.clear();
    _retiredIn = Time::FrameCount();
}

}  // namespace Engine
