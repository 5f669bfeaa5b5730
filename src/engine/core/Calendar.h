#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A length of time in ticks of 100 ns. Its arithmetic saturates.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // To the nearest tick.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);

    std::int64_t Ticks() const { return _ticks; }

    // Its parts, which all have its sign.
    int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan() - *this; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t _ticks = 0;
};

/// A date and time of day, in ticks from the start of the year 1. It stops there and at the end of the year 9999.
/// Comparing and subtracting go by the clock face alone: convert dates of different kinds first.
class DateTime {
public:
    enum class Kind { Utc, Local };

    /// The earliest date.
    DateTime() = default;
    explicit DateTime(std::int64_t ticks, Kind kind = Kind::Utc);
    /// Throws `std::out_of_range` when the parts form no date.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             Kind kind = Kind::Utc);

    static DateTime Min() { return {}; }
    static DateTime Max() { return DateTime(INT64_MAX); }
    static DateTime UnixEpoch() { return {1970, 1, 1}; }

    std::int64_t Ticks() const { return _ticks; }
    bool IsUtc() const { return _kind == Kind::Utc; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began its day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime ToUtc() const;
    DateTime ToLocal() const;

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    /// "2020-02-29 13:05:09".
    std::string ToString() const;
    /// "2020-02-29".
    std::string ToShortDateString() const;
    /// Reads either of those forms.
    static std::optional<DateTime> Parse(std::string_view text, Kind kind = Kind::Utc);

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(_ticks) + span).Ticks(), _kind); }
    DateTime operator-(TimeSpan span) const { return DateTime((TimeSpan(_ticks) - span).Ticks(), _kind); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    std::int64_t _ticks = 0;
    Kind _kind = Kind::Utc;
};

/// The device's clock, unless it has been set: from then on it runs with `Time::Real`.
namespace Calendar {

DateTime UtcNow();
DateTime LocalNow();

void Set(DateTime now);
void Advance(TimeSpan span);
/// By its name in the zone database, such as "Asia/Tokyo", for the whole process.
void SetTimeZone(const std::string& name);

}  // namespace Calendar
}  // namespace Engine
