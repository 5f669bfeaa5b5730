/*
 * Loads one typeface file for each weight through FreeType and answers for its glyphs, advances,
 * kerning and pixels. Of creates a font on first use and keeps it. Measures are scaled to
 * fractions of the text size, while Rasterise works at a given pixel size and caches nothing.
 */
#include "engine/canvas/text/Font.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>

#include "engine/canvas/text/Kerning.h"
#include "engine/core/Global.h"

namespace Engine {
namespace {

constexpr std::string_view FontFolder = "/usr/share/fonts/opentype/inter";
constexpr int StepsPerPixel = 64;

struct Fonts {
    Fonts() { FT_Init_FreeType(&library); }

    FT_Library library = nullptr;
    std::map<FontWeight, Font> byWeight;
};

std::vector<std::uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    // Without a buffer the call only reports the table's length. A face that lacks the table gives
    // an empty result.
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};

    std::vector<std::uint8_t> table(length);
    FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length);
    return table;
}

}  // namespace

// Owns the FreeType face together with its kerning and the glyphs looked up so far.
struct Font::Face {
    ~Face() { FT_Done_Face(handle); }

    // In a face of 2000 units per em, an advance of 1000 becomes 0.5.
    float ToEms(long fontUnits) const { return static_cast<float>(fontUnits) / handle->units_per_EM; }

    FT_Face handle = nullptr;
    Kerning kerning;
    std::unordered_map<char32_t, Glyph> glyphs;
};

Font& Font::Of(FontWeight weight) {
    auto& fonts = Global<Fonts>().byWeight;
    if (const auto found = fonts.find(weight); found != fonts.end()) return found->second;

    // If the constructor throws, nothing is inserted, so a later call tries again. References into
    // a map stay valid as more weights are added.
    return fonts.try_emplace(weight, fmt::format("{}/Inter-{}.otf", FontFolder, EnumName(weight))).first->second;
}

Font::Font(const std::string& path) : _face(std::make_unique<Face>()) {
    if (FT_New_Face(Global<Fonts>().library, path.c_str(), 0, &_face->handle) != 0) {
        throw std::runtime_error(path + " cannot be read; install the package fonts-inter");
    }
    _face->kerning = Kerning(ReadTable(_face->handle, TTAG_GPOS));
}

Font::~Font() = default;

Font::Glyph Font::GlyphOf(char32_t character) {
    if (const auto found = _face->glyphs.find(character); found != _face->glyphs.end()) return found->second;

    const unsigned index = FT_Get_Char_Index(_face->handle, character);
    // Index 0 means that the face lacks the character. The test for the question mark itself ends
    // the recursion when that is lacking too.
    if (index == 0 && character != U'?') return GlyphOf(U'?');

    FT_Fixed advance = 0;
    // Unscaled loading gives the advance in font units, whatever pixel size Rasterise last set.
    FT_Get_Advance(_face->handle, index, FT_LOAD_NO_SCALE, &advance);
    return _face->glyphs[character] = {index, _face->ToEms(advance)};
}

float Font::KerningBetween(unsigned left, unsigned right) {
    return _face->ToEms(_face->kerning.Between(left, right));
}

Font::Coverage Font::Rasterise(unsigned glyph, int pixelSize, float shift) {
    const FT_Face face = _face->handle;
    // FreeType counts the pen in 64ths of a pixel, so a shift of 0.25 becomes 16.
    FT_Vector pen{Math::RoundToInt(shift * StepsPerPixel), 0};
    FT_Set_Transform(face, nullptr, &pen);
    // Light hinting sharpens horizontal edges only, so glyphs keep the widths that they were measured with.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        return {};
    }

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // FreeType measures the bitmap's top upwards from the baseline, so the sign is turned for y
    // down.
    Coverage coverage{{face->glyph->bitmap_left, -face->glyph->bitmap_top}, {bitmap.width, bitmap.rows}};
    for (int row = 0; row < coverage.size.y; ++row) {
        // Rows lie `pitch` bytes apart, which can be more than the width, so each is copied
        // without its padding.
        const unsigned char* first = bitmap.buffer + row * bitmap.pitch;
        coverage.pixels.insert(coverage.pixels.end(), first, first + bitmap.width);
    }
    return coverage;
}

}  // namespace Engine
