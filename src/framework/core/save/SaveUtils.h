#pragma once

#include "engine/core/Calendar.h"
#include "engine/core/Math.h"
#include "framework/core/save/SaveValue.h"

/// How dates, spans, vectors and enumerations lie in the save tree. A value that does not have its shape gives the
/// default, with a warning.
namespace QMFramework::SaveUtils {

/// Year, month, day, hour, minute, second, millisecond. Throws `std::invalid_argument` for a date that is not UTC.
SaveValue SaveDateTime(Engine::DateTime date);
/// Also reads a number of ticks.
Engine::DateTime LoadDateTime(const SaveValue& value, Engine::DateTime defaultDate = {});

/// Days, hours, minutes, seconds, milliseconds.
SaveValue SaveTimeSpan(Engine::TimeSpan span);
/// Also reads a number of ticks.
Engine::TimeSpan LoadTimeSpan(const SaveValue& value);

SaveValue SaveVector3(Engine::Vec3 vector);
Engine::Vec3 LoadVector3(const SaveValue& value);

template <class E>
SaveValue SaveEnum(E member) {
    return Engine::EnumName(member);
}

template <class E>
E LoadEnum(const SaveValue& value) {
    const std::optional<E> member = value.IsString() ? Engine::ParseEnum<E>(value.AsString()) : std::nullopt;
    if (!member) value.Reject("it names no member");
    return member.value_or(E{});
}

}  // namespace QMFramework::SaveUtils
