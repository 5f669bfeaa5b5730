/*
 * Checks how sprites are painted into textures of the size asked for, how long those paintings
 * live, how sheets look sprites up and where overlay drawings land in the frame. The lifetime
 * tests hold a painting through a Ref, which does not keep it alive and turns false once it is
 * gone. The overlay tests draw from a local component, run frames and read the vertices that
 * Screen::Paint puts into a DrawList.
 */
#include "engine/canvas/Overlay.h"
#include "engine/canvas/SpriteSheet.h"
#include "engine/content/Content.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "support/Testing.h"

using namespace Engine;

TEST(Sprite, IsPaintedOnceAtTheSizeItIsShown) {
    Sprite& sprite = Content::Load<Sprite>("test/HalfRed");
    EXPECT_EQ(sprite.Size(), Vec2(40, 20));
    EXPECT_EQ(sprite.Border(), (Sprite::Borders{1, 2, 3, 4}));

    // The size asked for decides the texture, not the sprite's own 40 by 20. Red fills the left
    // half at any scale, so x 49 is red and x 51 is clear.
    const Texture& texture = sprite.TextureAt({100, 100});
    ASSERT_EQ(texture.Size(), Vec2(100, 100));
    EXPECT_EQ(texture.Pixels().At(49, 99), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(texture.Pixels().At(51, 0).a, 0);
    EXPECT_EQ(sprite.TextureAt({90, 90}).Size(), Vec2(90, 90));
    // Sizes are rounded and lose their sign before the lookup: 100.2 and -100 both become 100,
    // which finds the painting made above.
    EXPECT_EQ(&sprite.TextureAt({100.2f, -100}), &texture);
    // NaN falls to the lower limit of 1 and 1e30 is held at the upper limit of 2048.
    EXPECT_EQ(sprite.TextureAt({NAN, 1e30f}).Size(), Vec2(1, 2048));
}

TEST(Sprite, IsNotRepaintedInEveryFrameOfAnAnimationButEndsSharp) {
    Sprite& sprite = Content::Load<Sprite>("test/HalfRed");
    int exact = 0;
    // The side takes 31 values, one per frame, and at most three may get a texture of exactly that
    // size. The other requests are served by a painting of a different size.
    for (float side = 100; side <= 130; ++side) {
        exact += sprite.TextureAt(Vec2(side)).Size().x == side;
        Testing::RunFrames();
    }
    EXPECT_LE(exact, 3);

    Testing::RunSeconds(0.25);
    EXPECT_EQ(sprite.TextureAt(Vec2(130)).Size(), Vec2(130));
}

TEST(Sprite, LetsGoOfWhatTheOldSceneShowedOnceANewOneIsIn) {
    Sprite& sprite = Content::Load<Sprite>("ads/Cloud");
    const Ref<const Texture> painting = &sprite.TextureAt({50, 50});
    Testing::RunFrames(2);
    EXPECT_TRUE(painting) << "the scene has not changed";

    Scene::LoadNow("test/Empty");
    Testing::RunFrames();
    EXPECT_FALSE(painting);
    EXPECT_EQ(sprite.TextureAt({50, 50}).Size(), Vec2(50, 50));
}

TEST(Sprite, KeepsThePaintingsShownInTheFrameThatForgets) {
    Sprite& shown = Content::Load<Sprite>("test/HalfRed");
    Sprite& hidden = Content::Load<Sprite>("ads/Cloud");
    const Ref<const Texture> old = &hidden.TextureAt({50, 50});
    Testing::RunFrames();
    // Asked for after the last frame ran, so it belongs to the current frame and survives, while
    // the other sprite was last asked for a frame earlier.
    const Ref<const Texture> current = &shown.TextureAt({50, 50});
    Sprite::ForgetUnshown();
    EXPECT_TRUE(current);
    EXPECT_FALSE(old);
}

TEST(SpriteSheet, FindsByNameInAnyCaseOrByIndex) {
    SpriteSheet* marks = SpriteSheet::Named("TEST/marks");
    ASSERT_TRUE(marks);
    EXPECT_EQ(marks->Find("halfRED"), &Content::Load<Sprite>("test/HalfRed"));
    EXPECT_EQ(marks->At(0), marks->Find("HalfRed"));
    // An index out of range, an empty name and a path that climbs out of its folder each give
    // null.
    EXPECT_FALSE(marks->At(1) || marks->At(-1) || marks->Find("") || SpriteSheet::Named("../palette/interface"));

    SpriteSheet& flags = Content::Load<SpriteSheet>("flags/flags");
    EXPECT_THAT(flags.Names(), testing::IsSupersetOf({"br", "de", "us"}));
    ASSERT_TRUE(flags.Find("DE"));
    EXPECT_EQ(flags.Find("de")->Size(), Vec2(16, 11));
}

TEST(Overlay, DrawsFromTheTopLeftTurnsClockwiseAndLastsOneFrame) {
    struct Marker : Component {
        void OnOverlay() override {
            // The turn is about the centre (120, 110). The top left corner lies at (-20, -10) from
            // it and a quarter turn clockwise moves it to (10, -20), which is (130, 90) from the
            // top. Vertices count y upwards on a 720 high screen, hence 720 - 90 below.
            Overlay::DrawSprite(Content::Find<Sprite>("test/HalfRed"), {{100, 100}, {40, 20}}, Colors::White, 90);
            Overlay::DrawLabel("Hi", {{200, 0}, Overlay::Measure("Hi", {})}, {});
        }
    };
    Marker& marker = Object::Create("Marker").Add<Marker>();
    Testing::RunFrames(2);

    DrawList list;
    Screen::Paint(list);
    // One quad for the sprite and one for each letter of "Hi".
    ASSERT_EQ(list.Vertices().size(), 3 * 4);
    EXPECT_EQ(list.Vertices()[0].uv, Vec2(0, 0));
    EXPECT_THAT(list.Vertices()[0].position, IsNear(Vec2(130, 720 - 90), 0.01f));
    EXPECT_THAT(list.Vertices()[4].position, IsNear(Vec2(200, 716), 2.0f));

    marker.SetEnabled(false);
    Testing::RunFrames();
    list.Clear();
    Screen::Paint(list);
    EXPECT_TRUE(list.Vertices().empty());
}

TEST(Overlay, LiesOverTheHudButUnderMenusAndAds) {
    struct Marker : Component {
        void OnOverlay() override {
            Overlay::DrawSprite(Content::Find<Sprite>("test/HalfRed"), {{0, 0}, {10, 10}}, Colors::Blue);
        }
    };
    // The red canvas with the higher sort order is spawned first, so the expected order of green,
    // blue, red cannot come from the order of creation.
    Testing::Spawn(R"({"components": {"Canvas": {"sortOrder": 20}}, "children": [
        {"size": 10, "components": {"UIImage": {"color": "#FF0000"}}}]})");
    Testing::Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"size": 10, "components": {"UIImage": {"color": "#00FF00"}}}]})");
    Object::Create("Marker").Add<Marker>();
    Testing::RunFrames(2);

    DrawList list;
    Screen::Paint(list);
    ASSERT_EQ(list.Vertices().size(), 3 * 4);
    EXPECT_EQ(list.Vertices()[0].color, (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(list.Vertices()[4].color, (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(list.Vertices()[8].color, (Pixel{255, 0, 0, 255}));
}
