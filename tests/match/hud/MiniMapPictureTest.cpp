#include "engine/content/Content.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "match/hud/minimap/MiniMap.h"
#include "match/hud/minimap/MiniMapPhotograph.h"
#include "support/Testing.h"

using namespace Engine;
using namespace Testing;

namespace {

constexpr Vec3 Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255};

/// The colour at a point of the screen, measured from its bottom left.
Vec3 ColorAt(const Image& image, Vec2 point) {
    const Pixel pixel = image.At(Math::ToInt(point.x), image.Height() - 1 - Math::ToInt(point.y));
    return {pixel.r, pixel.g, pixel.b};
}

}  // namespace

TEST(MiniMapPicture, ShowsTheLevelWhereTheMapCameraSawItAndTurnsWithTheTarget) {
    Screen::SetSize(1280, 720);
    Content::AddFile("models/Pad.json", R"({"material": {"lit": false}, "shapes": [{"box": [5, 1, 5]}]})");
    // The green pad lies beyond the sharp picture, in the surroundings that a map zoomed out near the edge shows.
    const Vec3 far(-110, 0, 0);
    for (const auto& [tint, at] :
         {std::pair{"#FF0000", Vec3(16, 0, 0)}, {"#0000FF", Vec3(0, 0, 16)}, {"#00FF00", far}}) {
        Spawn(fmt::format(R"({{"model": "Pad", "set": {{"ModelRenderer.tint": "{}"}}}})", tint)).SetPosition(at);
    }
    Object& target = Spawn("{}");
    Object& hud = Spawn(R"({"from": "hud/MiniMap", "name": "MiniMap"})");
    auto& map = hud.Require<MiniMap>();
    map.SetTarget(&target);
    Renderer::SetAlwaysDrawing(true);

    // The frame stands 124 px from the top left corner and shows 48 m in its 200 px, so 16 m are 67 px.
    const Vec2 middle(124, 720 - 124);
    constexpr float Reach = 16 * 200 / 48.0f;
    const struct {
        float yaw;
        Vec2 east, north;
    } cases[] = {{0, {Reach, 0}, {0, Reach}}, {90, {0, Reach}, {-Reach, 0}}};
    for (const auto& [yaw, east, north] : cases) {
        target.SetRotation(Math::Euler(0, yaw, 0));
        RunSeconds(3);
        ASSERT_TRUE(hud.Require<MiniMapPhotograph>().IsTaken());
        const Image screen = Renderer::Capture();
        EXPECT_THAT(ColorAt(screen, middle + east), IsNear(Red, 12.0f)) << yaw;
        EXPECT_THAT(ColorAt(screen, middle + north), IsNear(Blue, 12.0f)) << yaw;
        EXPECT_THAT(ColorAt(screen, middle - east), testing::Not(IsNear(Red, 80.0f))) << yaw;
    }

    target.SetPose({-60, 0, 0}, Math::Euler(0, 0, 0));
    map.DefaultHeight = map.MaxZoom;
    RunSeconds(3);
    const Vec2 farOnScreen = middle + Vec2(far.x - target.Position().x, 0) * 100.0f / map.MaxZoom;
    EXPECT_THAT(ColorAt(Renderer::Capture(), farOnScreen), IsNear(Green, 40.0f));
}
