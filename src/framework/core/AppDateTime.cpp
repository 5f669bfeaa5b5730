/*
 * Keeps the time of the last validation in the key-value store, so that a later run can compare
 * its clock with it. Stored text that does not parse counts as DateTime::Min, which fails the
 * check until ValidateDate is called.
 */
#include "framework/core/AppDateTime.h"

#include <cmath>

#include "platform/KeyValueStore.h"

using namespace Engine;
using namespace Platform;

namespace QMFramework {
namespace {

constexpr std::string_view BootTimeKey = "AppDateTimeBoot";
constexpr double DefaultTimeThreshold = 10;  ///< Seconds.

}  // namespace

DateChangedDetector::DateChangedDetector()
    : _lastTrustableBootTime(DateTime::Parse(KeyValueStore::GetString(BootTimeKey)).value_or(DateTime::Min())) {}

void DateChangedDetector::ValidateDate() {
    _lastTrustableBootTime = GetUtcBootTime();
    KeyValueStore::SetString(BootTimeKey, _lastTrustableBootTime.ToString());
}

bool DateChangedDetector::IsDateSameSinceLastValidation() const {
    // Either direction counts: 9 seconds ahead or behind is the same, 10 is not.
    return std::abs((GetUtcBootTime() - _lastTrustableBootTime).TotalSeconds()) < DefaultTimeThreshold;
}

}  // namespace QMFramework
