/*
 * Checks where rectangles land on the screen, how layouts share out space, and how much of an
 * image is painted. Most tests spawn a canvas, change something and compare the box of an object
 * with numbers worked out by hand, with y counting up from the bottom of a 1280 by 720 screen.
 * Many read the box straight after a change, with no frame between, so positions have to be up to
 * date whenever they are asked for.
 */
#include "CanvasTesting.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

using namespace Engine;
using namespace Testing;

namespace {

/// Left, bottom, width and height on the screen.
Vec4 Box(const Object& object) {
    const Rect bounds = object.Require<UIRect>().ScreenBounds();
    return {bounds.min, bounds.size};
}

// Compares all four numbers as one distance, which leaves room for rounding, and prints the actual
// box when it fails.
MATCHER_P4(IsAt, x, y, width, height, "") {
    *result_listener << fmt::format("is at {} {} {} {}", arg.x, arg.y, arg.z, arg.w);
    return glm::distance(arg, Vec4(x, y, width, height)) < 0.01f;
}

/// The pixels that the canvases' triangles cover, counting overlaps twice.
float PaintedArea() {
    DrawList list;
    Screen::Paint(list);
    float area = 0;
    for (std::size_t first = 0; first < list.Indices().size(); first += 3) {
        // Half the determinant of two edges is a triangle's area: edges (100, 0) and (0, 100) give
        // 10000 / 2 = 5000. The absolute value is needed because the sign depends on which way the
        // corners run.
        const auto corner = [&](std::size_t index) { return list.Vertices()[list.Indices()[first + index]].position; };
        area += std::abs(glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0)))) / 2;
    }
    return area;
}

}  // namespace

TEST(UIRect, ShorthandsPlaceIt) {
    // An anchor name also sets the pivot: at bottom-right, the corner lies at (1256, 24), so a 200
    // wide box starts at 1056. Four margins are left, top, right and bottom, two are horizontal
    // and vertical. A size of 0 without an anchor stretches that side over the parent.
    const std::pair<std::string, Vec4> cases[] = {
        {R"("size": [200, 100])", {540, 310, 200, 100}},
        {R"("size": [0, 100])", {0, 310, 1280, 100}},
        {R"("anchor": "bottom-right", "at": [-24, 24], "size": [200, 64])", {1056, 24, 200, 64}},
        {R"("anchor": "top-left", "margins": 24, "size": 64)", {24, 632, 64, 64}},
        {R"("size": 64, "anchor": "fill", "margins": [10, 20, 30, 40])", {10, 40, 1240, 660}},
        {R"("anchor": "top-stretch", "size": [0, 80], "margins": [24, 0])", {24, 640, 1232, 80}},
        {R"("anchor": [0.25, 0.5], "pivot": "center", "size": 100, "scale": 2)", {220, 260, 200, 200}},
        {R"("size": [200, 100], "rotation": [0, 0, 90])", {590, 260, 100, 200}}};
    for (const auto& [fields, box] : cases) {
        const TestCanvas canvas(R"({"name": "It", )" + fields + "}");
        EXPECT_THAT(Box(canvas["It"]), IsAt(box.x, box.y, box.z, box.w)) << fields;
    }
}

TEST(UIRect, FollowsTheScreenEvenWhileHidden) {
    const TestCanvas canvas(R"({"name": "Shown", "anchor": "top-right", "size": 100},
        {"active": false, "margins": 10, "children": [{"name": "Hidden", "anchor": "top-right", "size": 100}]})");
    // The canvas takes the smaller scale, 640 / 1280 = 0.5 rather than 480 / 720, so it measures
    // 1280 by 960 units and 100 units cover 50 pixels. The hidden parent's margin of 10 insets its
    // child by 5.
    Screen::SetSize(640, 480);
    EXPECT_THAT(Box(canvas["Shown"]), IsAt(590, 430, 50, 50));
    EXPECT_THAT(Box(canvas["Hidden"]), IsAt(585, 425, 50, 50));
    EXPECT_EQ(canvas.Root().Require<UIRect>().Size(), Vec2(1280, 960));

    Screen::SetSize(3360, 1440);
    RunFrames();
    // The pivot is the top right corner, so the object's position is the corner of the screen.
    EXPECT_THAT(canvas["Shown"].Position(), IsNear(Vec3(3360, 1440, 0), 0.01f));
}

TEST(UIRect, OffsetsAndSizesAgree) {
    const TestCanvas canvas(R"({"name": "It", "anchor": "fill", "pivot": [0.25, 1], "margins": [10, 20, 30, 40]})");
    auto& rect = canvas.Get<UIRect>("It");
    // The lower offset holds the left and bottom margins, the upper one the right and top margins
    // negated. Their difference is the size delta.
    EXPECT_EQ(rect.OffsetMin(), Vec2(10, 40));
    EXPECT_EQ(rect.OffsetMax(), Vec2(-30, -20));

    rect.SetOffsets({100, 0}, {0, -200});
    EXPECT_THAT(Box(canvas["It"]), IsAt(100, 0, 1180, 520));
    EXPECT_EQ(rect.SizeDelta(), Vec2(-100, -200));
}

TEST(UIRect, KeepsItsPlaceThroughMovesCopiesAndNewParents) {
    const TestCanvas canvas(R"({"name": "It", "anchor": "bottom-left", "at": [10, 10], "size": 20},
        {"name": "Panel", "anchor": "top-right", "size": 200})");
    Object& it = canvas["It"];
    it.SetPosition({300, 200, 0});
    EXPECT_EQ(it.Require<UIRect>().Position(), Vec2(300, 200));
    // A copy keeps its position relative to its parent: the panel's lower left corner is (1080,
    // 520), and (300, 200) is added to it.
    EXPECT_THAT(Box(Instantiate(it, &canvas["Panel"])), IsAt(1380, 720, 20, 20));

    it.SetParent(&canvas["Panel"], Keep::WorldPose);
    EXPECT_THAT(Box(it), IsAt(300, 200, 20, 20));

    // This point is (20, 10) inside the panel, and keeping the local pose carries those numbers
    // over to the root.
    it.Require<UIRect>().SetScreenPosition({1100, 530});
    it.SetParent(&canvas.Root(), Keep::LocalPose);
    EXPECT_THAT(Box(it), IsAt(20, 10, 20, 20));
}

TEST(Layout, ARowSharesWhatIsLeftAndFollowsItsChildren) {
    const TestCanvas canvas(R"({"anchor": "bottom-left", "size": [500, 100],
        "components": {"RowLayout": {"padding": 10, "spacing": 20}},
        "children": [{"name": "Icon", "size": 40}, {"name": "Back", "ignoreLayout": true},
                     {"name": "One", "grow": 1}, {"name": "Three", "grow": 3}]})");
    // Padding, the icon and two gaps take 100 of the 500, and the other 400 is shared 1 to 3. What
    // ignores the layout takes no share and fills the row.
    EXPECT_THAT(Box(canvas["Icon"]), IsAt(10, 30, 40, 40));
    EXPECT_THAT(Box(canvas["Back"]), IsAt(0, 0, 500, 100));
    EXPECT_THAT(Box(canvas["One"]), IsAt(70, 10, 100, 80));
    EXPECT_THAT(Box(canvas["Three"]), IsAt(190, 10, 300, 80));

    canvas["Three"].SetActive(false);
    // An index past the end puts the icon last. With one gap and a 60 wide icon, 480 - 80 = 400 is
    // left to grow into.
    canvas["Icon"].SetSiblingIndex(9);
    canvas.Get<UIRect>("Icon").SetWidth(60);
    EXPECT_THAT(Box(canvas["One"]), IsAt(10, 10, 400, 80));
    EXPECT_THAT(Box(canvas["Icon"]), IsAt(430, 30, 60, 40));
}

TEST(Layout, NestedLayoutsGrowWithWrappedText) {
    const TestCanvas canvas(R"({"name": "Card", "anchor": "top-left", "size": [240, 0],
        "components": {"ColumnLayout": {"padding": 10}},
        "children": [
            {"components": {"RowLayout": {}}, "children": [
                {"size": [20, 1]}, {"name": "Text", "grow": 1, "components": {"Label": {"size": 16, "wrap": true}}}]},
            {"name": "Foot", "size": [0, 30]}]})");
    canvas.Get<Label>("Text").SetText("Short");
    // One line of text is 20 high: with the foot's 30 and padding of 20 the card is 70 high and
    // hangs from the top at 720. A second line makes it 90.
    EXPECT_THAT(Box(canvas["Card"]), IsAt(0, 650, 240, 70));

    canvas.Get<Label>("Text").SetText("A text that is too long for a single line");
    EXPECT_THAT(Box(canvas["Text"]), IsAt(30, 670, 200, 40));
    EXPECT_THAT(Box(canvas["Foot"]), IsAt(10, 640, 220, 30));
}

TEST(Layout, AGridWrapsAndFitsWhatIsAddedOrDestroyed) {
    const TestCanvas canvas(R"({"name": "Grid", "anchor": "top-left", "size": [320, 0],
        "components": {"GridLayout": {"cell": [100, 50], "spacing": 10}}})");
    Object& grid = canvas["Grid"];
    const Object& cell = MakeTemplate(R"({"components": {"UIImage": {}}})");
    for (int count = 0; count < 4; ++count) Instantiate(cell, &grid);
    // Three cells and two gaps fill the 320 exactly, so the fourth starts a new row, 60 lower.
    EXPECT_THAT(Box(grid.Child(2)), IsAt(220, 670, 100, 50));
    EXPECT_THAT(Box(grid.Child(3)), IsAt(0, 610, 100, 50));
    EXPECT_EQ(grid.Require<UIRect>().Height(), 110);

    Destroy(grid.Child(0));
    // The destroyed cell leaves the grid only once a frame has run.
    RunFrames();
    EXPECT_EQ(grid.Require<UIRect>().Height(), 50);
}

TEST(UIImage, PaintsAsMuchAsItIsFilled) {
    for (const char* direction : {"Right", "Left", "Up", "Down", "Clockwise", "Anticlockwise"}) {
        const TestCanvas canvas(fmt::format(
            R"({{"name": "It", "size": 100, "components": {{"UIImage": {{"sprite": "ui/Button", "fill": "{}"}}}}}})",
            direction));
        // At multiples of an eighth, a sweep around the centre of a square covers the same share
        // of area as of angle, so one formula fits all six directions. An amount of 2 counts as 1.
        for (const float amount : {0.0f, 0.125f, 0.5f, 0.875f, 2.0f}) {
            canvas.Get<UIImage>("It").SetFillAmount(amount);
            EXPECT_NEAR(PaintedArea(), 10000 * std::min(amount, 1.0f), 1) << direction << ' ' << amount;
        }
        // The area is summed over all canvases, so this one must be hidden before the next
        // direction is measured.
        canvas.Root().SetActive(false);
    }
}
