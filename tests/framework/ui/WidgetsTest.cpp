/*
 * Spawns single widgets from JSON and checks what they show after a known number of frames or
 * seconds. The counter test is about steps per frame, the info popup test about placement near the
 * canvas edges, and the cell test about moving a cell by its edges. Each builds its own objects,
 * so they do not depend on one another.
 */
#include "engine/canvas/Label.h"
#include "framework/ui/BaseCell.h"
#include "framework/ui/UIAnimatedNumericalText.h"
#include "framework/ui/UIInfoPopup.h"
#include "support/Testing.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace {

class NumberCell : public BaseCell<int> {
public:
    void UpdateContent(int) override {}
};

}  // namespace

TEST(UIAnimatedNumericalText, CountsOneFixedStepAFrameAndEndsWithItsExtra) {
    Object& object = Spawn(R"({"components": {"Label": {}, "UIAnimatedNumericalText": {}}})");
    auto& counter = object.Require<UIAnimatedNumericalText>();
    const Label& label = object.Require<Label>();
    int finished = 0;
    counter.OnAnimatedFinished.Subscribe(&object, [&] { ++finished; });

    counter.SetValue(1000, 1, 200);
    RunFrames(10, 144);
    // The count takes 50 steps for one second, whatever the frame rate. After 10 of them t is 0.2,
    // and 0.2² × (3 − 2 × 0.2) = 0.104, which gives 104 of 1000.
    EXPECT_EQ(label.Text(), "104");
    // That makes 49 steps, one short of the end.
    RunFrames(39, 144);
    EXPECT_EQ(finished, 0);
    RunFrames();
    // The goal is the same as before, so the count does not start again and the extra stays in the
    // text.
    counter.SetValue(1000, 1);
    EXPECT_EQ(label.Text(), "1,000 + 200");
    EXPECT_EQ(finished, 1);

    counter.SetStringFormat("x{0}");
    counter.SetNonAnimatedValue(7);
    counter.SetValue(1000, 1);
    EXPECT_EQ(label.Text(), "x1000") << "the current goal corrects another number";
    counter.SetValue(0, 1, 0, true);
    EXPECT_EQ(label.Text(), "x0");
}

TEST(UIInfoPopup, OpensAtThePointAndKeepsItsBackgroundOnTheCanvas) {
    // The canvas is 1280 by 720 with its middle at 0. A point at y 80 lies at -280, where the
    // offset of -60 would push the tip off the bottom, so it flips and lands at -220. A point at x
    // 50 lies at -590, where half the 200 wide background would reach 50 past the edge; a pivot of
    // 0.25 moves it back by just that.
    const struct {
        Vec2 point, position;
        float flip, pivot;
    } cases[] = {
        {{640, 360}, {0, -60}, 1, 0.5f},
        {{640, 80}, {0, -220}, -1, 0.5f},
        {{50, 360}, {-590, -60}, 1, 0.25f},
        {{1230, 360}, {590, -60}, 1, 0.75f},
    };
    const Object& canvas = Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"anchor": "fill", "active": false, "components": {"UIInfoPopup": {"offset": [0, -60], "openWithSound": false,
            "container": "Tip", "bgRect": "Back", "canvasRect": "."}}, "children": [
            {"name": "Tip", "anchor": "center", "size": [200, 100], "children": [
                {"name": "Back", "anchor": "center", "size": [200, 100]}]}]}]})");
    // The popup starts inactive, so a plain search would miss it.
    auto& popup = *canvas.FindInChildren<UIInfoPopup>(Inactive::Include);
    const Object& tip = *canvas.FindDescendant("Tip");
    for (const auto& [point, position, flip, pivot] : cases) {
        popup.Show({point, 0}, nullptr);
        RunSeconds(0.3);
        EXPECT_THAT(tip.Require<UIRect>().Position(), IsNear(position, 0.01f));
        EXPECT_EQ(tip.LocalScale().y, flip);
        EXPECT_FLOAT_EQ(tip.Child(0).Require<UIRect>().Pivot().x, pivot);
        popup.Dismiss();
    }
}

TEST(BaseCell, IsPlacedByAnEdgeOnOneAxisAtATime) {
    auto& cell = Spawn(R"({"anchor": "center", "size": [100, 40], "at": [5, 5]})").Add<NumberCell>();
    cell.SetWidth(200);
    cell.SetLeft(30);
    // Setting the left edge puts the other axis back to 0: the top is half the height, 20, and not
    // 25 as the starting place would give. SetTop does the same to the x axis below.
    EXPECT_EQ(Vec4(cell.Left(), cell.CenterX(), cell.Right(), cell.Top()), Vec4(30, 130, 230, 20));
    cell.SetTop(-10);
    EXPECT_EQ(Vec2(cell.CenterX(), cell.Bottom()), Vec2(0, -50));
}
