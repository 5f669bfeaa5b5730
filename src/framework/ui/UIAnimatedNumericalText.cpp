/*
 * Counts a label from the number it shows to a new goal, one fixed step per frame. `SetValue`
 * records start, goal and duration; `OnFrame` turns the elapsed time into a share of the way and
 * puts it through the curve; `Finish` writes the exact goal with its extra and raises the event.
 * `_currentValue` follows the count, so a new goal set in mid-count starts from there.
 */
#include "framework/ui/UIAnimatedNumericalText.h"

#include "engine/canvas/Label.h"
#include "engine/core/Format.h"
#include "framework/core/utilities/BigNumberFormatter.h"

using namespace Engine;

namespace QMFramework {
namespace {

/// Summed steps fall short of a whole number of them by a rounding error, which must not cost a frame.
constexpr float Tolerance = 1e-4f;

// A cubic that meets both ends exactly, level at the start and falling at 0.8 per unit of `t` at
// the goal: from 0 to 100, half-way gives 50 + 0.1 = 50.1.
double CountCurve(double start, double goal, double t) {
    constexpr double ArrivalSlope = -0.8;
    return start + (goal - start) * (3 * t * t - 2 * t * t * t) + ArrivalSlope * (t * t * t - t * t);
}

}  // namespace

REGISTER_TYPE(UIAnimatedNumericalText);

void UIAnimatedNumericalText::Describe(Type<UIAnimatedNumericalText>& type) {
    type.Field("stringFormat", &UIAnimatedNumericalText::_stringFormat)
        .Readout("currentValue", &UIAnimatedNumericalText::_currentValue);
}

void UIAnimatedNumericalText::SetValue(std::int64_t setValue, float animationTime, std::int64_t extraValue,
                                       bool resetGoal) {
    if (resetGoal) _goalValue = _currentValue = _startValue = _extraValue = 0;
    // A repeated goal starts no second count, and its new time and extra are not taken.
    if (setValue == _goalValue) {
        // The label may show something else: its placeholder, or a number set without a count.
        const bool showsGoalAndExtra = _currentValue == _goalValue && _extraValue != 0;
        if (!_animating && !showsGoalAndExtra) SetNonAnimatedValue(setValue);
        return;
    }

    _animationTime = animationTime;
    _goalValue = setValue;
    _extraValue = extraValue;
    _startValue = _currentValue;
    _currentAnimationTime = 0;
    _animating = true;
}

void UIAnimatedNumericalText::SetNonAnimatedValue(std::int64_t value) {
    _currentValue = value;
    ShowText(FormattedString(value));
}

std::string UIAnimatedNumericalText::FormattedString(std::int64_t value) const {
    return _stringFormat.empty() ? LongFormattingExtension::FormattedString(value) : Format(_stringFormat, value);
}

void UIAnimatedNumericalText::OnFrame() {
    if (!_animating) return;

    _currentAnimationTime += Time::FixedDelta;
    // A time of zero ends here on the first frame, before the division by it below.
    if (_currentAnimationTime >= _animationTime - Tolerance) return Finish();

    const double share = _currentAnimationTime / _animationTime;
    SetNonAnimatedValue(
        Math::ToInt64(CountCurve(static_cast<double>(_startValue), static_cast<double>(_goalValue), share)));
}

void UIAnimatedNumericalText::Finish() {
    _currentValue = _goalValue;
    ShowText(FormattedString(_goalValue) + (_extraValue != 0 ? " + " + FormattedString(_extraValue) : ""));
    // Cleared before the event, so that a listener's `SetValue` can start the next count.
    _animating = false;
    OnAnimatedFinished.Raise();
}

void UIAnimatedNumericalText::ShowText(std::string text) const {
    if (auto* label = Find<Label>()) label->SetText(std::move(text));
}

}  // namespace QMFramework
