/*
 * Writes analytics events to a local file, one JSON value after another. Both log methods go
 * through Append and differ only in the "client" they record, while CheckDependencies just reports
 * whether the service is set to fail.
 */
#include <fstream>

#include "engine/core/Calendar.h"
#include "platform/Analytics.h"
#include "platform/Home.h"
#include "platform/local/Conditions.h"

using namespace Engine;

namespace Platform {
namespace {

/// Appends each event to "analytics.jsonl" in the services folder. Nothing leaves the machine.
class LocalAnalytics final : public Analytics {
public:
    void CheckDependencies(std::function<void(int status)> answer) override {
        constexpr int Unavailable = 1;
        const auto& conditions = Conditions<Analytics>::Get();
        // The status is settled now and only its delivery waits, so a change of conditions during
        // the delay does not alter it.
        conditions.Answer(std::bind_front(std::move(answer), conditions.failing ? Unavailable : Available));
    }

    void LogMobileEvent(const std::string& name, const Json::Members& parameters) override {
        Append("mobile", name, parameters);
    }
    void LogCustomEvent(const std::string& name, const Json::Members& parameters) override {
        Append("engine", name, parameters);
    }

private:
    static void Append(const char* client, const std::string& name, const Json::Members& parameters) {
        // While failing, events are dropped without a word to the caller and are not written
        // later.
        if (Conditions<Analytics>::Get().failing) return;

        const Json line = Json::Members{
            {"time", Calendar::UtcNow().ToString()}, {"client", client}, {"event", name}, {"parameters", parameters}};
        std::ofstream(Home::ServicesFolder() / "analytics.jsonl", std::ios::app) << line.Dump() << '\n';
    }
};

}  // namespace

std::unique_ptr<Analytics> Analytics::MakeLocal() {
    return std::make_unique<LocalAnalytics>();
}

}  // namespace Platform
