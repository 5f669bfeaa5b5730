/*
 * Draws small scenes into a picture and compares the colours of single pixels with what the scene
 * should show. A fixture supplies a small screen, three box models and a camera; tests add boxes,
 * take a picture through Renderer::Capture and look up world points through the camera. Others
 * paint sheets with textures, or read the draw call count to see what was skipped. Screen, quality
 * level and content are reached through static calls, so tests set the level they depend on.
 */
#include "engine/render/Renderer.h"

#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Scene.h"
#include "support/Testing.h"

using namespace Engine;
using namespace Testing;

namespace {

constexpr Vec3 Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255}, Black{0};

// Screen positions count from the bottom, image rows from the top: in a picture 120 high, y 0 is
// row 119. Alpha is dropped.
Vec3 ColorAt(const Image& image, Vec2 fromBottomLeft) {
    const Pixel pixel = image.At(Math::ToInt(fromBottomLeft.x), image.Height() - 1 - Math::ToInt(fromBottomLeft.y));
    return {pixel.r, pixel.g, pixel.b};
}

// The camera is a member with an initialiser, so it is spawned before the constructor's body sets
// the screen size and adds the models. That works because its description names no model.
class Drawing : public testing::Test {
protected:
    Drawing() {
        Screen::SetSize(160, 120);
        Content::AddFile("models/Lit.json", R"({"shapes": [{"box": 1}]})");
        Content::AddFile("models/Flat.json", R"({"material": {"lit": false}, "shapes": [{"box": 1}]})");
        Content::AddFile("models/Glass.json",
                         R"({"material": {"lit": false, "blend": "Transparent"}, "shapes": [{"box": 1}]})");
    }

    // The text in `more` is spliced in before "set", so it must end with a comma or be empty.
    static Object& Box(const char* model, const char* tint, Vec3 position, const char* more = "") {
        Object& box =
            Spawn(fmt::format(R"({{"model": "{}", {} "set": {{"ModelRenderer.tint": "{}"}}}})", model, more, tint));
        box.SetPosition(position);
        return box;
    }

    /// The colour that a point of the world has in a new picture.
    Vec3 Seen(Vec3 point) const { return ColorAt(Renderer::Capture(), Vec2(camera.WorldToScreen(point))); }

    Camera& camera =
        Spawn(R"({"components": {"Camera": {"clear": "Color", "layers": ["Default"]}}})").Require<Camera>();
};

}  // namespace

TEST_F(Drawing, ThingsShowWhereTheCameraSaysAtEveryQuality) {
    camera.Owner().SetPose({1, 2, -6}, Math::Euler(10, -15, 20));
    const Vec3 upper{-2, 2.5f, 1}, lower{1, -0.5f, 0};
    Box("Flat", "#FF0000", upper);
    // The negative scale mirrors this box, and being static it covers the other way of drawing a
    // model.
    Box("Flat", "#00FF00", lower, R"("scale": [-1, 1, 1], "static": true,)");

    for (int level = 0; level < Quality::LevelCount; ++level) {
        Quality::SetLevel(level);
        // Odd levels use the orthographic view, so both projections are covered in one loop.
        camera.SetOrthographic(level % 2 == 1);
        EXPECT_EQ(Seen(upper), Red) << level;
        EXPECT_EQ(Seen(lower), Green) << level;
        EXPECT_EQ(Seen({1, 3, 0}), Black) << level;
        // The screen position carries a depth as its third number, without which the way back to a
        // world point would be ambiguous.
        EXPECT_THAT(camera.ScreenToWorld(camera.WorldToScreen(upper)), IsNear(upper, 1e-3f));
    }
}

TEST_F(Drawing, ALaterCameraDrawsItsLayersOverNearerThings) {
    Box("Flat", "#FF0000", {0, 0, 2});
    Box("Flat", "#00FF00", {0, 0, 9}, R"("layer": "Weapon",)");
    // Clearing the depth alone keeps the first camera's colours but forgets how near they were, so
    // the green box at 9 covers the red one at 2.
    Spawn(R"({"components": {"Camera": {"depth": 1, "clear": "Depth", "layers": ["Weapon"]}}})");

    EXPECT_EQ(Seen({0, 0, 9}), Green);
    // This point lies on the red box's front face, outside the small patch that the distant green
    // box covers.
    EXPECT_EQ(Seen({0.4f, 0, 1.5f}), Red);
}

TEST_F(Drawing, TransparentThingsBlendFromFarToNearAndBlinkIsPerInstance) {
    // The nearer box is spawned first, so drawing in order of creation would mix the colours the
    // wrong way round.
    Box("Glass", "#FF000080", {0, 0, 3});
    Box("Glass", "#0000FF80", {0, 0, 5});
    Box("Flat", "#FF0000", {2, 0, 5}).Require<ModelRenderer>().SetColor("_BlinkColor", Colors::Green);
    Box("Flat", "#FF0000", {-2, 0, 5});

    // Alpha 0x80 is about half. Blue over black gives 128, then red over it gives 128 red and
    // leaves 64 blue; the wrong order would give 64 red and 128 blue.
    EXPECT_THAT(Seen({0, 0, 3}), IsNear(Vec3(128, 0, 64), 3));
    // The blink colour is added to the tint. The box on the other side shares the model and must
    // stay plain red.
    EXPECT_EQ(Seen({2, 0, 5}), Red + Green);
    EXPECT_EQ(Seen({-2, 0, 5}), Red);
}

TEST_F(Drawing, ShadowsFollowTheirCastersAndLeaveNothingBehind) {
    // The sun stands in the east at 45 degrees, so a shadow moves as far west as its caster is
    // high: a box at x 3 and height 3 shades the floor at x 0.
    Spawn(R"({"components": {"Environment": {"sunHeight": 45, "sunBearing": 90}}})");
    camera.Owner().SetPose({0, 12, 0}, Math::Euler(90, 0, 0));
    Box("Lit", "#808080", {0, -0.5f, 0}, R"("scale": [30, 1, 30], "static": true,)");
    // Measured before any caster exists, as the brightness to compare with.
    const float sunlit = Seen({0, 0, 0}).r;
    const auto isShaded = [&](float z) { return Seen({0, 0, z}).r < sunlit - 25; };

    // Static and moving casters are both tried, because a static one that is moved or destroyed
    // must take its shadow along too.
    for (const char* kind : {R"("static": true,)", ""}) {
        Object& caster = Box("Lit", "#FFFFFF", {3, 3, -3}, kind);
        EXPECT_TRUE(isShaded(-3)) << kind;
        caster.SetPosition({3, 3, 3});
        EXPECT_TRUE(isShaded(3)) << kind;
        EXPECT_FALSE(isShaded(-3)) << kind;
        DestroyNow(&caster);
        EXPECT_FALSE(isShaded(3)) << kind;
    }
}

TEST_F(Drawing, StaticModelsAreMergedCulledAndCanStillBeHidden) {
    Quality::SetLevel(0);
    Object& hidden = Box("Flat", "#FF0000", {1, 0, 6}, R"("static": true,)");
    Box("Flat", "#00FF00", {3, 0, 6}, R"("static": true,)");
    Renderer::Capture();
    // The count with two static boxes in view. The blue static box added next must join them
    // without a further draw call, and the one behind the camera must cost nothing.
    const int drawCalls = Renderer::LastWorkload().drawCalls;
    Box("Flat", "#0000FF", {2, 2, 6}, R"("static": true,)");
    Box("Flat", "#0000FF", {0, 0, -20});
    EXPECT_EQ(Seen({2, 2, 6}), Blue);
    EXPECT_EQ(Renderer::LastWorkload().drawCalls, drawCalls);

    // Hiding one box must take it out of what was merged while its neighbour stays.
    hidden.SetActive(false);
    EXPECT_EQ(Seen({1, 0, 6}), Black);
    EXPECT_EQ(Seen({3, 0, 6}), Green);
    hidden.SetActive(true);
    EXPECT_EQ(Seen({1, 0, 6}), Red);
}

TEST_F(Drawing, SheetsShowEditedAndCameraDrawnTexturesUprightAndClipped) {
    Texture target, edited(Image(1, 1, Pixel::From(Colors::Red)));
    target.MakeTarget(32, 32);
    camera.SetTarget(&target);
    // The box lies above the middle of the view, so a texture shown upside down would swap the
    // green and black checks below.
    Box("Flat", "#00FF00", {0, 0.6f, 2});
    Screen::SetPainter(Screen::Sheet::Canvas, [&](DrawList& list) {
        list.AddRect(&target, {{0, 0}, {32, 32}}, Colors::White);
        // The clip covers x from 100 up to 120 and y from 10 up to 30, so (100, 10) is its first
        // pixel and (110, 30) lies just above it.
        list.PushClip({{100, 10}, {20, 20}});
        list.AddRect(&edited, {{0, 0}, Screen::Size()}, Colors::White);
        list.PopClip();
    });
    Renderer::Capture();
    // The texture has been drawn red once already, so the edit must reach a texture that is in
    // use.
    edited.Edit().At(0, 0) = Pixel::From(Colors::Blue);

    const Image image = Renderer::Capture();
    EXPECT_EQ(ColorAt(image, {16, 26}), Green);
    EXPECT_EQ(ColorAt(image, {16, 6}), Black);
    EXPECT_EQ(ColorAt(image, {100, 10}), Blue);
    EXPECT_EQ(ColorAt(image, {110, 30}), Black);
}

TEST_F(Drawing, ACameraDrawsIntoItsTextureOnlyInFramesThatShowIt) {
    Texture target;
    target.MakeTarget(32, 32);
    camera.SetTarget(&target);
    bool shown = false;
    Screen::SetPainter(Screen::Sheet::Canvas, [&](DrawList& list) {
        if (shown) list.AddRect(&target, {{0, 0}, {32, 32}}, Colors::White);
    });
    Box("Flat", "#FF0000", {0, 0.6f, 2});
    Renderer::Capture();
    // The fixture's camera draws into a texture that no sheet shows, so its whole work is skipped.
    EXPECT_EQ(Renderer::LastWorkload().drawCalls, 0);

    // A nearer box of another colour tells a fresh picture from one drawn earlier.
    Box("Flat", "#00FF00", {0, 0.6f, 1});
    shown = true;
    EXPECT_EQ(ColorAt(Renderer::Capture(), {16, 26}), Green);
    EXPECT_GT(Renderer::LastWorkload().drawCalls, 0);
}

TEST_F(Drawing, SunShadowsFadeOutOverSeveralTexelsAtTheHigherQualities) {
    // A sun low in the west, and a roof whose shadow ends along a line across the floor in the east.
    Spawn(R"({"components": {"Environment": {"sunHeight": 60, "sunBearing": 270, "shadowRadius": 20}}})");
    camera.Owner().SetPose({1.2f, 2, 0}, Math::Euler(90, 0, 0));
    Box("Lit", "#808080", {0, -0.5f, 0}, R"("scale": [30, 1, 30], "static": true,)");
    // The roof ends at x 0, about 1 above the floor. At 60 degrees its shadow reaches about 1 /
    // tan 60 = 0.58 further east, between the two points measured below.
    Box("Lit", "#FFFFFF", {-1, 1, 0}, R"("scale": [2, 0.1, 4], "static": true,)");

    for (int level = 2; level < Quality::LevelCount; ++level) {
        Quality::SetLevel(level);
        const Image image = Renderer::Capture();
        // Reads one finished picture many times, where Seen would draw a new one for each step.
        const auto red = [&](float x) { return ColorAt(image, Vec2(camera.WorldToScreen({x, 0, 0}))).r; };
        const float shaded = red(0.3f), sunlit = red(1.0f);
        ASSERT_LT(shaded, sunlit - 40) << level;

        float fading = 0;  // Metres of floor between the full shade and the full sun.
        for (float x = 0.3f; x < 1.0f; x += 0.005f) {
            // Counts the steps that are clearly neither full shade nor full sun; the margin of 4
            // keeps small differences in colour out.
            if (red(x) > shaded + 4 && red(x) < sunlit - 4) fading += 0.005f;
        }
        // The shadow map spans twice the radius, 40 metres. A map of 2048 texels would make one
        // texel about 0.02 metres.
        const float texel = 2 * 20.0f / static_cast<float>(Quality::Current().shadowMapSize);
        EXPECT_GT(fading, 3 * texel) << level;
        EXPECT_LT(fading, 12 * texel) << level;
    }
}

TEST_F(Drawing, ACameraTextureShowsTheFrameItIsShownInAtEveryQuality) {
    Texture target;
    target.MakeTarget(32, 32);
    // The fixture's own camera keeps drawing to the screen, so the box appears both directly and
    // in the texture.
    Spawn(R"({"components": {"Camera": {"clear": "Color", "layers": ["Default"]}}})")
        .Require<Camera>()
        .SetTarget(&target);
    Visual& box = Box("Flat", "#FFFFFF", {0, 0, 3}).Require<ModelRenderer>();
    Screen::SetPainter(Screen::Sheet::Canvas, [&](DrawList& list) {
        list.AddRect(&target, {{0, 0}, {32, 32}}, Colors::White);
    });

    // Neighbouring tints differ, so a texture that lags one frame behind shows the wrong colour.
    // There must be at least as many tints as quality levels.
    const Color tints[] = {Colors::Green, Colors::Blue, Colors::Red, Colors::Green};
    for (int level = 0; level < Quality::LevelCount; ++level) {
        Quality::SetLevel(level);
        box.SetTint(tints[level]);
        const Image image = Renderer::Capture();
        const Vec3 tint = Vec3(tints[level].r, tints[level].g, tints[level].b) * 255.0f;
        EXPECT_EQ(ColorAt(image, {16, 16}), tint) << level;
        EXPECT_EQ(ColorAt(image, Vec2(camera.WorldToScreen({0, 0, 3}))), tint) << level;
    }
}

TEST_F(Drawing, ModelsThatTheNewScenesFirstPictureLeavesOutLetGoOfTheirPartsAndShowWholeAgain) {
    Content::AddFile("models/Other.json", R"({"material": {"lit": false}, "shapes": [{"box": [1, 2, 1]}]})");
    Box("Flat", "#FFFFFF", {-1, 0, 4});
    Box("Other", "#FFFFFF", {1, 0, 4});
    Renderer::SetAlwaysDrawing(true);
    RunFrames(2);
    // These references do not keep the parts alive, so they turn empty when a model lets go of
    // them.
    const Ref<const Tracked> kept = &Content::Load<Model>("Flat").PartsOwner();
    const Ref<const Tracked> dropped = &Content::Load<Model>("Other").PartsOwner();

    // The new scene replaces the fixture's camera, so the checks below go through `eye` instead.
    Scene::LoadNow("test/Empty");
    const Camera& eye = Spawn(R"({"components": {"Camera": {"clear": "Color"}}})").Require<Camera>();
    Box("Flat", "#FF0000", {-1, 0, 4});
    RunFrames();
    // Flat was in the new scene's first picture and keeps its parts; Other was not.
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);

    Box("Other", "#00FF00", {1, 0, 4});
    const Image image = Renderer::Capture();
    EXPECT_EQ(ColorAt(image, Vec2(eye.WorldToScreen({-1, 0, 4}))), Red);
    // Other is 2 high and reaches up to 1, so 0.9 lies on it. Flat ends at 0.5, so the same height
    // beside it must be empty.
    EXPECT_EQ(ColorAt(image, Vec2(eye.WorldToScreen({1, 0.9f, 4}))), Green);
    EXPECT_EQ(ColorAt(image, Vec2(eye.WorldToScreen({-1, 0.9f, 4}))), Black);
}

TEST_F(Drawing, AnEditedAreaOfATextureShowsBesideWhatWasThere) {
    Texture texture(Image(2, 2, Pixel::From(Colors::Red)));
    Screen::SetPainter(Screen::Sheet::Canvas, [&](DrawList& list) {
        list.AddRect(&texture, {{0, 0}, Screen::Size()}, Colors::White);
    });
    Renderer::Capture();
    // At takes positions in the whole image, not within the edited area.
    texture.EditArea({{1, 0}, {1, 1}}).At(1, 0) = Pixel::From(Colors::Blue);
    // One rectangle around both edits would cover the whole texture, yet the two untouched texels
    // must stay red. Row 0 is the top, so this green one shows at the bottom left.
    texture.EditArea({{0, 1}, {1, 1}}).At(0, 1) = Pixel::From(Colors::Green);

    const Image image = Renderer::Capture();
    EXPECT_EQ(ColorAt(image, {10, 110}), Red);
    EXPECT_EQ(ColorAt(image, {150, 110}), Blue);
    EXPECT_EQ(ColorAt(image, {10, 10}), Green);
    EXPECT_EQ(ColorAt(image, {150, 10}), Red);
}

TEST_F(Drawing, APictureFramesItsSubjectOnAClearGround) {
    Content::AddFile("models/Gun.json",
                     R"({"shapes": [{"box": [0.1, 1, 1]}, {"box": [0.1, 0.4, 3], "at": [0, 0.3, 2]}]})");
    Content::AddFile("sprites/Gun.json",
                     R"({"type": "Picture", "model": "Gun", "size": [80, 20], "margin": 0, "silhouette": "#FFFFFF"})");

    // Body and barrel together are 4 long and 1 high, which fills 80 by 20 exactly at 20 pixels a
    // unit. The corner below the barrel must stay clear.
    const Image& image = Content::Load<Sprite>("Gun").TextureAt({80, 20}).Pixels();
    EXPECT_EQ(image.At(1, 18), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(image.At(78, 1), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(image.At(78, 18).a, 0);
}

TEST_F(Drawing, ParticlesKeepTheirTimesWhetherOrNotTheyAreDrawn) {
    auto& effect =
        Spawn(R"({"position": [0, 0, 8], "components": {"ParticleSystem": {"playOnEnable": false, "emitters": [
        {"material": {"lit": false}, "delay": 0.5, "burst": 1, "life": 1, "size": 1, "speed": 0, "gravity": 1,
         "colors": ["#FF0000"]}]}}})")
            .Require<ParticleSystem>();
    EXPECT_FALSE(effect.IsPlaying());
    // The delay of 0.5 and the life of 1 add up.
    EXPECT_FLOAT_EQ(effect.Duration(), 1.5f);

    effect.Play();
    RunSeconds(1.1);
    EXPECT_TRUE(effect.IsPlaying());
    // After 1.1 seconds the particle is 0.6 old and has fallen 9.81 * 0.36 / 2, about 1.77. No
    // picture was asked for on the way, so its motion must not depend on drawing.
    EXPECT_EQ(Seen({0, -9.81f * 0.6f * 0.6f / 2, 8}), Red);
    EXPECT_EQ(Seen({0, 0, 8}), Black);
    // Now 1.55 seconds have passed, just beyond the duration of 1.5.
    RunSeconds(0.45);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(Seen({0, -4.4f, 8}), Black);
}

TEST_F(Drawing, ATrailShowsOnlyTheLatestOfItsWay) {
    Object& bullet = Spawn(R"({"position": [-4, 0, 8], "components": {"Trail": {
        "material": {"lit": false, "color": "#00FF00"}, "time": 0.5, "width": 0.5}}})");
    RunSeconds(1);
    // The jump leaves a way from -4 to 4. The part near the bullet shows, and the part further
    // back is gone.
    bullet.SetPosition({4, 0, 8});

    EXPECT_EQ(Seen({1, 0, 8}), Green);
    EXPECT_EQ(Seen({-1, 0, 8}), Black);
}
