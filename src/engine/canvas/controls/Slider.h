#pragma once

#include "engine/canvas/controls/Control.h"

namespace Engine {

/// A value in a range, shown from left to right. Without a handle it is a progress bar, and takes no pointers.
class Slider final : public Control, public IDragHandler {
public:
    static void Describe(Type<Slider>& type);

    Slider() : Control(true) {}

    Event<float> OnChanged;  ///< Raised on a real change only, after the calls that content has bound.

    float Value() const { return _value; }
    /// It is kept within the range.
    void SetValue(float value);
    void SetValueSilently(float value);
    /// From 0 to 1.
    float Fraction() const { return Math::InverseLerp(_min, _max, _value); }

    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);

    std::string_view Kind() const override { return _handle ? "slider" : ""; }
    bool Calls(std::string_view method) const override { return _onChanged.Calls(method); }

    bool TakesPresses() const override { return _handle; }
    bool TakesHovers() const override { return _handle; }
    bool TakesDrags() const override { return _handle; }
    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { SetValueSilently(_value); }
    void OnPressChanged(bool pressed) override;

    float _min = 0, _max = 1, _value = 0;
    bool _wholeNumbers = false;
    Ref<UIRect> _fill;    ///< Covers its parent from the left as far as the value.
    Ref<UIRect> _handle;  ///< Runs along its parent.
    Action _onChanged;
};

}  // namespace Engine
