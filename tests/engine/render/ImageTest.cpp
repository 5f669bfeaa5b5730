/*
 * Checks how images are encoded, decoded and drawn from SVG, and how a texture reports what was
 * edited. Images go through PNG and JPEG and back, while damaged or oversized files must give an
 * empty result. The texture test takes revision numbers between edits and asks for the area
 * changed since each.
 */
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include "support/Testing.h"

using namespace Engine;

TEST(Image, SurvivesEncodingAndRejectsDamagedFiles) {
    Image image(16, 8, {200, 40, 40, 255});
    image.At(3, 1) = {10, 20, 30, 128};

    const std::string png = image.EncodePng();
    EXPECT_TRUE(std::ranges::equal(Image::Decode(png).value().Pixels(), image.Pixels()));
    // JPEG loses detail, so a pixel far from the odd one at (3, 1) is compared with a tolerance.
    EXPECT_NEAR(Image::Decode(image.EncodeJpg()).value().At(15, 7).r, 200, 12);
    for (const std::string& damaged : {std::string(), std::string("<html>"), png.substr(0, 40)}) {
        EXPECT_FALSE(Image::Decode(damaged));
    }
}

TEST(Image, ADrawingFillsTheSizeAskedFor) {
    const char* topHalfRed = R"(<svg width="20" height="10"><rect width="20" height="5" fill="#f00"/></svg>)";
    // A size of 0 by 0 keeps the drawing's own size, and a height of 0 follows from the width: 60
    // wide gives 60 / 20 * 10 = 30. Two given sizes stretch the drawing.
    const struct {
        int width, height;
        Vec2 expected;
    } cases[] = {{0, 0, {20, 10}}, {60, 0, {60, 30}}, {54, 27, {54, 27}}, {16, 64, {16, 64}}, {90, 8, {90, 8}}};
    for (const auto& [width, height, expected] : cases) {
        const Image image = Image::FromSvg(topHalfRed, width, height).value();
        ASSERT_EQ(image.Size(), expected);
        EXPECT_EQ(image.At(image.Width() - 1, 1), (Pixel{255, 0, 0, 255}));
        EXPECT_EQ(image.At(0, image.Height() - 1).a, 0);
    }
    EXPECT_FALSE(Image::FromSvg("no drawing"));
}

TEST(Texture, RemembersTheAreasEditedSinceARevision) {
    Texture texture(Image(8, 8));
    const int start = texture.Revision();
    texture.EditArea({{1, 1}, {2, 2}});
    const int afterFirst = texture.Revision();
    texture.EditArea({{4, 0}, {1, 5}});

    // The answer is one rectangle around both edits: x from 1 to 5 and y from 0 to 5.
    EXPECT_EQ(texture.ChangedSince(start), (Rect{{1, 0}, {4, 5}}));
    EXPECT_EQ(texture.ChangedSince(afterFirst), (Rect{{4, 0}, {1, 5}}));
    EXPECT_EQ(texture.ChangedSince(texture.Revision()), Rect{});

    texture.Edit();
    const int afterWhole = texture.Revision();
    texture.EditArea({{0, 0}, {1, 1}});
    // An edit of the whole texture lies in between, so no area can be named. The same holds for a
    // revision that does not exist yet.
    EXPECT_EQ(texture.ChangedSince(afterFirst), std::nullopt);
    EXPECT_EQ(texture.ChangedSince(afterWhole), (Rect{{0, 0}, {1, 1}}));
    EXPECT_EQ(texture.ChangedSince(texture.Revision() + 1), std::nullopt);
}

// A small file can declare a huge picture; it is refused by its header, before a byte of it is decoded.
TEST(Image, APictureOfTooManyPixelsIsRefusedBeforeItIsDecoded) {
    const Engine::Image small(4, 3, {10, 20, 30, 255});
    // The picture has 4 * 3 = 12 pixels, so a limit of 12 still admits it and 11 does not.
    for (std::string file : {small.EncodePng(), small.EncodeJpg()}) {
        EXPECT_TRUE(Engine::Image::Decode(file, 12));
        EXPECT_FALSE(Engine::Image::Decode(file, 11));
    }
    std::string huge = small.EncodePng();
    // In a PNG the width and height are two big-endian numbers at bytes 16 to 23. The length is
    // passed because the text holds zero bytes.
    huge.replace(16, 8, std::string("\x00\x00\x3e\x80\x00\x00\x3e\x80", 8));
    EXPECT_FALSE(Engine::Image::Decode(huge)) << "16000 by 16000";
}
