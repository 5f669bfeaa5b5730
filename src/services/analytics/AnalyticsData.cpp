/*
 * Registers the analytics settings with the engine's type system and pairs each field, down to
 * those of a single logger entry, with the string it is known by there.
 */
#include "services/analytics/AnalyticsData.h"

REGISTER_TYPE(AnalyticsData);

void AnalyticsData::AnalysticsLogger::Describe(Engine::Type<AnalysticsLogger>& type) {
    type.Field("Logger", &AnalysticsLogger::Logger).Field("Enable", &AnalysticsLogger::Enable);
}

void AnalyticsData::Describe(Engine::Type<AnalyticsData>& type) {
    type.Field("AndroidKey", &AnalyticsData::AndroidKey)
        .Field("iOSKey", &AnalyticsData::iOSKey)
        .Field("AvailableAnalysticsLoggers", &AnalyticsData::AvailableAnalysticsLoggers)
        .Field("iOSLogLevel", &AnalyticsData::iOSLogLevel);
}
