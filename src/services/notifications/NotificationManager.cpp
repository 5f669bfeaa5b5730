/*
 * Plans local notifications when the game is paused or quits, and clears them when it is back.
 * Each time, OnApplicationStateChanged first cancels everything, then on leaving collects the
 * notifications of the registered sources and the retention reminders. Both kinds pass through
 * Schedule, which checks the configuration and the system before it hands them to the platform
 * plugin.
 */
#include "services/notifications/NotificationManager.h"

#include "engine/content/Localization.h"
#include "engine/core/Random.h"
#include "framework/core/AppDateTime.h"
#include "platform/Device.h"
#include "platform/Notifications.h"
#include "services/remoteconfig/RemoteConfig.h"

using namespace Engine;
using namespace QMFramework;
using Platform::Notification;
using Platform::Notifications;

namespace {

// False for a system description that contains "API-21" or "API-22"; Schedule then does nothing.
bool SystemShowsNotifications() {
    const std::string system = Platform::Device::SystemDescription();
    return system.find("API-21") == std::string::npos && system.find("API-22") == std::string::npos;
}

}  // namespace

void NotificationManager::IntializeOnLoadMethod() {
    AutoCreateSingleton<NotificationManager>::Create();
}

void NotificationManager::RegisterLocalScheduler(Source scheduler) {
    std::vector<Source>& schedulers = Instance()->_schedulers;
    // Null would crash when the schedule is made, and a source listed twice would have its
    // notifications shown twice.
    if (scheduler && std::ranges::count(schedulers, scheduler) == 0) schedulers.push_back(scheduler);
}

void NotificationManager::RegisterCustomRetentionMessages(Source provider) {
    Instance()->_customRetentationMessages = provider;
}

void NotificationManager::RegisterCallbackHandler(std::function<void(const std::string&)> handler) {
    Instance()->_customNotificationCallbackHandler = std::move(handler);
}

std::string NotificationManager::NotificationCallBackData() {
    return Instance()->_notificationCallbackData;
}

const NotificationsConfig& NotificationManager::Config() {
    // Static, so that a reference to the fallback stays valid after the return.
    static const NotificationsConfig builtIn;
    const NotificationsData* data = NotificationsData::Data();
    return RemoteConfig::Get("QMNotifications", data ? data->Config : builtIn);
}

void NotificationManager::CancelAllNotifications() {
    Notifications::Provider().CancelAll();
}

void NotificationManager::OnApplicationStateChanged(bool schedule) const {
    // Cancelling comes first on leaving too: a pause followed by a quit would otherwise schedule
    // the same notifications twice.
    CancelAllNotifications();
    if (!schedule) return;

    ScheduleRegistered();
    ScheduleRetention();
}

void NotificationManager::ScheduleRegistered() const {
    for (const Source scheduler : _schedulers) {
        for (const GameNotification& notification : scheduler()) {
            // A time already past would give the plugin a delay of zero or less.
            if (notification.fireUTCDate > AppDateTime::UtcNow()) Schedule(notification);
        }
    }
}

void NotificationManager::ScheduleRetention() const {
    const NotificationsConfig& config = Config();
    if (!config.retentionEnable) return;

    // A custom provider replaces the configured messages even if it returns none; then no reminder
    // is made, as there is nothing to pick from.
    const auto messages = _customRetentationMessages ? _customRetentationMessages() : config.retentionNotifications;
    if (messages.empty()) return;

    for (const int days : config.retentionDays) {
        // Each day picks afresh, so a message can come up more than once. The pick is a copy,
        // which lets its id and date be overwritten without touching the list.
        GameNotification reminder = Random::Pick(messages);
        reminder.analyticsId = fmt::format("retention {}", days);
        // Days count from the moment of leaving: at 18:00 UTC on Monday, 1 gives 18:00 UTC on
        // Tuesday, with the id "retention 1".
        reminder.fireUTCDate = AppDateTime::UtcNow().AddDays(days);
        Schedule(reminder);
    }
}

void NotificationManager::Schedule(const GameNotification& notification) {
    // Checked here, at the one place both kinds pass, so localEnable turns off the registered
    // notifications as well as the reminders.
    if (!Config().localEnable || !SystemShowsNotifications()) return;

    Notifications& plugin = Notifications::Provider();
    plugin.Schedule({.Id = plugin.NewId(),
                     .Delay = notification.fireUTCDate - AppDateTime::UtcNow(),
                     .Title = Localization::Text(notification.title),
                     .Message = Localization::Text(notification.message),
                     .Ticker = notification.message,
                     .Sound = true,
                     .Vibrate = true,
                     .Light = true,
                     .Multiline = true,
                     .SmallIcon = Notification::Icon::Event,
                     .SmallIconColor = Colors::White,
                     .LargeIcon = "app_icon",
                     .ExecuteMode = Notification::Timing::Exact,
                     .Importance = Notification::Urgency::High,
                     .CallbackData = notification.analyticsId,
                     .GroupName = Platform::Device::ProductName(),
                     .ChannelId = Platform::Device::ApplicationId()});
}
