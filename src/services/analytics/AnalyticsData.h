/*
 * Holds the analytics settings, among them a list that pairs the type name of a logger with a
 * switch.
 */
#pragma once

#include "framework/core/ModuleData.h"

/// Which analytics loggers the game uses.
class AnalyticsData : public QMFramework::ModuleData {
public:
    struct AnalysticsLogger {
        static void Describe(Engine::Type<AnalysticsLogger>& type);

        std::string Logger;  ///< The name of its type.
        // The dispatcher skips an entry until this is set, so a logger has to be switched on
        // explicitly.
        bool Enable = false;
    };

    static void Describe(Engine::Type<AnalyticsData>& type);
    static AnalyticsData* Data() { return Load<AnalyticsData>(); }

    std::string Key() const override { return AndroidKey; }

    std::string AndroidKey, iOSKey;
    std::vector<AnalysticsLogger> AvailableAnalysticsLoggers;
    int iOSLogLevel = 3;
};
