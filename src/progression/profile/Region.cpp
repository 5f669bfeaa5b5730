/*
 * Reads the device's region, time zone and language into static strings; no fallback is empty, so
 * after one read Known does not ask again.
 */
#include "progression/profile/Region.h"

#include "engine/core/Log.h"
#include "platform/Device.h"

using namespace Platform;

void Region::UpdateInfo() {
    const auto orElse = [](const std::string& value, const char* fallback) { return value.empty() ? fallback : value; };
    _id = orElse(Device::RegionCode(), "US");
    Engine::Log::Debug("Region:{}", _id);
    _timeZone = orElse(Device::TimeZone(), "UTC");
    _local = orElse(Device::LanguageCode(), "en");
}

// The argument is one of the static fields, so UpdateInfo fills the very string that is returned.
const std::string& Region::Known(const std::string& value) {
    if (value.empty()) UpdateInfo();
    return value;
}
