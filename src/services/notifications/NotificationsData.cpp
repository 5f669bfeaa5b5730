/*
 * Registers the notification asset and describes the fields of its configuration and messages by
 * name. The asset holds one NotificationsConfig, which in turn holds the retention messages as
 * GameNotification entries.
 */
#include "services/notifications/NotificationsData.h"

REGISTER_TYPE(NotificationsData);

void GameNotification::Describe(Engine::Type<GameNotification>& type) {
    // The firing date is not described, because it depends on when the player leaves:
    // ScheduleRetention sets it on its copy of the message.
    type.Field("message", &GameNotification::message)
        .Field("title", &GameNotification::title)
        .Field("analyticsId", &GameNotification::analyticsId);
}

void NotificationsConfig::Describe(Engine::Type<NotificationsConfig>& type) {
    type.Field("enable", &NotificationsConfig::enable)
        .Field("pushEnable", &NotificationsConfig::pushEnable)
        .Field("localEnable", &NotificationsConfig::localEnable)
        .Field("retentionEnable", &NotificationsConfig::retentionEnable)
        .Field("retentionNotifications", &NotificationsConfig::retentionNotifications)
        .Field("retentionDays", &NotificationsConfig::retentionDays);
}

void NotificationsData::Describe(Engine::Type<NotificationsData>& type) {
    type.Field("Config", &NotificationsData::Config)
        .Field("pushProjectId", &NotificationsData::PushProjectId)
        .Field("pushApplicationId", &NotificationsData::PushApplicationId)
        .Field("pushUser", &NotificationsData::PushUser)
        .Field("pushPassword", &NotificationsData::PushPassword);
}
