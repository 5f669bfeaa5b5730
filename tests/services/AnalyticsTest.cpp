/*
 * Follows events from QMA to the clients' shared file over two starts of the component, checking
 * which arrive, in what order and in what form.
 */
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/QMA.h"
#include "support/JsonLines.h"
#include "support/Testing.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace {

std::vector<std::string> Events() {
    std::vector<std::string> events;
    for (const Json& line : ServiceLines("analytics.jsonl")) {
        events.push_back(
            fmt::format("{} {} {}", line["client"].AsString(), line["event"].AsString(), line["parameters"].Dump()));
    }
    return events;
}

}  // namespace

TEST(Analytics, EventsReachEachLoggerOnceItIsReadyAndAnUpdateIsReportedOnce) {
    // Names something that is no logger, which must give one error and leave the other loggers
    // working.
    AnalyticsData::Data()->AvailableAnalysticsLoggers.push_back({"WeaponID", true});
    LogCapture log;
    // Logged before a component exists, so it does not appear in the file. "Early" comes after
    // creation and reaches the engine client.
    QMA::Log("Lost");
    Object::Create("First").Add<QMA>();
    EXPECT_THAT(log.errors, ElementsAre("CreateLogger:WeaponID is no logger"));

    QMA::Log("Early");
    RunFrames();
    QMA::Log("DailyBonus", {{"Day", 3}, {"Name", "x"}});
    // Imitates a new start; AppUpdate must not be reported a second time.
    QMA::Reset();
    Object::Create("NextStart").Add<QMA>();
    RunFrames();

    EXPECT_THAT(
        Events(),
        ElementsAre("engine Early {}", R"(mobile AppUpdate {"OldVersion":""})", R"(engine AppUpdate {"OldVersion":""})",
                    R"(mobile DailyBonus {"Day":"3","Name":"x"})", R"(engine DailyBonus {"Day":3,"Name":"x"})"));
}
