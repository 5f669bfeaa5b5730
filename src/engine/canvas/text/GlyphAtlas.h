#pragma once

#include <unordered_map>

#include "engine/canvas/text/Font.h"
#include "engine/render/Texture.h"

namespace Engine {

/// The glyphs shown so far, each rasterised at its own pixel size and packed in rows on a few textures. A new scene
/// starts on fresh pages, so that the text of scenes gone by does not add up.
class GlyphAtlas {
public:
    static constexpr int LargestSize = 192;
    /// The places within one pixel at which a glyph can start.
    static constexpr int Phases = 3;

    struct Cell {
        Ref<const Texture> texture;  ///< None for a blank.
        Rect area;                   ///< In pixels from the pen on the baseline, y down.
        Rect uv;
    };

    Cell Find(FontWeight weight, unsigned glyph, int pixelSize, int phase);

private:
    Cell Pack(const Font::Coverage& coverage);
    void AddPage();
    void Retire();

    std::unordered_map<std::uint64_t, Cell> _cells;
    std::vector<std::unique_ptr<Texture>> _pages;
    std::vector<std::unique_ptr<Texture>> _retired;  ///< The picture under way may still use them.
    std::int64_t _retiredIn = 0;                     ///< A frame number.
    std::uint64_t _scene = 0;                        ///< The scene swap that the pages were filled after.
    glm::ivec2 _next;
    int _rowHeight = 0;
};

}  // namespace Engine
