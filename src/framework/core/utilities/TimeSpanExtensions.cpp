/*
 * Writes a time span as a short text, in a form chosen by its size. `FormatTimeSpan2` has a clock
 * form of its own for less than a day and leaves longer spans to `FormatTimeSpan`.
 */
#include "framework/core/utilities/TimeSpanExtensions.h"

#include "engine/core/Format.h"

using namespace Engine;

namespace {

constexpr TimeSpan AlmostASecond(999 * TimeSpan::TicksPerMillisecond);

std::string UnlessZero(int part, std::string_view ending) {
    return part != 0 ? Format("{0}{1}", part, ending) : "";
}

}  // namespace

std::string TimeSpanExtensions::FormatTimeSpan(TimeSpan time) {
    // Comes before the form is chosen, as rounding up can reach the next one: 59,001 ms becomes
    // 60,000 and shows as a minute, while exactly 5 s still reads 5.
    time = time + AlmostASecond;
    if (time.TotalMinutes() < 1) return Format("{0} s", time.Seconds());
    if (time.TotalHours() < 1)
        return Format(time.Seconds() != 0 ? "{0} : {1} " : "{0} :  00 ", time.Minutes(), time.Seconds());

    const std::string rest = UnlessZero(time.Minutes(), " : ") + UnlessZero(time.Seconds(), "s");
    if (time.TotalDays() < 1) return Format("{0} : {1}", time.Hours(), rest);
    return Format("{0} : {1}{2}", time.Days(), UnlessZero(time.Hours(), " : "), rest);
}

std::string TimeSpanExtensions::FormatTimeSpan2(TimeSpan time) {
    time = time + AlmostASecond;
    if (time.TotalDays() >= 1) return FormatTimeSpan(time);
    return Format("{0:D2}:{1:D2}:{2:D2}", time.Hours(), time.Minutes(), time.Seconds());
}
