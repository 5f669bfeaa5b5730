/*
 * Implements two destinations that hand events to the platform's analytics provider. The mobile
 * one has its client's dependencies checked and passes nothing on until that has succeeded, while
 * the engine one needs no preparation. Neither uses the one-time flag.
 */
#include "services/analytics/Loggers.h"

#include "engine/content/Type.h"
#include "engine/core/Log.h"
#include "platform/Analytics.h"

using Platform::Analytics;

REGISTER_TYPE(MobileAnalyticsLogger);
REGISTER_TYPE(EngineAnalyticsLogger);

void MobileAnalyticsLogger::Initialize() {
    Analytics::Provider().CheckDependencies([initialzed = _initialzed](int status) {
        *initialzed = status == Analytics::Available;
        if (!*initialzed) Engine::Log::Error("Could not resolve the analytics client's dependencies: {}", status);
    });
}

void MobileAnalyticsLogger::LogEvent(const std::string& eventId, const AnalyticsParameters& parameters, bool) {
    if (!Initialzed()) return;

    AnalyticsParameters texts;
    // A text is taken as it stands; any other value becomes what Dump writes for it.
    for (const auto& [name, value] : parameters)
        texts.emplace_back(name, value.IsString() ? value.AsString() : value.Dump());
    Analytics::Provider().LogMobileEvent(eventId, texts);
}

void EngineAnalyticsLogger::LogEvent(const std::string& eventId, const AnalyticsParameters& parameters, bool) {
    Analytics::Provider().LogCustomEvent(eventId, parameters);
}
