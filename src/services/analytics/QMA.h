#pragma once

#include "framework/core/Singleton.h"
#include "services/analytics/IAnalysticsLogger.h"

/// Passes every analytics event on to all loggers. Events sent before it exists are lost.
class QMA : public QMFramework::Manager<QMA> {
public:
    static void Log(const std::string& eventId, const AnalyticsParameters& parameters = {}, bool oneTime = false);
    /// Adds a logger that is ready for use, now or once the dispatcher exists.
    static void RegisterLogger(std::unique_ptr<IAnalysticsLogger> logger);

    // None of the loggers knows players or monitoring.
    static void UpdatePlayerId() {}
    static void LogMonitorEvent(const std::string& /*eventId*/, const AnalyticsParameters& /*parameters*/) {}

    void LogEvent(const std::string& eventId, const AnalyticsParameters& parameters, bool oneTime);

private:
    using Loggers = std::vector<std::unique_ptr<IAnalysticsLogger>>;

    static constexpr const char* _keyLastSessionTime = "analytics-lastsessiontime";
    static constexpr const char* _keyInstallVersion = "AnalyticsInstallVersion";

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnAppPause(bool paused) override;

    void CreateLogger(const std::string& typeName);

    static inline Loggers _registedLoggers;
    Loggers _loggers;
};
