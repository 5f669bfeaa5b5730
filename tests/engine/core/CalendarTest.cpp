/*
 * Checks dates and spans held as 64-bit ticks, their behaviour at the limits, conversion to local
 * time and a clock that tests can set.
 */
#include "engine/core/Calendar.h"

#include "support/Testing.h"

using namespace Engine;

TEST(Calendar, DatesCountTicksFromTheYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 719'162 * TimeSpan::TicksPerDay);

    const DateTime leapDay(2020, 2, 29, 13, 5, 9, 250);
    EXPECT_EQ(leapDay.Millisecond(), 250);
    EXPECT_EQ(leapDay.Date().AddDays(1).ToString(), "2020-03-01 00:00:00");
    EXPECT_EQ(DateTime::Parse(leapDay.ToString()), DateTime(2020, 2, 29, 13, 5, 9));
    for (const char* bad : {"", "2021-02-29", "2020-13-01", "2020-01-01 24:00:00", "2020-01-01 and more"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    // Cut down to eight bits, 257 would pass as month 1, so the check must come before any
    // narrowing.
    EXPECT_THROW(DateTime(2020, 257, 1), std::out_of_range);
}

TEST(Calendar, ArithmeticStopsAtTheEnds) {
    EXPECT_EQ(DateTime(2020, 1, 1).AddDays(1e300).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime(2020, 1, 1) + TimeSpan(INT64_MIN), DateTime::Min());
    EXPECT_EQ(TimeSpan(INT_MAX, INT_MAX, 0, 0).Ticks(), INT64_MAX);
    // The positive counterpart of INT64_MIN does not fit in 64 bits, so the result stops at the
    // maximum.
    EXPECT_EQ((-TimeSpan(INT64_MIN)).Ticks(), INT64_MAX);
    EXPECT_EQ(TimeSpan::FromSeconds(NAN).Ticks(), 0);
}

TEST(Calendar, LocalTimeFollowsTheZoneAndItsSummerTime) {
    Calendar::SetTimeZone("America/New_York");
    // Clocks jump from 02:00 to 03:00 at 07:00 UTC that day, so one hour of UTC moves local time
    // by two.
    const struct {
        DateTime utc;
        const char* local;
    } cases[] = {{{2024, 3, 10, 6, 30}, "2024-03-10 01:30:00"}, {{2024, 3, 10, 7, 30}, "2024-03-10 03:30:00"}};
    for (const auto& [utc, local] : cases) {
        EXPECT_EQ(utc.ToLocal().ToString(), local);
        EXPECT_EQ(utc.ToLocal().ToUtc(), utc);
    }
}

TEST(Calendar, ASetClockRunsWithRealTime) {
    Calendar::Set(DateTime(2030, 12, 31, 23, 59, 58));
    // Stopping game time must not stop the calendar: 2.5 seconds lead past midnight, and the hour
    // follows.
    Time::SetScale(0);
    Testing::RunSeconds(2.5);
    Calendar::Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(Calendar::UtcNow().ToString(), "2031-01-01 01:00:00");
}
