/*
 * Checks which object a pointer reaches and what the controls make of it, from hit testing through
 * presses, clicks and drags to touch input and finding controls by what they show. Fingers are
 * injected at screen points, and a logging component beside or below a button records what is
 * delivered. Several tests hide or destroy an object while a pointer is still being handled, which
 * the delivery has to survive.
 */
#include "CanvasTesting.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Inspection.h"
#include "engine/canvas/UIGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/pointer/Pointers.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace {

constexpr Vec2 Middle{640, 360};

// Added to an object that already has a button, it shows that both receive the events, and in
// which order.
class PointerLog : public Component, public IPressHandler, public IClickHandler {
public:
    void OnPointerDown(const PointerEvent&) override { events.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { events.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { events.push_back("click"); }

    std::vector<std::string> events;
};

std::string NameAt(Vec2 point) {
    const Object* hit = Pointers::HitAt(point);
    // No hit gives an empty name, so a failed check prints names rather than addresses.
    return hit ? hit->Name() : "";
}

}  // namespace

TEST(Pointers, HitWhatIsInFrontAndShowing) {
    const TestCanvas canvas(R"({"name": "Back", "components": {"UIImage": {}}},
        {"name": "Top", "size": 10, "components": {"Canvas": {"sortOrder": 1}, "UIImage": {}}},
        {"name": "Clip", "size": 100, "components": {"UIClip": {}, "UIGroup": {}},
         "children": [{"name": "Wide", "size": [400, 50], "components": {"UIImage": {}}}]},
        {"components": {"Label": {"text": "Over everything"}}})");
    EXPECT_EQ(NameAt(Middle), "Top");
    EXPECT_EQ(NameAt(Middle + Vec2(40, 0)), "Wide");
    // The clip ends 50 from the middle, so at 60 the part of the wide image beyond it cannot be
    // hit. The label is in front of all of this but takes no pointers.
    EXPECT_EQ(NameAt(Middle + Vec2(60, 0)), "Back");

    canvas.Get<Canvas>("Top").SetEnabled(false);
    EXPECT_EQ(NameAt(Middle), "Wide");
    // The setting on the group covers its children too, so the pointer passes through to the back.
    canvas.Get<UIGroup>("Clip").SetBlocksPointers(false);
    EXPECT_EQ(NameAt(Middle), "Back");
}

TEST(Pointers, AClickReachesEveryComponentEvenIfTheFirstHidesTheObject) {
    const TestCanvas canvas(R"({"name": "It", "size": 100,
        "components": {"Button": {"onClick": {"on": ".", "call": "SetActive", "with": false}}},
        "children": [{"components": {"UIImage": {}}}]})");
    auto& log = canvas["It"].Add<PointerLog>();
    // None of these three may click: one finger lifts 150 pixels outside the button, one is
    // cancelled, and one taps while the button is not interactable. A click would have hidden the
    // object.
    Finger().Down(Middle).Move({200, 0}).Up();
    Finger().Down(Middle).Cancel();
    canvas.Get<Button>("It").SetInteractable(false);
    Finger().Tap(Middle);
    EXPECT_TRUE(canvas["It"].IsActive());

    canvas.Get<Button>("It").SetInteractable(true);
    log.events.clear();
    Finger().Tap(Middle);
    EXPECT_FALSE(canvas["It"].IsActive());
    EXPECT_THAT(log.events, ElementsAre("down", "up", "click"));
}

TEST(Pointers, ADragFromAChildButtonScrollsAndCancelsTheClick) {
    const TestCanvas canvas(R"({"name": "List", "size": 200, "components": {"ScrollView": {"content": "Rows"}},
        "children": [{"name": "Rows", "anchor": "top-stretch", "size": [0, 1000], "components": {"Button": {}}}]})");
    auto& log = canvas["Rows"].Add<PointerLog>();
    // A move of 5 is too short to be a drag, so the button still gets its click.
    Finger().Down(Middle).Move({0, 5}).Up();
    EXPECT_THAT(std::exchange(log.events, {}), ElementsAre("down", "up", "click"));

    Finger finger;
    finger.Down(Middle).Move({0, 5}).Move({0, 45});
    EXPECT_FALSE(canvas.Get<Button>("Rows").IsPressed());
    // Once the drag starts, the list catches up with the whole path, 5 + 45, including the part
    // before it counted as a drag.
    EXPECT_NEAR(canvas.Get<UIRect>("Rows").Position().y, 50, 0.01);
    finger.Up();
    EXPECT_THAT(log.events, ElementsAre("down", "up"));
}

TEST(Pointers, AButtonMayDestroyItselfUnderASecondFinger) {
    const TestCanvas canvas(R"({"name": "It", "size": 100, "components": {"Button": {}}})");
    auto& button = canvas.Get<Button>("It");
    int clicks = 0;
    // The subscription belongs to the root, because the button is destroyed inside this very call.
    button.OnClick.Subscribe(&canvas.Root(), [&] {
        ++clicks;
        DestroyNow(&button.Owner());
    });
    Finger second(1);
    second.Down(Middle);
    Finger().Tap(Middle);
    // This finger pressed a button that no longer exists, so its move and lift must reach nothing
    // and add no click.
    second.Move({1, 0}).Up();
    EXPECT_EQ(clicks, 1);
}

TEST(TouchControls, TwoFingersFireAndLookAtOnce) {
    const TestCanvas canvas(R"({"components": {"LookArea": {"horizontal": "Yaw", "vertical": "Pitch"}}},
        {"name": "Fire", "anchor": "bottom-left", "size": 100, "components": {"TouchButton": {"input": "Fire"}}},
        {"anchor": "top-left", "size": 100, "components": {"TouchButton": {"input": "Fire"}}})");
    Finger thumb(0), other(1);
    thumb.Down({50, 50});
    EXPECT_TRUE(Input::WasPressed("Fire"));
    other.Down(Middle).Move({2, -30});
    // The area turns 10 pixels into 1, so a move of (2, -30) gives 0.2 and -3.
    EXPECT_FLOAT_EQ(Input::AxisValue("Yaw"), 0.2f);
    EXPECT_FLOAT_EQ(Input::AxisValue("Pitch"), -3);

    // The thumb began on the button and so never turns the view, and the axis is back at 0 because
    // the other finger stayed still this frame.
    thumb.Move({300, 0});
    EXPECT_EQ(Input::AxisValue("Yaw"), 0);
    // The tap presses and releases the second button for the same input, which stays held as long
    // as the thumb holds the first.
    other.Up().Tap({50, 700});
    EXPECT_TRUE(Input::IsHeld("Fire"));

    // Hiding a held button must release its input, or it would stay pressed with nothing left to
    // lift from.
    canvas["Fire"].SetActive(false);
    RunFrames();
    EXPECT_TRUE(Input::WasReleased("Fire"));
}

TEST(Inspection, FindsAControlByNameTypeTextOrMethodAndKnowsWhenItIsCovered) {
    const TestCanvas canvas(R"({"name": "Play", "size": 100,
        "components": {"UIGroup": {}, "Button": {"onClick": {"call": "UIGroup.SetAlpha", "with": 0}}},
        "children": [{"components": {"Label": {"text": "<color=amber>Go</color>"}}}]},
        {"name": "Veil", "components": {"UIImage": {}}})");
    // The text is matched without its colour markup, and a method with or without its component's
    // name.
    for (const char* thing : {"Play", "Button", "Go", "SetAlpha", "UIGroup.SetAlpha"}) {
        EXPECT_EQ(Inspection::Find(thing).at(0).object, &canvas["Play"]) << thing;
    }
    // The veil covers the whole canvas, so no point of the button is left to tap.
    for (const auto& item : Inspection::Find("Go")) EXPECT_FALSE(Inspection::FreePoint(item));

    canvas["Veil"].SetActive(false);
    Finger().Tap(Inspection::FreePoint(Inspection::Find("Go").at(1)).value());
    // The click set the group's alpha to 0, and what cannot be seen is no longer found.
    EXPECT_TRUE(Inspection::Find("Go").empty());
}
