/*
 * Tries the ready-made interface pieces from the game's content, in a loaded scene and as spawned
 * templates, and checks that they work together under real input.
 */
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/content/Content.h"
#include "engine/input/InputEvents.h"
#include "support/Testing.h"

using namespace Engine;

TEST(Kit, TwoFingersWorkTheSliderAndTheListAtOnce) {
    Scene::LoadNow("test/Gallery");
    Testing::RunFrames(2);
    const Object &slider = *Scene::FindNamed("Sensitivity"), &list = *Scene::FindNamed("RankList");
    const Vec2 left = slider.Require<UIRect>().ScreenBounds().Center(),
               right = list.Require<UIRect>().ScreenBounds().Center();

    // Both fingers go down at step 0 and then move 20 pixels a frame, one to the left and one up,
    // 200 in all. Each frame carries a change from both, so neither control may take the other's
    // finger.
    for (int step = 0; step <= 10; ++step) {
        const auto phase = step == 0 ? Input::PointerPhase::Down : Input::PointerPhase::Move;
        Input::Inject(Input::PointerChange{phase, 0, left + Vec2(-20 * step, 0)});
        Input::Inject(Input::PointerChange{phase, 1, right + Vec2(0, 20 * step)});
        Testing::RunFrames();
    }
    EXPECT_EQ(slider.Require<Slider>().Value(), 0);
    // The top of the list is 1, so dragging the rows up lowers the value.
    EXPECT_LT(list.Require<ScrollView>().NormalizedPosition().y, 0.6f);
}

TEST(Kit, AListShowsItsEmptyStateOnlyWhileItHasNoRows) {
    Object& list = Testing::Spawn(R"({"from": "ui/ScrollList"})", &Instantiate(Content::Template("ui/Canvas")));
    const auto looksEmpty = [&] {
        Testing::RunFrames();
        return list.FindChild("Empty")->IsActive();
    };
    EXPECT_TRUE(looksEmpty());

    Object& row = Instantiate(Content::Template("ui/Card"), list.FindDescendant("Items"));
    EXPECT_FALSE(looksEmpty());
    // A hidden row counts as no row, though it is still a child.
    row.SetActive(false);
    EXPECT_TRUE(looksEmpty());
}
