/*
 * Turns a pointer's place on the track into a value, and the value into anchors. SetValueSilently
 * rounds, clamps and moves the fill and handle; SetValue wraps it and tells listeners only when
 * the stored value has changed. A press counts as the first step of a drag.
 */
#include "engine/canvas/controls/Slider.h"

namespace Engine {
namespace {

void AnchorAcross(UIRect* rect, float from, float to) {
    if (rect) rect->SetAnchors({from, rect->Anchoring().min.y}, {to, rect->Anchoring().max.y});
}

}  // namespace

REGISTER_TYPE(Slider);

void Slider::Describe(Type<Slider>& type) {
    type.Base<Control>()
        .Field("min", &Slider::_min)
        .Field("max", &Slider::_max)
        .Field("value", &Slider::_value)
        .Field("wholeNumbers", &Slider::_wholeNumbers)
        .Field("fill", &Slider::_fill)
        .Field("handle", &Slider::_handle)
        .Field("onChanged", &Slider::_onChanged)
        .Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value == before) return;

    _onChanged.Invoke(_value);
    OnChanged.Raise(_value);
}

void Slider::SetValueSilently(float value) {
    // NaN would slip through a clamp, so it becomes the minimum. Clamping comes after rounding:
    // with a maximum of 2.5, 2.7 rounds to 3 and ends at 2.5.
    _value = std::isnan(value) ? _min : Math::Clamp(_wholeNumbers ? Math::Round(value) : value, _min, _max);
    AnchorAcross(_fill, 0, Fraction());
    AnchorAcross(_handle, Fraction(), Fraction());
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    // Even an unchanged value must have its fill and handle placed anew.
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    // This comes first, because OnDrag ignores a control that is not pressed.
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Object* parent = _handle->Owner().Parent();
    const UIRect* track = parent ? parent->FindInParents<UIRect>() : nullptr;
    if (!IsPressed() || !track) return;

    const Rect span = track->Local();
    const float fraction = Math::InverseLerp(span.min.x, span.Max().x, track->PointFromScreen(event.position).x);
    SetValue(Math::Lerp(_min, _max, fraction));
}

void Slider::OnPressChanged(bool pressed) {
    if (pressed) PlaySound();
}

}  // namespace Engine
