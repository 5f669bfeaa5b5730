#pragma once

#include "engine/content/Type.h"
#include "engine/core/Calendar.h"

// Small records for content: `{"Min": 1, "Max": 3}`, `{"hours": 2, "minutes": 30}`.
namespace QMFramework {

struct RangeFloat {
    static void Describe(Engine::Type<RangeFloat>& type);

    /// Both ends included.
    float RandomValue() const;
    /// Between the ends cut to whole numbers, the upper excluded.
    int RandomInt() const;
    bool IsZero() const { return Min == 0 && Max == 0; }

    float Min = 0, Max = 0;
};

struct RangeInt {
    static void Describe(Engine::Type<RangeInt>& type);

    /// A whole number, the upper end excluded.
    float RandomValue() const;
    bool IsZero() const { return Min == 0 && Max == 0; }

    int Min = 0, Max = 0;
};

class TimeSpanWrapper {
public:
    static void Describe(Engine::Type<TimeSpanWrapper>& type);

    Engine::TimeSpan ToTimeSpan() const { return {_days, _hours, _minutes, _seconds, _milliseconds}; }
    operator Engine::TimeSpan() const { return ToTimeSpan(); }
    /// Leaves the milliseconds as they are.
    void SetFromTimeSpan(Engine::TimeSpan span);

private:
    int _days = 0, _hours = 0, _minutes = 0, _seconds = 0, _milliseconds = 0;
};

}  // namespace QMFramework
