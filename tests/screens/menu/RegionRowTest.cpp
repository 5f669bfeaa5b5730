/*
 * Measures where the map's region cards and level buttons stand on the screen at several sizes,
 * with a region open or closed. RowSpan joins the bounds of the cards and any open levels, and
 * OpenFirstRegion brings the map to a settled state with levels shown. Bounds are read after a run
 * of seconds, because the row moves to its place over time and an earlier reading would catch it
 * on the way.
 */
#include "engine/canvas/CanvasTesting.h"
#include "engine/canvas/UIRect.h"
#include "engine/render/Screen.h"
#include "framework/ui/UIControl.h"
#include "progression/profile/ProfileData.h"
#include "screens/menu/UIMapCells.h"
#include "screens/menu/UIMapWindow.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Testing;
using QMFramework::App;

namespace {

/// The screen's span of the region cards, and of the open region's levels.
std::pair<float, float> RowSpan() {
    // The reversed infinities let the first card set both ends.
    float left = Math::Infinity, right = -Math::Infinity;
    for (const UIMapCell* cell : Scene::FindAll<UIMapCell>()) {
        const Rect bounds = cell->Owner().Require<UIRect>().ScreenBounds();
        left = std::min(left, bounds.min.x);
        right = std::max(right, bounds.Max().x);
    }
    // The levels list counts only while it is active. It can widen the span to the right but never
    // moves the left end.
    if (const UIMapLevelList* levels = Scene::Find<UIMapLevelList>(); levels && levels->Owner().IsActive()) {
        right = std::max(right, levels->Owner().Require<UIRect>().ScreenBounds().Max().x);
    }
    return {left, right};
}

/// Opens the map with the first region's levels shown, once they have come to rest.
UIMapScrollView& OpenFirstRegion() {
    QMFramework::UIControl::Instance()->ShowScreen(QMFramework::UIScreenType::Map);
    RunSeconds(1);
    UIMapScrollView& row = *Scene::Find<UIMapScrollView>();
    row.SelectRegion(&App::User().Regions()[0]);
    // The wait covers both the opening and the scrolling that follows, so callers can read final
    // positions.
    RunSeconds(8);
    return row;
}

}  // namespace

TEST(RegionRow, SitsInTheMiddleOfAWideScreenAndScrollsOnlyWhenItDoesNotFit) {
    BootToMenu();
    Screen::SetSize(1280, 720);
    QMFramework::UIControl::Instance()->ShowScreen(QMFramework::UIScreenType::Map);
    RunSeconds(1);
    // One card for each region, or the span measured below would not be that of the whole row.
    ASSERT_EQ(static_cast<int>(Scene::FindAll<UIMapCell>().size()), App::User().Regions().Count());

    // The first entry names std::pair so that the list's type can be deduced. The middle is half
    // the width, such as 1280 for 2560, with one pixel of tolerance.
    for (const auto& [width, height] : {std::pair{2560, 1080}, {1280, 960}, {1280, 720}}) {
        Screen::SetSize(width, height);
        RunSeconds(1.5);
        const auto [left, right] = RowSpan();
        EXPECT_NEAR((left + right) / 2, width / 2.0f, 1) << width << "x" << height;
    }

    // With its levels beside it the row is wider than 16:9, so the open region goes to the left end as it always has.
    UIMapScrollView& row = *Scene::Find<UIMapScrollView>();
    row.SelectRegion(&App::User().Regions()[0]);
    RunSeconds(3);
    const auto [left, right] = RowSpan();
    EXPECT_GT(right, 1280) << "the row runs off the screen";
    EXPECT_LT(left, 100);
    // Selecting no region closes the open one.
    row.SelectRegion(nullptr);
    RunSeconds(2);
    const auto [closedLeft, closedRight] = RowSpan();
    EXPECT_NEAR((closedLeft + closedRight) / 2, 640, 1) << "closed again, it comes back to the middle";
}

TEST(RegionRow, AnOpenRegionsLevelsEndBetweenTwoButtonsAtTheViewsEdgeOnEveryScreen) {
    BootToMenu();
    for (const auto& [width, height] : {std::pair{1280, 720}, {1280, 960}, {2560, 1080}}) {
        Screen::SetSize(width, height);
        UIMapScrollView& row = OpenFirstRegion();

        const Rect view = row.Owner().Require<UIRect>().ScreenBounds();
        int inView = 0;
        for (const UIMapLevelCell* level : Scene::FindAll<UIMapLevelCell>()) {
            const Rect button = level->Owner().Require<UIRect>().ScreenBounds();
            // A button may lie wholly inside the view or wholly outside it. One that is neither is
            // cut by an edge, which is what the test forbids.
            const bool within = button.min.x >= view.min.x && button.Max().x <= view.Max().x;
            const bool beyond = button.min.x >= view.Max().x || button.Max().x <= view.min.x;
            EXPECT_TRUE(within || beyond)
                << width << "x" << height << ": a button from " << button.min.x << " to " << button.Max().x
                << " and a view from " << view.min.x << " to " << view.Max().x;
            inView += within;
        }
        // Without this count the loop would also pass with no buttons in view at all.
        EXPECT_GE(inView, 5) << width << "x" << height;
        // Closed again, so that the next screen size starts from a row without levels.
        row.SelectRegion(nullptr);
        RunSeconds(1);
    }
}

TEST(RegionRow, OpenLevelsThatWereDraggedComeToRestWithNoButtonAcrossAnEdge) {
    BootToMenu();
    Screen::SetSize(1280, 720);
    const UIMapScrollView& row = OpenFirstRegion();
    const Rect view = row.Owner().Require<UIRect>().ScreenBounds();
    for (const float pull : {-300.0f, -50.0f, 170.0f}) {
        // The pull is split into two moves, so -300 is dragged as -150 twice. Pulls in both
        // directions are tried, each starting where the last one came to rest.
        Finger().Down(view.Center()).Move({pull / 2, 0}).Move({pull / 2, 0}).Up();
        RunSeconds(4);
        for (const UIMapLevelCell* level : Scene::FindAll<UIMapLevelCell>()) {
            const Rect button = level->Owner().Require<UIRect>().ScreenBounds();
            for (const float edge : {view.min.x, view.Max().x}) {
                // Both comparisons are strict, so a button that just touches the edge passes.
                EXPECT_FALSE(button.min.x < edge && button.Max().x > edge)
                    << "after a pull of " << pull << " a button from " << button.min.x << " to " << button.Max().x
                    << " stands across the edge at " << edge;
            }
        }
    }
}
