#pragma once

#include <functional>
#include <string>

#include "engine/core/Json.h"
#include "platform/Service.h"

namespace Platform {

/// The two places that analytics events go.
class Analytics : public Service<Analytics> {
public:
    static constexpr int Available = 0;

    static std::unique_ptr<Analytics> MakeLocal();

    /// Answers with `Available`, or with the number of what the mobile client lacks.
    virtual void CheckDependencies(std::function<void(int status)> answer) = 0;
    /// The mobile client takes only texts as values.
    virtual void LogMobileEvent(const std::string& name, const Engine::Json::Members& parameters) = 0;
    virtual void LogCustomEvent(const std::string& name, const Engine::Json::Members& parameters) = 0;
};

}  // namespace Platform
