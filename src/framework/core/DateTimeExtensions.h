#pragma once

#include "engine/core/Calendar.h"

namespace QMFramework::DateTimeExtensions {

// Since the start of 1970 on the date's own clock face, with no conversion between zones.
std::int64_t ToMillis(Engine::DateTime date);
std::int64_t ToEpoch(Engine::DateTime date);

Engine::DateTime FromEpochMillis(std::int64_t milliseconds);
Engine::DateTime FromEpoch(std::int64_t seconds);

/// Local midnight of the date's own year, month and day.
Engine::DateTime LocalDay(Engine::DateTime date);

}  // namespace QMFramework::DateTimeExtensions
