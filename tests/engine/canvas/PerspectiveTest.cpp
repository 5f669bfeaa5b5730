#include <glm/gtc/matrix_transform.hpp>

#include "CanvasTesting.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using namespace Engine;
using namespace Testing;

namespace {

constexpr float Close = 1e-3f;

MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("is {} {}", arg.x, arg.y);
    return glm::distance(arg, expected) < Close * std::max(1.0f, glm::length(expected));
}

const Vec2 Samples[] = {{0, 0}, {120, -40}, {-300, 250}, {17.5f, 88}};

/// A pose that leans back about x and turns a little about y, standing a little in front of the plane.
Mat4 LeaningPose() {
    const Mat4 moved = glm::translate(Mat4(1), Vec3(-200, 150, -30));
    return moved * glm::mat4_cast(Math::Euler(38, 12, 0)) * glm::scale(Mat4(1), Vec3(1.5f));
}

}  // namespace

TEST(PlaneMap, AFlatPoseSeenFromAnyDistanceIsTheFlatMap) {
    const Mat4 pose = glm::translate(Mat4(1), Vec3(40, -25, 0)) * glm::mat4_cast(Math::Euler(0, 0, 30));
    const PlaneMap seen = PlaneMap::Seen(pose, 900, {640, 360});
    EXPECT_TRUE(seen.IsParallel());
    for (const Vec2& point : Samples) {
        const Vec2 expected = Vec2(pose * glm::vec4(point, 0, 1)) + Vec2(640, 360);
        EXPECT_THAT(seen(point), IsNear(expected));
    }
}

TEST(PlaneMap, ALeaningPlaneIsSeenInPerspectiveAndMapsBack) {
    constexpr float Focal = 623;
    const Vec2 centre{640, 360};
    const Mat4 pose = LeaningPose();
    const PlaneMap seen = PlaneMap::Seen(pose, Focal, centre);
    ASSERT_FALSE(seen.IsParallel());

    for (const Vec2& point : Samples) {
        const Vec3 spot = Vec3(pose * glm::vec4(point, 0, 1));
        EXPECT_THAT(seen(point), IsNear(centre + Vec2(spot) * Focal / (Focal + spot.z)));
        EXPECT_THAT(seen.Inverse()(seen(point)), IsNear(point));

        // The stretch is the map's slope there.
        const glm::mat2 stretch = seen.Stretch(point);
        EXPECT_THAT(stretch[0], IsNear(seen(point + Vec2(0.5f, 0)) - seen(point - Vec2(0.5f, 0))));
        EXPECT_THAT(stretch[1], IsNear(seen(point + Vec2(0, 0.5f)) - seen(point - Vec2(0, 0.5f))));
    }

    // Composing with a flat map inside it is the same as applying the two in turn.
    const PlaneMap inner{glm::mat2(0.5f, 0.2f, -0.1f, 0.8f), {12, -7}};
    for (const Vec2& point : Samples) EXPECT_THAT((seen * inner)(point), IsNear(seen(inner(point))));
}

TEST(Canvas, ACanvasBoundToACameraShowsWhatLeansBackInPerspective) {
    Object& eye = Spawn(R"({"components": {"Camera": {"fieldOfView": 60}}})");
    TestCanvas canvas(R"({"name": "Plate", "size": [200, 100], "at": [0, 0], "rotation": [40, 0, 0]},
                         {"name": "Upright", "size": [200, 100], "at": [300, 200]})");
    RunFrames();
    const UIRect& plate = canvas.Get<UIRect>("Plate");
    const UIRect& upright = canvas.Get<UIRect>("Upright");
    const auto flatPlate = plate.ScreenCorners();
    const Rect flatUpright = upright.ScreenBounds();

    canvas.Root().Require<Canvas>().BindToCamera(&eye.Require<Camera>(), 0.1f);
    // Lower left, upper left, upper right, lower right.
    const auto [lowLeft, highLeft, highRight, lowRight] = plate.ScreenCorners();
    EXPECT_LT(glm::distance(highLeft, highRight), glm::distance(lowLeft, lowRight) * 0.95f);
    EXPECT_GT(glm::distance(lowLeft, lowRight), glm::distance(flatPlate[0], flatPlate[3]));
    EXPECT_TRUE(plate.ContainsScreenPoint((highLeft + lowRight) / 2.0f));

    // What stands in the canvas's plane shows where it would on a flat canvas, and takes the same pointers.
    const Rect upright3D = upright.ScreenBounds();
    EXPECT_THAT(upright3D.min, IsNear(flatUpright.min));
    EXPECT_THAT(upright3D.size, IsNear(flatUpright.size));

    // With its camera gone, it lies flat again.
    Destroy(eye);
    RunFrames();
    const auto flatAgain = plate.ScreenCorners();
    for (int corner = 0; corner < 4; ++corner) EXPECT_THAT(flatAgain[corner], IsNear(flatPlate[corner]));
}
