#pragma once

#include "engine/core/Calendar.h"

/// Countdown texts. A second shows until it has fully run out.
namespace TimeSpanExtensions {

/// "59 s", "3 : 20 ", "2 : 15 : 5s". From an hour on, parts that are zero are left out.
std::string FormatTimeSpan(Engine::TimeSpan time);
/// "01:02:03" under a day, and otherwise as above.
std::string FormatTimeSpan2(Engine::TimeSpan time);

}  // namespace TimeSpanExtensions
