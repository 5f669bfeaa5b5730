/*
 * Checks when StatisticManager submits match results and how it reads ranks, with time moved by
 * hand. FinishMatch raises the pending amount of Kills, and a successful submit turns it into the
 * rank value. Skip moves the clock and runs frames, and ReadBoard asks for a page and counts its
 * rows.
 */
#include "services/backend/StatisticManager.h"

#include "engine/canvas/CanvasTesting.h"
#include "engine/canvas/Label.h"
#include "platform/Backend.h"
#include "platform/Network.h"
#include "platform/local/Conditions.h"
#include "progression/Career.h"

using namespace Engine;
using namespace Platform;
using namespace QMFramework;
using namespace Testing;

namespace {

StatisticItemData& Kills() {
    return *App::StatisticManager().Kills();
}

void Skip(double seconds) {
    Time::AddRealTime(seconds);
    RunFrames(4);
}

/// The page's rows, or -1 when the read has failed.
int ReadBoard(bool force = false) {
    // Stays 0 if no answer comes within the four frames, which differs from both a full page and a
    // failure.
    int rows = 0;
    App::StatisticManager().GetStatisticRank(
        Kills(), [&](bool ok, const BackendStatistic* page) { rows = ok ? page->StatisticPlayers.size() : -1; }, force);
    RunFrames(4);
    return rows;
}

}  // namespace

TEST(StatisticManager, SubmitsAtMostEveryTwoMinutesAndOnlyOnALocalNetwork) {
    BootAndSettle();
    FinishMatch(true, 8);
    Skip(110);
    Network::SetReachability(Network::Reachability::Carrier);
    Skip(1000);
    EXPECT_EQ(Kills().PendingAmount(), 8);

    Network::SetReachability(Network::Reachability::Lan);
    Conditions<Backend>::Get().failing = true;
    // The wait is long over, so a submit goes out at once and fails. That attempt starts a new
    // wait: 110 seconds later nothing is sent, and 11 more make 121, past the two minutes.
    Skip(0);
    Conditions<Backend>::Get().failing = false;
    Skip(110);
    EXPECT_EQ(Kills().PendingAmount(), 8);
    Skip(11);
    EXPECT_EQ(Kills().PendingAmount(), 0);
    EXPECT_EQ(Kills().RankValue(), 8);
}

TEST(StatisticManager, WhatChangesWhileASubmitIsOutStaysPending) {
    BootAndSettle();
    FinishMatch(true, 8);
    Conditions<Backend>::Get().delay = 5;
    Skip(121);
    // The first submit carries 8 and is still unanswered when the total rises to 11, so its
    // success may confirm only the 8.
    FinishMatch(true, 3);
    Skip(6);
    EXPECT_EQ(Kills().RankValue(), 8);
    EXPECT_EQ(Kills().PendingAmount(), 11);

    auto& summed = MakeAsset<StatisticItemData>(R"({"type": "StatisticItemData", "aggregation": "Sum"})");
    summed.SetAmount(8);
    summed.SetAmount(11);
    summed.SubmitSuccess(8);
    // A summed item keeps only the unsent part: 11 - 8 = 3.
    EXPECT_EQ(summed.PendingAmount(), 3);
    summed.SubmitSuccess(INT_MAX);
    // 8 plus INT_MAX would overflow, so the sum stops at INT_MAX.
    EXPECT_EQ(summed.RankValue(), INT_MAX);
}

TEST(StatisticManager, FindsTheOwnRankOnThePageOrBeyondItAndShowsIt) {
    BootAndSettle();
    const TestCanvas canvas(R"({"name": "Rank", "components": {"Label": {},
        "UIStatisticItemDataRank": {"item": "statistics/Kills", "txtValue": ".", "format": "#{0}"}}})");
    const std::pair<int, const char*> cases[] = {{0, "-"}, {1, "#121"}, {1'000'000, "#1"}};
    for (const auto& [kills, shown] : cases) {
        FinishMatch(true, kills);
        Skip(121);
        EXPECT_EQ(ReadBoard(true), 100);
        EXPECT_EQ(canvas.Get<Label>("Rank").Text(), shown);
    }
}

TEST(StatisticManager, APageIsGoodForFiveMinutesAndAFailedReadSaysSo) {
    BootAndSettle();
    ReadBoard();
    Conditions<Backend>::Get().failing = true;
    // The backend is failing, so these rows can only come from the page read before.
    EXPECT_EQ(ReadBoard(), 100);
    EXPECT_EQ(ReadBoard(true), -1);
    Calendar::Advance(TimeSpan::FromSeconds(301));
    EXPECT_EQ(ReadBoard(), -1);
}
