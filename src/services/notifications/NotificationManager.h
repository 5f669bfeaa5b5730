#pragma once

#include "framework/core/Singleton.h"
#include "services/notifications/NotificationsData.h"

/// Schedules reminders whenever the player leaves the game, and cancels them on the return.
class NotificationManager : public QMFramework::Manager<NotificationManager> {
public:
    /// A plain function, so that registering it twice can be told.
    using Source = std::vector<GameNotification> (*)();

    static constexpr const char* eventName = "NotificationClick";

    /// Makes the manager, before the first scene.
    static void IntializeOnLoadMethod();

    /// Adds notifications of the game's own to each schedule.
    static void RegisterLocalScheduler(Source scheduler);
    /// Replaces the configured messages of the reminders.
    static void RegisterCustomRetentionMessages(Source provider);
    static void RegisterCallbackHandler(std::function<void(const std::string&)> handler);
    /// The data of the notification that opened the game; empty where none did.
    static std::string NotificationCallBackData();

    static const NotificationsConfig& Config();
    static void CancelAllNotifications();

private:
    void OnFirstFrame() override { CancelAllNotifications(); }
    void OnAppPause(bool paused) override { OnApplicationStateChanged(paused); }
    void OnAppQuit() override { OnApplicationStateChanged(true); }

    void OnApplicationStateChanged(bool schedule) const;
    void ScheduleRegistered() const;
    void ScheduleRetention() const;
    static void Schedule(const GameNotification& notification);

    std::vector<Source> _schedulers;
    Source _customRetentationMessages = nullptr;
    std::function<void(const std::string&)> _customNotificationCallbackHandler;
    std::string _notificationCallbackData;
};
