#pragma once

#include "engine/core/Json.h"
#include "engine/core/Ref.h"

/// An event's parameters, numbers or texts, in the order they are sent.
using AnalyticsParameters = Engine::Json::Members;

/// One destination of analytics events. A registered type can be named in `AnalyticsData`.
class IAnalysticsLogger : public Engine::Tracked {
public:
    /// Whether it can work on this device.
    virtual bool Availiable() const = 0;
    virtual void Initialize() = 0;
    virtual void LogEvent(const std::string& eventId, const AnalyticsParameters& parameters, bool oneTime) = 0;
};
