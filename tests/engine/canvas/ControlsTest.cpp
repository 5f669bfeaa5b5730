/*
 * Drives the canvas controls with injected fingers, wheel turns, keys and text, and checks their
 * values, their listeners and the rectangles they move. Each test spawns its control from JSON,
 * mostly at the middle of the screen where the finger goes down. Listeners append to a local list,
 * so one comparison at the end proves both the order of events and that no others came.
 */
#include "CanvasTesting.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/canvas/controls/Toggle.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace {

constexpr Vec2 Middle{640, 360};

// The view is 200 high and the rows 1000, so the offset runs from 0 at the top to 800 at the end.
const std::string List = R"({"name": "List", "size": 200,
    "components": {"ScrollView": {"content": "Rows", "bar": "Bar"}},
    "children": [{"name": "Rows", "anchor": "top-stretch", "size": [0, 1000]},
                 {"name": "Track", "anchor": "right-stretch", "size": 8, "children": [{"name": "Bar", "anchor": "fill"}]}]})";

void TypeText(std::string text) {
    Input::Inject(Input::TextEntry{std::move(text)});
    RunFrames();
}

void Press(Key key) {
    // The key goes down in one frame and up in the next.
    for (const bool down : {true, false}) {
        Input::Inject(Input::KeyChange{key, down});
        RunFrames();
    }
}

}  // namespace

TEST(Toggle, AGroupKeepsOneOnAndTellsOfRealChangesOnly) {
    const TestCanvas canvas(R"({"components": {"ToggleGroup": {}}, "children": [
        {"name": "A", "anchor": "left", "size": 100, "components": {"Toggle": {"on": true}}},
        {"name": "B", "size": 100, "components": {"Toggle": {"whenOn": ["Mark"]}}, "children": [{"name": "Mark"}]}]})");
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B"}) {
        // The name is captured by value, since the loop variable is gone by the time a toggle
        // changes.
        const auto note = [&changes, name](bool on) { changes.push_back(name + (on ? " on" : " off")); };
        canvas.Get<Toggle>(name).OnChanged.Subscribe(&canvas.Root(), note);
    }
    EXPECT_FALSE(canvas["Mark"].IsActive());

    // The first tap turns B on, which turns A off before B's listeners hear of it. The second tap
    // leaves B on, because the group keeps one on, and so tells nobody.
    Finger().Tap(Middle).Tap(Middle);
    canvas.Get<Toggle>("B").SetOn(true);
    EXPECT_TRUE(canvas["Mark"].IsActive());

    // B still goes off and hides its mark, but no listener is called, so the list keeps its two
    // entries.
    canvas.Get<Toggle>("A").SetOnSilently(true);
    EXPECT_FALSE(canvas["Mark"].IsActive());
    EXPECT_THAT(changes, ElementsAre("A off", "B on"));
}

TEST(Slider, FollowsAFingerAndTellsOfRealChangesOnly) {
    const TestCanvas canvas(R"({"name": "It", "size": [200, 40],
        "components": {"Slider": {"max": 10, "wholeNumbers": true, "fill": "Fill", "handle": "Knob"}},
        "children": [{"name": "Fill", "anchor": "fill"}, {"name": "Knob", "size": 40}]})");
    auto& slider = canvas.Get<Slider>("It");
    std::vector<float> values;
    slider.OnChanged.Subscribe(&slider, [&](float value) { values.push_back(value); });

    // The slider spans x from 540 to 740. The middle gives 5, two pixels on gives 5.1, which
    // rounds to 5 and is no change, and far past the end gives 10. Then 99 is clamped to the same
    // 10, and the new range lowers it to 8.
    Finger().Down(Middle).Move({2, 0}).Move({500, 300}).Up();
    slider.SetValue(99);
    slider.SetRange(0, 8);
    slider.SetValueSilently(2);
    EXPECT_THAT(values, ElementsAre(5, 10, 8));
    // 2 of 8 is a quarter of the 200 width: the fill is 50 wide and the knob's centre is at 540 +
    // 50.
    EXPECT_EQ(canvas.Get<UIRect>("Fill").Width(), 50);
    EXPECT_EQ(canvas.Get<UIRect>("Knob").ScreenPosition(), Vec2(590, 360));
}

TEST(Slider, WithoutAHandleLeavesPointersToItsButton) {
    const TestCanvas canvas(R"({"name": "Card", "components": {"Button": {}},
        "children": [{"name": "Progress", "components": {"UIImage": {}, "Slider": {}}}]})");
    // The finger lands on the slider, which takes no pointers without a handle, so the press goes
    // up to the button on its parent.
    Finger().Down(Middle);
    EXPECT_TRUE(canvas.Get<Button>("Card").IsPressed());
    EXPECT_EQ(canvas.Get<Slider>("Progress").Value(), 0);
}

TEST(ScrollView, CoastsAfterAFlickAndSpringsBackFromAPullEvenWhilePaused) {
    const TestCanvas canvas(List);
    const auto offset = [&] { return canvas.Get<UIRect>("Rows").Position().y; };
    // With game time stopped, coasting and springing back have to run on real time.
    Time::SetScale(0);

    Finger finger;
    finger.Down(Middle).Move({0, -200});
    // Past its start the list resists: a pull of 200 moves it by less than 100.
    EXPECT_THAT(offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-100)));
    finger.Up();
    RunSeconds(1.5);
    EXPECT_NEAR(offset(), 0, 0.01);

    // These moves add up to 80, so an offset over 250 can come only from coasting after the finger
    // lifts.
    finger.Down(Middle).Move({0, 20}).Move({0, 20}).Move({0, 20}).Move({0, 20}).Up();
    RunSeconds(3);
    EXPECT_GT(offset(), 250);
    EXPECT_FALSE(canvas.Get<ScrollView>("List").IsMoving());

    const float rest = offset();
    finger.Down(Middle).Move({0, 20}).Move({0, 20});
    RunSeconds(0.5);
    finger.Up();
    RunSeconds(1);
    EXPECT_NEAR(offset(), rest + 40, 1) << "a finger that rests before it lifts gives no momentum";
}

TEST(ScrollView, FollowsTheWheelAndItsContentsSize) {
    const TestCanvas canvas(List);
    auto& rows = canvas.Get<UIRect>("Rows");
    // The wheel turns what lies under the mouse, so the mouse has to be over the list first.
    Input::Inject(Input::MouseMotion{Middle});
    Input::Inject(Input::WheelTurn{-100});
    RunSeconds(1);
    EXPECT_NEAR(rows.Position().y, 800, 0.01);
    // At the end of the list the bar touches the bottom of its track, which is 8 wide along the
    // view's right edge at 740.
    EXPECT_THAT(canvas.Get<UIRect>("Bar").ScreenBounds().min, IsNear(Vec2(732, 260), 0.01f));

    // 400 of content in a view of 200 leaves 200 to scroll, so the offset drops from 800 to 200 at
    // once, with no frame run. The bar shows half the content and is half the track high.
    rows.SetHeight(400);
    EXPECT_NEAR(rows.Position().y, 200, 0.01);
    EXPECT_NEAR(canvas.Get<UIRect>("Bar").Height(), 100, 0.01);

    // A normalized y of 1 is the top, so 0.75 is a quarter of the way down the 200.
    canvas.Get<ScrollView>("List").SetNormalizedPosition({0, 0.75f});
    EXPECT_NEAR(rows.Position().y, 50, 0.01);

    rows.SetHeight(50);
    EXPECT_EQ(rows.Position().y, 0);
    EXPECT_FALSE(canvas["Track"].IsActive());
}

TEST(ScrollView, ThatShowsWholeItemsNarrowsItsViewToThemAndComesToRestOnOne) {
    // Items 100 wide, 20 apart: 4 of them fit a strip 500 wide, which leaves 20 at each side.
    const TestCanvas canvas(R"({"name": "Strip", "size": [500, 100],
        "components": {"ScrollView": {"content": "Items", "direction": "Horizontal", "wholeItems": true}},
        "children": [{"name": "View", "anchor": "fill", "children": [
            {"name": "Items", "anchor": "left-stretch", "pivot": [0, 0.5], "components": {"RowLayout": {"spacing": 20}},
             "children": [{"size": 100}, {"size": 100}, {"size": 100}, {"size": 100}, {"size": 100}, {"size": 100},
                          {"size": 100}, {"size": 100}]}]}]})");
    RunFrames();
    const auto offset = [&] { return canvas.Get<UIRect>("Items").Position().x; };
    // Items start 120 apart. The remainder is the signed distance to the nearest multiple: -119.8
    // gives 0.2 and is whole, -70 gives 50 and is not.
    const auto isWhole = [](float at) { return std::abs(std::remainder(at, 120.0f)) < 0.5f; };
    EXPECT_NEAR(canvas.Get<UIRect>("View").Width(), 460, 0.01);
    EXPECT_NEAR(canvas.Get<UIRect>("View").ScreenBounds().min.x, 410, 0.01);

    for (const float pull : {-70.0f, -170.0f, 30.0f}) {
        Finger().Down(Middle).Move({pull / 2, 0}).Move({pull / 2, 0});
        RunSeconds(0.3);
        Finger().Up();
        RunSeconds(2);
        EXPECT_TRUE(isWhole(offset())) << "after a pull of " << pull << " it rests at " << offset();
    }
    Finger().Down(Middle).Move({-40, 0}).Move({-40, 0}).Move({-40, 0}).Up();
    RunSeconds(3);
    EXPECT_LT(offset(), -120) << "a flick carries it on";
    EXPECT_TRUE(isWhole(offset()));
    // Eight items and seven gaps take 940, and the view shows 460, which leaves 480.
    EXPECT_GE(offset(), -480) << "and no further than the last item";

    canvas.Get<ScrollView>("Strip").ScrollToStart();
    Input::Inject(Input::MouseMotion{Middle});
    Input::Inject(Input::WheelTurn{-1});
    RunSeconds(1);
    EXPECT_NEAR(offset(), -120, 0.5) << "a notch moves one item";
}

TEST(TextField, EditsWholeCharactersWithinItsLimitAndSubmitsOnce) {
    const TestCanvas canvas(R"({"name": "It", "size": [200, 40],
        "components": {"Label": {}, "TextField": {"label": ".", "limit": 5}}})");
    auto& field = canvas.Get<TextField>("It");
    std::vector<std::string> submitted;
    field.OnSubmit.Subscribe(&field, [&](const std::string& text) { submitted.push_back(text); });

    TypeText("lost");
    Finger().Tap(Middle);
    // Backspace removes a whole é, though it is two bytes, and the tab is dropped, which leaves
    // four characters. Of the text typed at the start only the first character fits the limit of
    // 5; the line break submits, and what follows finds no field.
    TypeText("Zoéé\b\të");
    Press(Key::Home);
    TypeText("<lt>\nlost");
    EXPECT_EQ(canvas.Get<Label>("It").PlainText(), "<Zoéë");
    EXPECT_FALSE(Input::IsTyping());

    Finger().Tap(Middle);
    TypeText("\b\b\b\b\b\b\b");
    // Escape brings back the text from before the edit and submits nothing, so the next backspace
    // turns <Zoéë into <Zoé. Tapping elsewhere then submits that.
    Press(Key::Escape);
    Finger().Tap(Middle);
    TypeText("\b");
    Finger().Tap({0, 0});
    EXPECT_THAT(submitted, ElementsAre("<Zoéë", "<Zoé"));
}
