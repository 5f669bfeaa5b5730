/*
 * Turns dates, time spans and vectors into arrays of numbers and back. The loaders share
 * LoadParts, which hands the array to a small builder and gives the fallback when the builder
 * throws std::out_of_range. Dates and spans may also be a plain number of ticks, which is tried
 * first.
 */
#include "framework/core/save/SaveUtils.h"

using namespace Engine;

namespace QMFramework::SaveUtils {
namespace {

/// What `build` makes of the value's array. Too few parts, like an impossible date, are `std::out_of_range`.
template <class Shape, class Build>
Shape LoadParts(const SaveValue& value, Shape fallback, Build build) {
    // Fetched before the kind is checked because AsArray logs the warning for a wrong kind; an
    // absent value stays silent.
    const SaveArray& parts = value.AsArray();
    if (!value.IsArray()) return fallback;

    try {
        // Indexing a missing part throws, so a date saved as [2024, 5] ends in the catch below.
        // Parts beyond those the builder reads are ignored.
        return build(parts);
    } catch (const std::out_of_range&) {
        value.Reject("its parts are too few or out of range");
        return fallback;
    }
}

}  // namespace

SaveValue SaveDateTime(DateTime date) {
    if (!date.IsUtc()) throw std::invalid_argument("DateTime Should be UTC");
    return SaveArray{date.Year(),   date.Month(),  date.Day(),        date.Hour(),
                     date.Minute(), date.Second(), date.Millisecond()};
}

DateTime LoadDateTime(const SaveValue& value, DateTime defaultDate) {
    if (value.IsNumber()) {
        const DateTime date(value.AsInt64());
        // Ticks that DateTime does not give back unchanged count as out of range.
        if (date.Ticks() == value.AsInt64()) return date;

        value.Reject("its ticks are out of range");
        return defaultDate;
    }
    return LoadParts(value, defaultDate, [](const SaveArray& parts) {
        return DateTime(parts[0].AsInt(), parts[1].AsInt(), parts[2].AsInt(), parts[3].AsInt(), parts[4].AsInt(),
                        parts[5].AsInt(), parts[6].AsInt());
    });
}

SaveValue SaveTimeSpan(TimeSpan span) {
    return SaveArray{span.Days(), span.Hours(), span.Minutes(), span.Seconds(), span.Milliseconds()};
}

TimeSpan LoadTimeSpan(const SaveValue& value) {
    if (value.IsNumber()) return TimeSpan(value.AsInt64());
    return LoadParts(value, TimeSpan(), [](const SaveArray& parts) {
        return TimeSpan(parts[0].AsInt(), parts[1].AsInt(), parts[2].AsInt(), parts[3].AsInt(), parts[4].AsInt());
    });
}

SaveValue SaveVector3(Vec3 vector) {
    return SaveArray{vector.x, vector.y, vector.z};
}

Vec3 LoadVector3(const SaveValue& value) {
    return LoadParts(value, Vec3(), [](const SaveArray& parts) {
        return Vec3(parts[0].AsFloat(), parts[1].AsFloat(), parts[2].AsFloat());
    });
}

}  // namespace QMFramework::SaveUtils
