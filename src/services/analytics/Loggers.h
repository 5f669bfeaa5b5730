#pragma once

#include <atomic>
#include <memory>

#include "services/analytics/IAnalysticsLogger.h"

/// Sends events to the mobile client, with every value as text. What comes before the client is ready is dropped.
class MobileAnalyticsLogger : public IAnalysticsLogger {
public:
    bool Availiable() const override { return true; }
    void Initialize() override;
    void LogEvent(const std::string& eventId, const AnalyticsParameters& parameters, bool oneTime) override;

    bool Initialzed() const { return *_initialzed; }

private:
    /// Shared with the client's check, which may end on any thread and after this logger.
    std::shared_ptr<std::atomic<bool>> _initialzed = std::make_shared<std::atomic<bool>>(false);
};

/// Sends events to the engine's own analytics service, unchanged.
class EngineAnalyticsLogger : public IAnalysticsLogger {
public:
    bool Availiable() const override { return true; }
    void Initialize() override {}
    void LogEvent(const std::string& eventId, const AnalyticsParameters& parameters, bool oneTime) override;
};
