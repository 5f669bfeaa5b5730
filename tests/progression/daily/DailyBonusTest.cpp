/*
 * Tests when the daily prize falls due and which prize comes next. The calendar tests play a first
 * session, boot a second, then move the clock and raise MenuLoaded, since entering the menu is
 * what makes the bonus look at the time. The others collect prizes directly or load a position,
 * without moving the clock.
 */
#include "progression/daily/DailyBonus.h"

#include "progression/Career.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace {

/// The player comes back to the game at this time, and enters the menu.
bool IsPrizeDueAt(DateTime utc) {
    Application::SetSuspended(true);
    Application::SetSuspended(false);
    // The clock has to be set before MenuLoaded is raised, as the check it sets off reads the
    // time.
    Calendar::Set(utc);
    App::MenuLoaded.Raise();
    return App::DailyBonus().CanGetPrize();
}

void BootSecondSession() {
    Launch([] {
        // Without a finished match the check would stay pending, and without the save the next
        // session would not know of the match.
        FinishMatch();
        ASSERT_FALSE(IsPrizeDueAt({2025, 1, 1})) << "in the first session";
        RunUntilSaved();
    });
    BootAndSettle();
}

}  // namespace

TEST(DailyBonus, TurnsAtMidnightUtcWhateverTheLocalClockDoes) {
    Calendar::SetTimeZone("America/New_York");
    BootSecondSession();

    // The clocks there go forward on 9 March.
    for (const int day : {8, 9, 10}) {
        // Just past midnight UTC it is still the evening before in New York, 19:00 in winter time
        // and 20:00 after the change.
        ASSERT_TRUE(IsPrizeDueAt({2025, 3, day, 0, 0, 0, 1})) << day;
        ASSERT_TRUE(App::DailyBonus().CollectBonus());
        EXPECT_FALSE(IsPrizeDueAt({2025, 3, day, 12})) << day;
        // Midnight itself is still too early; the next pass asks a moment later and gets the
        // prize.
        EXPECT_FALSE(IsPrizeDueAt({2025, 3, day + 1})) << day;
        EXPECT_FALSE(App::DailyBonus().CollectBonus());
    }
    EXPECT_EQ(App::DailyBonus().CurrentDay(), 3);
}

TEST(DailyBonus, GoesThroughTheWeeksAndRepeatsTheLast) {
    DailyBonus& bonus = App::DailyBonus();
    const int coins = App::User().SoftCurrency();
    bonus.CollectBonus();
    EXPECT_EQ(App::User().SoftCurrency(), coins + 300);

    for (int claims = 1; claims < 21; ++claims) {
        // After 8 claims this is week 1, day 1. After 20, 20 / 7 = 2 is held to week 1, the last,
        // on day 6.
        EXPECT_EQ(std::pair(bonus.CurrentWeek(), bonus.CurrentDay()), std::pair(std::min(claims / 7, 1), claims % 7));
        // Makes the next prize available without waiting for another day.
        bonus.GivePrize();
        const StoreRandomItemPackData* crate = bonus.CollectBonus().value().RandomItem();
        // Only the seventh day of a week brings a crate, and it comes already filled.
        EXPECT_EQ(crate && !crate->Items().empty(), claims % 7 == 6);
    }
}

TEST(DailyBonus, ACollectedPrizeLeavesNoOpeningToAnnounce) {
    DailyBonus& bonus = App::DailyBonus();
    EXPECT_FALSE(bonus.UnlockedNotified());
    bonus.CollectBonus();
    EXPECT_TRUE(bonus.UnlockedNotified());
}

TEST(DailyBonus, TheCheckWaitsForTheFirstMatch) {
    BootAndSettle();
    App::MenuLoaded.Raise();
    EXPECT_TRUE(App::DailyBonus().CheckPending());
    FinishMatch();
    App::MenuLoaded.Raise();
    EXPECT_FALSE(App::DailyBonus().CheckPending());
}

TEST(DailyBonus, ALoadedDayIsMeasuredAgainstItsOwnWeek) {
    // Week 0 has one day and week 1 has three. Day 2 is therefore kept in week 1 but becomes 0 in
    // week 0, and week 9 is first held to 1, where day 1 exists.
    auto& bonus = Spawn(R"({"components": {"DailyBonus": {"sequences": [{"items": [{}]}, {"items": [{}, {}, {}]}]}}})")
                      .Require<DailyBonus>();
    const struct {
        int week, day;
        std::pair<int, int> expected;
    } cases[] = {{1, 2, {1, 2}}, {0, 2, {0, 0}}, {9, 1, {1, 1}}, {-1, -1, {0, 0}}};
    for (const auto& [week, day, expected] : cases) {
        SaveDocument document;
        bonus.Load(SaveObject{{"CurrentDay", day}, {"CurrentWeek", week}}, document);
        EXPECT_EQ(std::pair(bonus.CurrentWeek(), bonus.CurrentDay()), expected);
    }
}

// Today one jump of ten years, and a prize collected then, locked the prizes for those ten years.
TEST(DailyBonus, AClockThatCameBackFromYearsAheadLocksNoPrize) {
    BootSecondSession();
    ASSERT_TRUE(IsPrizeDueAt({2035, 3, 1, 12}));
    ASSERT_TRUE(App::DailyBonus().CollectBonus());
    EXPECT_TRUE(IsPrizeDueAt({2025, 3, 2, 12}));
    ASSERT_TRUE(App::DailyBonus().CollectBonus());
    EXPECT_FALSE(IsPrizeDueAt({2025, 3, 2, 18})) << "a day's prize is still one a day";
}
