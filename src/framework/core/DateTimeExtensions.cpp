/*
 * Converts between dates and counts of milliseconds or seconds since 1970 by plain tick
 * arithmetic.
 */
#include "framework/core/DateTimeExtensions.h"

#include <algorithm>

using namespace Engine;

namespace QMFramework::DateTimeExtensions {
namespace {

DateTime AfterEpoch(std::int64_t count, std::int64_t ticksEach) {
    // Clamping to this bound on both sides keeps the product within 64 bits, so a huge count gives
    // a far date instead of overflowing.
    const std::int64_t most = INT64_MAX / ticksEach;
    return DateTime::UnixEpoch() + TimeSpan(std::clamp(count, -most, most) * ticksEach);
}

}  // namespace

std::int64_t ToMillis(DateTime date) {
    return (date - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerMillisecond;
}

std::int64_t ToEpoch(DateTime date) {
    // Division drops the fraction towards zero: 1500 gives 1 and -1500 gives -1.
    return ToMillis(date) / 1000;
}

DateTime FromEpochMillis(std::int64_t milliseconds) {
    return AfterEpoch(milliseconds, TimeSpan::TicksPerMillisecond);
}

DateTime FromEpoch(std::int64_t seconds) {
    return AfterEpoch(seconds, TimeSpan::TicksPerSecond);
}

DateTime LocalDay(DateTime date) {
    return DateTime(date.Date().Ticks(), DateTime::Kind::Local);
}

}  // namespace QMFramework::DateTimeExtensions
