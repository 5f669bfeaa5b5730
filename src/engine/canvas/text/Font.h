#pragma once

#include <memory>

#include "engine/canvas/text/TextStyle.h"

namespace Engine {

/// One weight of the game's typeface. Its measures are fractions of the text size, the same on every screen.
class Font {
public:
    struct Glyph {
        unsigned index = 0;
        float advance = 0;
    };

    /// How much of each pixel a glyph covers, top row first.
    struct Coverage {
        glm::ivec2 offset;  ///< From the pen on the baseline to the top left corner, y down.
        glm::ivec2 size;
        std::vector<std::uint8_t> pixels;
    };

    static constexpr float CapitalHeight = 0.727f;

    /// Throws when the typeface is not installed.
    static Font& Of(FontWeight weight);

    explicit Font(const std::string& path);
    ~Font();

    /// A character that the typeface lacks gives a question mark.
    Glyph GlyphOf(char32_t character);
    float KerningBetween(unsigned left, unsigned right);
    /// `shift` moves the pen right by a fraction of a pixel.
    Coverage Rasterise(unsigned glyph, int pixelSize, float shift);

private:
    struct Face;

    std::unique_ptr<Face> _face;
};

}  // namespace Engine
