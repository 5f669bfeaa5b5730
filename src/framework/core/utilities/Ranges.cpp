/*
 * Ties the range and duration records to their field names in content, and draws values from the
 * ranges through the engine's shared generator.
 */
#include "framework/core/utilities/Ranges.h"

#include "engine/core/Random.h"

using namespace Engine;

namespace QMFramework {

// Content is written with these names, so renaming a member must leave them as they are.
void RangeFloat::Describe(Type<RangeFloat>& type) {
    type.Field("Min", &RangeFloat::Min).Field("Max", &RangeFloat::Max);
}

float RangeFloat::RandomValue() const {
    return Random::Range(Min, Max);
}

int RangeFloat::RandomInt() const {
    // From 1.2 to 3.8 the ends become 1 and 3, so the draw is 1 or 2.
    return Random::Range(Math::ToInt(Min), Math::ToInt(Max));
}

void RangeInt::Describe(Type<RangeInt>& type) {
    type.Field("Min", &RangeInt::Min).Field("Max", &RangeInt::Max);
}

float RangeInt::RandomValue() const {
    return static_cast<float>(Random::Range(Min, Max));
}

void TimeSpanWrapper::Describe(Type<TimeSpanWrapper>& type) {
    type.Field("days", &TimeSpanWrapper::_days)
        .Field("hours", &TimeSpanWrapper::_hours)
        .Field("minutes", &TimeSpanWrapper::_minutes)
        .Field("seconds", &TimeSpanWrapper::_seconds)
        .Field("milliseconds", &TimeSpanWrapper::_milliseconds);
}

// Stores the parts and not totals: 26 hours become 1 day and 2 hours.
void TimeSpanWrapper::SetFromTimeSpan(TimeSpan span) {
    _days = span.Days();
    _hours = span.Hours();
    _minutes = span.Minutes();
    _seconds = span.Seconds();
}

}  // namespace QMFramework
