#include "engine/core/Calendar.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "engine/core/Global.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr int LastYear = 9999;

constexpr std::int64_t TicksAtStartOf(chrono::sys_days day) {
    return (day - FirstDay).count() * TimeSpan::TicksPerDay;
}

constexpr std::int64_t LastTick = TicksAtStartOf(chrono::year(LastYear + 1) / 1 / 1) - 1;

struct CalendarState {
    std::optional<DateTime> setTo;
    double setAt = 0;  ///< Real time.
};

TimeSpan Scaled(double count, std::int64_t ticksEach) {
    return TimeSpan(Math::ToInt64(std::round(count * static_cast<double>(ticksEach))));
}

chrono::year_month_day CivilDay(const DateTime& date) {
    return FirstDay + chrono::days(date.Ticks() / TimeSpan::TicksPerDay);
}

bool IsWithin(int value, int low, int high) {
    return value >= low && value <= high;
}

/// How far the local clock is ahead of UTC at that moment.
TimeSpan ZoneOffsetAt(DateTime utc) {
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    return TimeSpan(localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::TicksPerSecond : 0);
}

}  // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    const std::int64_t total =
        (((days * std::int64_t{24} + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
    if (__builtin_mul_overflow(total, TicksPerMillisecond, &_ticks)) _ticks = total < 0 ? INT64_MIN : INT64_MAX;
}

TimeSpan TimeSpan::FromDays(double days) {
    return Scaled(days, TicksPerDay);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return Scaled(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Scaled(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Scaled(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) sum = other._ticks < 0 ? INT64_MIN : INT64_MAX;
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference))
        difference = other._ticks < 0 ? INT64_MAX : INT64_MIN;
    return TimeSpan(difference);
}

DateTime::DateTime(std::int64_t ticks, Kind kind) : _ticks(Math::Clamp(ticks, 0, LastTick)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, Kind kind)
    : _kind(kind) {
    const bool isInRange = IsWithin(year, 1, LastYear) && IsWithin(month, 1, 12) && IsWithin(day, 1, 31) &&
                           IsWithin(hour, 0, 23) && IsWithin(minute, 0, 59) && IsWithin(second, 0, 59) &&
                           IsWithin(millisecond, 0, 999);
    const chrono::year_month_day civil = chrono::year(year) / month / day;
    if (!isInRange || !civil.ok()) {
        throw std::out_of_range(
            fmt::format("{}-{}-{} {}:{}:{}.{} is no date", year, month, day, hour, minute, second, millisecond));
    }
    _ticks = TicksAtStartOf(civil) + TimeSpan(0, hour, minute, second, millisecond).Ticks();
}

int DateTime::Year() const {
    return static_cast<int>(CivilDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDay(*this).day()));
}

DateTime DateTime::ToUtc() const {
    if (IsUtc()) return *this;

    // The offset depends on the very moment that is sought, so a first guess is corrected once.
    const DateTime face(_ticks);
    return face - ZoneOffsetAt(face - ZoneOffsetAt(face));
}

DateTime DateTime::ToLocal() const {
    return IsUtc() ? DateTime(_ticks, Kind::Local) + ZoneOffsetAt(*this) : *this;
}

std::string DateTime::ToString() const {
    return fmt::format("{} {:02}:{:02}:{:02}", ToShortDateString(), Hour(), Minute(), Second());
}

std::string DateTime::ToShortDateString() const {
    return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day());
}

std::optional<DateTime> DateTime::Parse(std::string_view text, Kind kind) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
    try {
        const DateTime date(year, month, day, hour, minute, second, 0, kind);
        if (text == date.ToString() || text == date.ToShortDateString()) return date;
        return std::nullopt;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

DateTime Calendar::UtcNow() {
    const CalendarState& state = Global<CalendarState>();
    if (state.setTo) return state.setTo->AddSeconds(Time::Real() - state.setAt);

    using Ticks = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const Ticks sinceEpoch = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count());
}

DateTime Calendar::LocalNow() {
    return UtcNow().ToLocal();
}

void Calendar::Set(DateTime now) {
    Global<CalendarState>() = {now.ToUtc(), Time::Real()};
}

void Calendar::Advance(TimeSpan span) {
    Set(UtcNow() + span);
}

void Calendar::SetTimeZone(const std::string& name) {
    setenv("TZ", name.c_str(), 1);
    tzset();
}

}  // namespace Engine
