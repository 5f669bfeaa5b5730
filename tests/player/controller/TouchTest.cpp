/*
 * Tests touch control, first with the player's real on-screen buttons and then with each kind of
 * joystick alone on a canvas. Fingers are told apart by number, so one can hold the stick while
 * another taps or drags. Touch runs a frame after each change, so the game sees press, move and
 * release one after the other. Results are read from the input axes, the player's movement and the
 * place of the joystick's ring.
 */
#include "PlayerTesting.h"
#include "engine/canvas/UIGroup.h"
#include "player/controller/Joystick.h"

using namespace Engine;
using enum Input::PointerPhase;

namespace {

class Fingers : public PlayerOnFoot {
protected:
    static Vec2 PlaceOf(std::string_view name) {
        return Scene::FindNamed(name)->Require<UIRect>().ScreenBounds().Center();
    }

    static void Touch(int finger, Input::PointerPhase phase, Vec2 point) {
        Input::Inject(Input::PointerChange{phase, finger, point});
        Testing::RunFrames();
    }

    static Vec2 Axes() { return {Input::AxisValue("Horizontal"), Input::AxisValue("Vertical")}; }

    /// It fills the screen, with a ring of radius 100 in the middle.
    static Joystick& MakeJoystick(std::string_view type, std::string_view fields) {
        Scene::LoadNow("test/Empty");
        Object& canvas = Testing::Spawn(fmt::format(R"({{"from": "ui/Canvas", "children": [
            {{"anchor": "fill", "components": {{"{}": {{"background": "Ring", "handle": "Knob", {}}}}},
              "children": [{{"name": "Ring", "size": 200, "children": [{{"name": "Knob", "size": 50}}]}}]}}]}})",
                                                    type, fields));
        Testing::RunFrames();
        // Found by the base type, so the same code serves every kind.
        return *canvas.FindInChildren<Joystick>();
    }
};

}  // namespace

TEST_F(Fingers, OneRunsWhileAnotherLooksJumpsAndCrouches) {
    Enter({0.5f, 0, -10});
    const UIGroup& controls = Scene::FindNamed("TouchControls")->Require<UIGroup>();
    // The controls are all but invisible until the first touch.
    EXPECT_LT(controls.Alpha(), 0.002f);

    const Vec2 stick = PlaceOf("Joystick");
    Touch(0, Down, stick);
    Touch(0, Move, stick + Vec2(0, 70));
    EXPECT_EQ(controls.Alpha(), 1);
    EXPECT_NEAR(MeasureSpeed(), 5, 0.01);

    Touch(1, Down, PlaceOf("Jump"));
    Touch(1, Up, PlaceOf("Jump"));
    Run(0.25);
    EXPECT_GT(Feet().y, 0.6);
    Run(1.5);
    // Finger 0 has been pushing for more than two seconds by now, and the jump has not interrupted
    // the run.
    EXPECT_NEAR(MeasureSpeed(), 7, 0.01);

    Touch(1, Down, PlaceOf("Crouch"));
    Touch(1, Up, PlaceOf("Crouch"));
    Run(0.1);
    EXPECT_NEAR(MeasureSpeed(), 2, 0.01);

    // A drag turns the view from a free spot and from the fire button alike, but only the button
    // also fires.
    for (const Vec2& start : {Vec2(760, 500), PlaceOf("Fire")}) {
        const float yaw = player->EulerAngles().y;
        Touch(1, Down, start);
        Touch(1, Move, start + Vec2(100, 0));
        // DeltaAngle keeps the difference right when yaw passes 360.
        EXPECT_NEAR(Math::DeltaAngle(yaw, player->EulerAngles().y), 19.8, 0.1);
        EXPECT_EQ(Input::IsHeld("Fire"), start == PlaceOf("Fire"));
        Touch(1, Up, start);
    }

    // A second finger on the stick must neither take it over nor release it when lifted; only
    // finger 0 does that.
    Touch(1, Down, stick - Vec2(50, 0));
    Touch(1, Up, stick - Vec2(50, 0));
    EXPECT_THAT(Axes(), IsNear(Vec2(0, 70.0f / 88), 0.01f));
    Touch(0, Up, stick);
    EXPECT_EQ(Axes(), Vec2(0));
}

TEST_F(Fingers, EachKindOfJoystickFeedsTheAxesUnclamped) {
    const Vec2 middle(640, 360), aside(300, 300);
    const struct {
        const char *type, *fields;
        Vec2 press, drag, axes, direction, ring;
    } cases[] = {
        {"FixedJoystick", R"("deadZone": 0.2)", middle, {10, 0}, {0.1f, 0}, {0, 0}, middle},
        {"FixedJoystick", R"("deadZone": 0)", middle, {150, 0}, {1.5f, 0}, {1, 0}, middle},
        {"FixedJoystick", R"("axisOptions": "Vertical")", middle, {50, -50}, {0, -0.5f}, {0, -0.5f}, middle},
        {"FixedJoystick", R"("snapX": true, "snapY": true)", middle, {20, -90}, {0.2f, -0.9f}, {0, -1}, middle},
        {"FloatingJoystick", R"("deadZone": 0)", aside, {0, 150}, {0, 1.5f}, {0, 1}, aside},
        {"DynamicJoystick", R"("moveThreshold": 1)", aside, {150, 0}, {1.5f, 0}, {1, 0}, {350, 300}},
        {"VariableJoystick", R"("joystickType": "Floating")", aside, {150, 0}, {1.5f, 0}, {1, 0}, aside},
    };
    // Axes get the drag divided by the radius of 100, without a limit: 150 gives 1.5. Direction is
    // the treated value: 0 for 0.1 inside a dead zone of 0.2, (0, -1) for a snapped (0.2, -0.9),
    // and 1 for 1.5. The dynamic ring follows by what exceeds its radius, 50 here, from 300 to
    // 350.
    for (const auto& [type, fields, press, drag, axes, direction, ring] : cases) {
        SCOPED_TRACE(std::string(type) + fields);
        Joystick& joystick = MakeJoystick(type, fields);
        Touch(0, Down, press);
        Touch(0, Move, press + drag);
        EXPECT_THAT(Axes(), IsNear(axes, 0.001f));
        EXPECT_THAT(joystick.Direction(), IsNear(direction, 0.001f));
        EXPECT_THAT(PlaceOf("Ring"), IsNear(ring, 0.01f));

        // Disabled with the finger still down, the joystick must not leave its last push in the
        // axes.
        joystick.SetEnabled(false);
        EXPECT_EQ(Axes(), Vec2(0));
        // Only the fixed kinds are pressed in the middle, and only they keep their ring on show.
        EXPECT_EQ(Scene::FindNamed("Ring") != nullptr, press == middle);
        Touch(0, Up, press);
    }
}
