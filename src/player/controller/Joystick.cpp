/*
 * Turns one finger's drag into a stick vector and feeds it to virtual axes. A press claims the
 * finger and is handled as a first drag; each drag measures the offset from the background's
 * centre, filters it and places the handle. Release zeroes the input and frees the stick for
 * another finger. The variants differ in whether the background stays put, appears under the
 * finger or follows it.
 */
#include "player/controller/Joystick.h"

#include "engine/canvas/Canvas.h"
#include "player/controller/Names.h"

using namespace Engine;
using Trivex::INC;

namespace {

constexpr Vec2 Middle{0.5f};
constexpr float SnapAngle = 22.5f;  // Degrees to either side of an axis, within which the other reads 0.

}  // namespace

REGISTER_TYPE(Joystick);
REGISTER_TYPE(FixedJoystick);
REGISTER_TYPE(FloatingJoystick);
REGISTER_TYPE(DynamicJoystick);
REGISTER_TYPE(VariableJoystick);

void Joystick::Describe(Type<Joystick>& type) {
    type.Field("handleRange", &Joystick::_handleRange)
        .Field("deadZone", &Joystick::_deadZone)
        .Field("axisOptions", &Joystick::_axisOptions)
        .Field("snapX", &Joystick::_snapX)
        .Field("snapY", &Joystick::_snapY)
        .Field("background", &Joystick::_background)
        .Field("handle", &Joystick::_handle);
}

void Joystick::OnFirstFrame() {
    SetHandleRange(_handleRange);
    SetDeadZone(_deadZone);
    if (!FindInParents<Canvas>()) Log::Error("The Joystick is not placed inside a canvas");

    // With pivots and anchors in the middle, a handle position of zero is the background's centre,
    // which Release relies on.
    _background->SetPivot(Middle);
    _handle->SetAnchors(Middle, Middle);
    _handle->SetPivot(Middle);
    Release();
}

void Joystick::OnDisable() {
    // Released while the virtual axes still exist, so they are set to 0 before they go.
    if (_finger) Release();
    DestoryVirtualAxes();
}

void Joystick::CreateVirtualAxes() {
    if (_axisOptions != ::AxisOptions::Vertical) _horizontalVirtualAxis.emplace(std::string(INC::CHAR_HORIZONTAL));
    if (_axisOptions != ::AxisOptions::Horizontal) _verticalVirtualAxis.emplace(std::string(INC::CHAR_VERTICAL));
}

void Joystick::DestoryVirtualAxes() {
    _horizontalVirtualAxis.reset();
    _verticalVirtualAxis.reset();
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    // A second finger is ignored until the first one lifts.
    if (_finger) return;

    _finger = event.id;
    if (Kind() != JoystickType::Fixed) {
        _background->Owner().SetActive(true);
        // Moved before OnDrag measures, so a press on a stick that is not fixed starts from its
        // centre.
        _background->SetScreenPosition(event.position);
    }
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    const Vec2 radius = _background->Size() / 2.0f;
    // An empty `_finger` equals no id, so drags without a claimed press end here too. The size
    // test prevents a division by zero.
    if (event.id != _finger || radius.x <= 0 || radius.y <= 0) return;

    // The scale turns canvas units into screen pixels: with a radius of 100 and a scale of 2, a
    // drag of 100 pixels gives 0.5.
    _input = (event.position - _background->ScreenPosition()) / (radius * Canvas::ScaleFactor());
    // The unused axis is cleared before the length is taken, so a vertical drag on a horizontal
    // stick counts as no drag.
    FormatInput();
    HandleInput(Math::Length(_input), Math::Normalized(_input), radius);
    _handle->SetPosition(_input * radius * _handleRange);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (event.id == _finger) Release();
}

void Joystick::Release() {
    _finger.reset();
    _input = Vec2(0);
    // Passes the zero on to the virtual axes, which would otherwise keep their last value.
    FormatInput();
    _handle->SetPosition(Vec2(0));
    if (Kind() != JoystickType::Fixed) _background->Owner().SetActive(false);
}

void Joystick::FormatInput() {
    if (_axisOptions == ::AxisOptions::Horizontal) _input.y = 0;
    if (_axisOptions == ::AxisOptions::Vertical) _input.x = 0;
    if (_horizontalVirtualAxis) _horizontalVirtualAxis->Set(_input.x);
    if (_verticalVirtualAxis) _verticalVirtualAxis->Set(_input.y);
}

// With a dead zone of 0.2, a length of 0.1 becomes zero, 0.5 stays as it is, and (3, 4) shrinks to
// (0.6, 0.8).
void Joystick::HandleInput(float magnitude, Vec2 normalised, Vec2 /*radius*/) {
    if (magnitude <= _deadZone) {
        _input = Vec2(0);
    } else if (magnitude > 1) {
        _input = normalised;
    }
}

float Joystick::SnapFloat(float value, ::AxisOptions snapAxis) const {
    if (value == 0) return 0;
    if (_axisOptions != ::AxisOptions::Both) return Math::Sign(value);

    const Vec3 otherAxis = snapAxis == ::AxisOptions::Horizontal ? Axis::Up : Axis::Right;
    // For an input of (0.9, 0.2), y lies about 12.5 degrees from the horizontal axis and snaps to
    // 0, while x is 77.5 degrees from the vertical one and snaps to 1.
    return Math::Angle(Vec3(glm::abs(_input), 0), otherAxis) < SnapAngle ? 0 : Math::Sign(value);
}

void DynamicJoystick::Describe(Type<DynamicJoystick>& type) {
    type.Base<Joystick>().Field("moveThreshold", &DynamicJoystick::_moveThreshold);
}

void DynamicJoystick::HandleInput(float magnitude, Vec2 normalised, Vec2 radius) {
    if (Kind() == JoystickType::Dynamic && magnitude > MoveThreshold()) {
        // Only the excess moves the background: at length 1.5, threshold 1 and radius 100 it
        // follows by 50 units. The base method then limits the input itself.
        Background().SetPosition(Background().Position() + normalised * (magnitude - MoveThreshold()) * radius);
    }
    Joystick::HandleInput(magnitude, normalised, radius);
}

void VariableJoystick::Describe(Type<VariableJoystick>& type) {
    type.Base<DynamicJoystick>().Field("joystickType", &VariableJoystick::_joystickType);
}

void VariableJoystick::OnCreate() {
    DynamicJoystick::OnCreate();
    // Kept so that SetMode can bring the background back after presses have moved it.
    _fixedPosition = Background().Position();
}

void VariableJoystick::SetMode(JoystickType type) {
    _joystickType = type;
    if (type == JoystickType::Fixed) Background().SetPosition(_fixedPosition);
    // The other modes stay hidden until OnPointerDown shows the background.
    Background().Owner().SetActive(type == JoystickType::Fixed);
}
