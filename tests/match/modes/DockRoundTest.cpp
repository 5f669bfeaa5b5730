#include <map>
#include <sstream>

#include "drive/Driver.h"
#include "support/Testing.h"

using namespace Engine;

namespace {

/// Whole rounds on the dock, as the driver plays and reports them.
class DockRound : public testing::Test {
protected:
    DockRound() { Scene::LoadNow("Splash"); }

    Json Score() {
        _answers.str("");
        driver.RunLine("score");
        return Json::Parse(_answers.str());
    }

    static void ExpectPointsToEqualKills(const Json& score) {
        std::map<std::string, int> kills;
        for (const Json& actor : score["actors"].Items()) kills[actor["team"].AsString()] += actor["kills"].AsInt();
        EXPECT_EQ(score["teams"], Json(Json::Array{kills["Team1"], kills["Team2"]}));
    }

private:
    std::ostringstream _answers;

protected:
    Drive::Driver driver{_answers, {}};
};

TEST_F(DockRound, BotsKeepMovingAndBothTeamsScore) {
    struct Stay {
        Vec3 place;
        int since = 0;
    };
    std::map<std::string, Stay> stays;

    driver.RunLine("match 8 300");
    for (int second = 0; second <= 300; ++second) {
        driver.Wait(1);
        const Json score = Score();
        for (const Json& actor : score["actors"].Items()) {
            if (actor["local"].AsBool()) continue;

            const Json::Array& at = actor["position"].Items();
            const Vec3 place = at.empty() ? Vec3() : Vec3(at[0].AsFloat(), at[1].AsFloat(), at[2].AsFloat());
            Stay& stay = stays[actor["name"].AsString()];
            if (!actor["alive"].AsBool() || Math::Distance(place, stay.place) > 0.5f) stay = {place, second};
            ASSERT_LT(second - stay.since, 20) << actor.Dump();
        }
    }

    const Json score = Score();
    EXPECT_EQ(score["seconds_left"].AsInt(-1), 0);
    EXPECT_EQ(score["actors"].Items().size(), 8u);
    for (const Json& points : score["teams"].Items()) EXPECT_GE(points.AsInt(), 15);
    ExpectPointsToEqualKills(score);
}

TEST_F(DockRound, TheAutopilotKillsAndIsKilled) {
    driver.RunLine("match 8 150");
    driver.RunLine("autopilot on");
    driver.Wait(151);

    const Json score = Score();
    const Json& player = score["actors"].Items().at(0);
    EXPECT_GT(player["kills"].AsInt(), 0);
    EXPECT_GT(player["deaths"].AsInt(), 0);
    ExpectPointsToEqualKills(score);
}

}  // namespace
