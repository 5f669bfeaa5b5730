/*
 * Follows text from bytes to quads: decoding, parsing tags into symbols, laying symbols out in a
 * box, finding the caret and drawing from a glyph page. Box widths are measured with the layout
 * code itself instead of being written down as numbers. The last test feeds random mixtures of
 * tags and broken bytes through layout, drawing and caret lookup together.
 */
#include <random>

#include "engine/canvas/text/TextLayout.h"
#include "engine/canvas/text/Utf8.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "support/Testing.h"

using namespace Engine;

namespace {

float WidthOf(std::string_view text, const TextStyle& style = {}) {
    return TextLayout::Measure(text, style).x;
}

}  // namespace

TEST(Utf8, KeepsWellFormedTextAndReplacesTheRest) {
    EXPECT_EQ(Utf8::Decode("aé€😀"), U"aé€😀");
    EXPECT_EQ(Utf8::Encode(U"aé€😀"), "aé€😀");
    // The cases are a lone continuation byte, an overlong form, a sequence cut short, a surrogate,
    // a code point past U+10FFFF and a byte that UTF-8 does not use. The matcher checks each
    // resulting symbol but not how many there are.
    for (const char* malformed : {"\x80", "\xC0\xBC", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_THAT(Utf8::Decode(malformed), testing::Each(Utf8::Replacement));
    }
}

TEST(RichText, HidesItsTagsAndShowsWhateverIsNone) {
    // A tag with a value is hidden even if the value is unusable, such as a misspelt colour or a
    // missing sprite, and so is a stray closing tag. A tag without its value or its closing
    // bracket stays visible as text.
    const std::pair<const char*, const char*> cases[] = {
        {"<Color=#FF6500>Dock</Color>", "Dock"},
        {"<color=whitte>[12m]</color>", "[12m]"},
        {"</size></color>a<size=nan>b", "ab"},
        {"<sprite=\"Nothing\" index=7>a<sprite=\"EmojiFlags\" name=\"zz\">", "a"},
        {"1 < 2 <b> <color> <size=3", "1 < 2 <b> <color> <size=3"},
        {"<<size=9>>", "<>"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(RichText::Strip(text), shown);
        EXPECT_EQ(RichText::Strip(RichText::Escape(text)), text);
        EXPECT_EQ(TextLayout(text, {.rich = false}, {}).ShownText(), text);
    }
}

TEST(RichText, SpansNestAndSpritesStandInLine) {
    // The six symbols are 3, 0, !, / and two sprites. After both inner spans close, the ! is back
    // to the outer colour and the base size of 18, while the / outside all spans carries no colour
    // at all.
    const auto symbols = RichText::Parse(
        R"(<color=#FFCA3C><size=24>3<color=enemy>0</color></size>!</color>/<sprite="emojiflags" name="DE">)"
        R"(<sprite="test/Marks" index=0>)",
        18);
    ASSERT_EQ(symbols.size(), 6);
    EXPECT_EQ(symbols[0].size, 24);
    EXPECT_EQ(symbols[1].color, Color::Hex(0xFF4D4D));
    EXPECT_EQ(symbols[2].color, Color::Hex(0xFFCA3C));
    EXPECT_EQ(symbols[2].size, 18);
    EXPECT_EQ(symbols[3].color, std::nullopt);
    EXPECT_TRUE(symbols[4].sprite && symbols[5].sprite);
}

TEST(TextLayout, MeasuresWithKerningInProportionToTheSize) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
    EXPECT_FLOAT_EQ(WidthOf("Kestrava", {.size = 36}), 2 * WidthOf("Kestrava"));
    EXPECT_EQ(WidthOf("żółw", {.capitals = true}), WidthOf("ŻÓŁW"));
    // Each line is as high as its largest symbol: 18 + 36 + 18 = 72, with 18 as the default size.
    EXPECT_EQ(TextLayout::Measure("a\n<size=36>b</size>\nc", {.lineHeight = 1}).y, 72);
}

TEST(TextLayout, WrapsShrinksAndCutsToItsBox) {
    const float width = WidthOf("one two");
    // Spaces at a break vanish, a hyphen stays on the line it ends, and a word wider than the box
    // is split. A height of 50 holds two lines, so the third gives way to an ellipsis. Shrinking
    // has a limit: four W fit once made smaller, but eight are still cut.
    const struct {
        const char* text;
        TextOverflow overflow;
        bool wrap;
        const char* shown;
    } cases[] = {
        {"one two   one two one", TextOverflow::Spill, true, "one two\none two\none"},
        {"one two-one\n\nx", TextOverflow::Spill, true, "one\ntwo-\none\n\nx"},
        {"WWWWW", TextOverflow::Spill, true, "WWW\nWW"},
        {"one two", TextOverflow::Ellipsis, false, "one two"},
        {"WWWWW", TextOverflow::Ellipsis, false, "WWW…"},
        {"one two one\ntwo", TextOverflow::Ellipsis, true, "one two\none…"},
        {"WWWW", TextOverflow::Shrink, false, "WWWW"},
        {"WWWWWWWW", TextOverflow::Shrink, false, "WWWW…"},
    };
    for (const auto& [text, overflow, wrap, shown] : cases) {
        const TextLayout layout(text, {.overflow = overflow, .wrap = wrap}, {width, 50});
        EXPECT_EQ(layout.ShownText(), shown);
        EXPECT_LE(layout.Extent().size.x, width + 0.01f) << text;
    }
}

TEST(TextLayout, AlignsAndFindsTheCaret) {
    const TextStyle style{.align = TextAlign::Right, .verticalAlign = VerticalAlign::Bottom};
    const TextLayout layout("añb\ncd ", style, {200, 100});
    EXPECT_THAT(layout.Extent().Max(), IsNear(Vec2(200, 100), 0.01f));
    EXPECT_THAT(layout.CaretAt(8).Max(), IsNear(Vec2(200, 100), 0.01f));
    // Offsets count UTF-8 bytes. The ñ takes bytes 1 and 2, so 2 is no caret position and is left
    // out; 8 is the end, after the trailing space.
    for (const std::size_t offset : {0, 1, 3, 4, 5, 7, 8}) {
        EXPECT_EQ(layout.OffsetNear(layout.CaretAt(offset).Center()), offset);
    }
}

TEST(TextLayout, DrawsGlyphsPixelForPixelAtTheShownSize) {
    DrawList list;
    // The transform doubles the size to 40 pixels, flips y and starts at a fractional point, yet
    // the corners must land on whole pixels. The space makes no quad, so two letters give eight
    // vertices.
    TextLayout("<color=#FF0000>H</color> H", {.size = 20}, {})
        .Draw(list, {{10.3f, 99.6f}, {2, 0}, {0, -2}}, {0, 0, 1, 0.5f});
    const auto vertices = list.Vertices();
    ASSERT_EQ(vertices.size(), 8);
    // The tag replaces the tint's colour but keeps its alpha of 0.5, which becomes 128.
    EXPECT_EQ(vertices[0].color, (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(vertices[4].color, (Pixel{0, 0, 255, 128}));

    // The quad's extent in texels must equal its extent in pixels, or the glyphs would be scaled
    // and blurred.
    const Vec2 texels = (vertices[2].uv - vertices[0].uv) * list.Batches()[0].texture->Size();
    EXPECT_EQ(glm::abs(vertices[2].position - vertices[0].position), texels);
    EXPECT_EQ(vertices[0].position, glm::round(vertices[0].position));
    EXPECT_NEAR(texels.y, 40 * 0.727f + 2, 1.5f);
}

TEST(TextLayout, ANewScenesTextGoesOnAFreshPageAndTheOldPageGoesOnceItsPictureIsDrawn) {
    const TextLayout layout("Ready", {.size = 30}, {});
    // Draws the layout afresh and returns the page its glyphs came from, or an empty Ref if
    // nothing was drawn.
    const auto pageOf = [&] {
        DrawList list;
        layout.Draw(list, {{10, 100}}, Colors::White);
        return list.Batches().empty() ? Ref<const Texture>() : list.Batches()[0].texture;
    };
    const Ref<const Texture> old = pageOf();
    Testing::RunFrames();
    EXPECT_EQ(pageOf().Get(), old.Get()) << "the scene has not changed";

    Scene::LoadNow("test/Empty");
    const Ref<const Texture> fresh = pageOf();
    EXPECT_NE(fresh.Get(), old.Get());
    EXPECT_TRUE(old) << "the picture under way may still show it";
    Testing::RunFrames();
    EXPECT_EQ(pageOf().Get(), fresh.Get());
    EXPECT_FALSE(old);
}

TEST(TextLayout, SurvivesAnyTextInAnyBox) {
    const std::string_view pieces[] = {
        "<",           ">",    "=",    "\"",   " ",       "\n",         "-",
        "W",           "\xE2", "\x82", "😀",    {"\0", 1}, "<size=",     "<color=",
        "#",           "1e39", "-7",   "900%", "</size>", "<size=250>", "<sprite=\"EmojiFlags\" index=",
        "99999999999", "3>"};
    const float sides[] = {-5, 0, 1, 40, 300, Math::Infinity, NAN};
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(1);
    const auto pick = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (auto left = random() % 24; left > 0; --left) text += pick(pieces);
        // Three overflow modes against two wrap settings go through all six combinations every six
        // rounds.
        const TextStyle style{.overflow = static_cast<TextOverflow>(round % 3), .wrap = round % 2 == 0};
        const TextLayout layout(text, style, {pick(sides), pick(sides)});

        DrawList list;
        layout.Draw(list, {});
        // The offset may lie well past the end of the text, and the answer must still fall within
        // it.
        ASSERT_LE(layout.OffsetNear(layout.CaretAt(random() % 64).Center()), text.size());
        for (const DrawList::Batch& batch : list.Batches()) ASSERT_TRUE(batch.texture);
    }
}
