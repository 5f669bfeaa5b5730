#pragma once

#include "engine/scene/Component.h"

namespace QMFramework {

/// Makes the label on its object count from the number that it shows to a new one.
class UIAnimatedNumericalText : public Engine::Component {
public:
    static void Describe(Engine::Type<UIAnimatedNumericalText>& type);

    Engine::Event<> OnAnimatedFinished;

    /// Starts a count, from 0 with `resetGoal`. At its end an extra is shown after the goal: "1,000 + 200". Each frame
    /// counts as one fixed step of `animationTime`.
    void SetValue(std::int64_t setValue, float animationTime, std::int64_t extraValue = 0, bool resetGoal = false);
    /// A count under way goes on.
    void SetNonAnimatedValue(std::int64_t value);

    /// The number is its argument 0. Without a format, large numbers are shortened.
    void SetStringFormat(std::string format) { _stringFormat = std::move(format); }
    std::string FormattedString(std::int64_t value) const;

private:
    void OnFrame() override;

    void Finish();
    void ShowText(std::string text) const;

    std::string _stringFormat;

    std::int64_t _currentValue = 0, _startValue = 0, _goalValue = 0, _extraValue = 0;
    float _animationTime = 0, _currentAnimationTime = 0;
    bool _animating = false;
};

}  // namespace QMFramework
