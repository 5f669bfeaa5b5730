#pragma once

#include "engine/core/Calendar.h"
#include "framework/core/ModuleData.h"

/// One local notification: what it says and when it fires.
struct GameNotification {
    static void Describe(Engine::Type<GameNotification>& type);

    const GameNotification& Validate() const { return *this; }

    std::string message, title;  ///< Text keys; remote configuration may give plain texts instead.
    std::string analyticsId;     ///< Comes back with the notification when it is opened.
    Engine::DateTime fireUTCDate;
};

/// Which notifications the game sends, and the reminders to a player who has stopped playing.
struct NotificationsConfig {
    static void Describe(Engine::Type<NotificationsConfig>& type);

    bool enable = true, pushEnable = true;  ///< For a push service; local notifications ignore both.
    bool localEnable = true;
    bool retentionEnable = true;
    std::vector<GameNotification> retentionNotifications;
    std::vector<int> retentionDays{1, 2, 3, 4, 5, 6, 7, 8};  ///< One reminder each, this many days after leaving.
};

/// The notifications' asset; remote configuration under "QMNotifications" can replace its `Config`.
class NotificationsData : public QMFramework::ModuleData {
public:
    static void Describe(Engine::Type<NotificationsData>& type);
    static NotificationsData* Data() { return Load<NotificationsData>(); }

    std::string Key() const override { return "QMNotifications"; }
    Engine::Json configObject() const override { return Engine::Codec<NotificationsConfig>::Write(Config); }

    NotificationsConfig Config;
    std::string PushProjectId, PushApplicationId, PushUser, PushPassword;
};
