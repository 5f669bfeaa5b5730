/*
 * Fans analytics events out to a list of loggers. The list is filled when the dispatcher is
 * created, first with loggers registered before then, next with those the settings enable, built
 * from their type names. On the first frame the stored build number is compared with the running
 * one, and a difference is sent as an event.
 */
#include "services/analytics/QMA.h"

#include "framework/core/AppDateTime.h"
#include "framework/core/BuildInfo.h"
#include "platform/KeyValueStore.h"
#include "services/analytics/AnalyticsData.h"

using namespace QMFramework;
namespace KeyValueStore = Platform::KeyValueStore;

REGISTER_TYPE(QMA);

void QMA::Log(const std::string& eventId, const AnalyticsParameters& parameters, bool oneTime) {
    if (QMA* dispatcher = Instance()) dispatcher->LogEvent(eventId, parameters, oneTime);
}

void QMA::RegisterLogger(std::unique_ptr<IAnalysticsLogger> logger) {
    // Until the dispatcher exists a logger waits in the static list, which OnCreate empties into
    // the real one. Initialize is not called on this path.
    if (logger) (IsVaild() ? Instance()->_loggers : _registedLoggers).push_back(std::move(logger));
}

void QMA::LogEvent(const std::string& eventId, const AnalyticsParameters& parameters, bool oneTime) {
    for (const std::unique_ptr<IAnalysticsLogger>& logger : _loggers) logger->LogEvent(eventId, parameters, oneTime);
}

void QMA::OnCreate() {
    Manager::OnCreate();
    // A duplicate stops here, so it neither takes the waiting loggers nor initializes a second
    // set.
    if (IsDuplicate()) return;

    std::ranges::move(std::exchange(_registedLoggers, {}), std::back_inserter(_loggers));
    const AnalyticsData* data = AnalyticsData::Data();
    if (!data) return;

    for (const auto& [logger, enable] : data->AvailableAnalysticsLoggers) {
        // Caught inside the loop, so a bad type name costs only its own logger.
        try {
            if (enable) CreateLogger(logger);
        } catch (const std::exception& failure) {
            Engine::Log::Error("CreateLogger:{}", failure.what());
        }
    }
}

void QMA::OnFirstFrame() {
    const std::string installed = KeyValueStore::GetString(_keyInstallVersion);
    if (installed != BuildInfo::BuildNumber()) LogEvent("AppUpdate", {{"OldVersion", installed}}, false);

    // Keeps the next run of the same build from reporting the update again.
    KeyValueStore::SetString(_keyInstallVersion, BuildInfo::BuildNumber());
    KeyValueStore::Flush();
}

void QMA::OnAppPause(bool paused) {
    if (paused) KeyValueStore::SetString(_keyLastSessionTime, AppDateTime::UtcNow().ToString());
    KeyValueStore::Flush();
}

void QMA::CreateLogger(const std::string& typeName) {
    const Engine::TypeInfo* type = Engine::TypeInfo::Find(typeName);
    std::unique_ptr<Engine::Tracked> made = type && type->create ? type->create() : nullptr;
    // The cast is tested while `made` still owns the object, so one of a wrong type is destroyed
    // when the exception leaves. An unknown name gives null and fails the same test.
    if (!dynamic_cast<IAnalysticsLogger*>(made.get())) throw std::invalid_argument(typeName + " is no logger");

    std::unique_ptr<IAnalysticsLogger> logger(static_cast<IAnalysticsLogger*>(made.release()));
    if (!logger->Availiable()) return;

    logger->Initialize();
    _loggers.push_back(std::move(logger));
}
