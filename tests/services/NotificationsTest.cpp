/*
 * Suspends and resumes the app under a fixed calendar and reads the provider's schedule file,
 * which must be filled on leaving and emptied on return.
 */
#include "engine/Application.h"
#include "engine/content/Localization.h"
#include "services/notifications/NotificationManager.h"
#include "support/JsonLines.h"
#include "support/Testing.h"

using namespace Engine;
using namespace Testing;

namespace {

Json::Array Schedule() {
    return ServiceLines("notifications.jsonl");
}

}  // namespace

TEST(Notifications, LeavingSchedulesOneSeriesAndComingBackCancelsIt) {
    Calendar::Set({2030, 1, 30, 12});
    NotificationManager::IntializeOnLoadMethod();
    const NotificationManager::Source own = [] {
        // The first entry is due at the current moment and must be left out; the second lies an
        // hour ahead and must be kept.
        return std::vector<GameNotification>{{"past", "t", "past", Calendar::UtcNow()},
                                             {"soon", "t", "soon", Calendar::UtcNow().AddHours(1)}};
    };
    NotificationManager::RegisterLocalScheduler(own);
    // Registering the same source again must not double its entries.
    NotificationManager::RegisterLocalScheduler(own);

    Application::SetSuspended(true);
    Application::SetSuspended(false);
    EXPECT_TRUE(Schedule().empty());

    Application::SetSuspended(true);
    // The schedule has to survive the shutdown, or no reminder could reach a player who has quit.
    Application::ShutDown();
    const Json::Array schedule = Schedule();
    // "soon" and eight retention reminders. The third is due three days after January 30, so its
    // date also crosses into February.
    ASSERT_EQ(schedule.size(), 9u);
    EXPECT_EQ(schedule[0]["data"].AsString(), "soon");
    EXPECT_EQ(schedule[3]["data"].AsString(), "retention 3");
    EXPECT_EQ(schedule[3]["due"].AsString(), "2030-02-02 12:00:00");
    EXPECT_NE(schedule[3]["id"], schedule[4]["id"]);
    for (const GameNotification& reminder : NotificationManager::Config().retentionNotifications) {
        EXPECT_TRUE(Localization::HasText(reminder.title) && Localization::HasText(reminder.message)) << reminder.title;
    }

    Application::SetSuspended(false);
    // A new manager at the next start also clears what the last session scheduled.
    Object::Create("NextStart").Add<NotificationManager>();
    RunFrames();
    EXPECT_TRUE(Schedule().empty());
}
