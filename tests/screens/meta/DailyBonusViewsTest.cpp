/*
 * Follows the daily prize from the player's first match to the collected reward, on the home
 * screen's pin and in the week's popup. Whether a prize is due depends on the session as well as
 * the clock, so one test stays in its first session and moves the calendar, while the other ends a
 * session with Launch and boots a second. Both finish a match first and read the parts by name
 * under their owners.
 */
#include "screens/meta/UIDailyBonusPopup.h"

#include "engine/Application.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "framework/ui/UIControl.h"
#include "progression/Career.h"
#include "progression/daily/DailyBonus.h"
#include "progression/profile/ProfileData.h"
#include "screens/meta/UIBuyItemThanks.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace {

// The search starts at the UI control's own object and not the whole scene.
Object& HomePart(std::string_view name) {
    return *Ref(UIControl::Instance()->Owner().FindDescendant(name));
}

void EnterMenu() {
    // Loading the scene directly stands for the way home from a match; the two seconds let the
    // menu settle.
    Scene::LoadNow("Menu");
    RunSeconds(2);
}

}  // namespace

TEST(DailyPin, ANewPlayerComingHomeFromTheFirstMatchWaitsForTheNextDay) {
    BootToMenu();
    FinishMatch();
    EnterMenu();
    Object& pin = HomePart("DailyPin");
    EXPECT_TRUE(Ref(pin.FindDescendant("Waiting"))->IsActive());

    // The first session has no prize, however late it gets: the pin goes on waiting.
    Calendar::Set(App::DailyBonus().NextPrizeDate() + TimeSpan::FromSeconds(5));
    // The clock now stands five seconds past the prize's date, so only the session holds it back.
    RunSeconds(3);
    EXPECT_TRUE(Ref(pin.FindDescendant("Waiting"))->IsActive());
    EXPECT_EQ(Ref(pin.FindDescendant("Timer"))->Require<Label>().Text(), "Ready at your next launch");
    EXPECT_FALSE(Ref(pin.FindDescendant("Arrived"))->IsActive());
    auto& popup = *UIControl::Instance()->GetPopup<UIDailyBonusPopup>();
    EXPECT_FALSE(popup.Showing());

    // Opened all the same, the week says the same beside its Collect, which cannot be pressed.
    popup.Show();
    RunSeconds(1);
    const Object& wait = *Ref(popup.Owner().FindDescendant("Wait"));
    EXPECT_TRUE(wait.IsActiveInScene());
    EXPECT_EQ(wait.Require<Label>().Text(), "Your prize is ready the next time you launch the game.");
    // The button is disabled as well as explained, so the player cannot collect early.
    EXPECT_FALSE(Ref(popup.Owner().FindDescendant("Collect"))->Require<Button>().IsInteractable());
}

TEST(DailyBonusPopup, TheNextSessionOpensTheWeekAndCollectsTheDayOnce) {
    Launch([] {
        BootToMenu();
        FinishMatch();
        // The finished match must be saved before this session ends, for the next one to know of
        // it.
        RunUntilSaved();
    });
    BootToMenu();
    auto& popup = *UIControl::Instance()->GetPopup<UIDailyBonusPopup>();
    // The test does not open the popup itself. The assertion stops here if it fails to appear
    // within three seconds, as the rest depends on it.
    ASSERT_TRUE(RunUntil([&] { return popup.Showing(); }, 3)) << "the start sequence opens it";
    const auto day = [&](int number) { return Ref(popup.Owner().FindDescendant(fmt::format("Day{}", number))); };
    EXPECT_TRUE(Ref(day(1)->FindDescendant("Current"))->IsActive());
    EXPECT_FALSE(Ref(day(2)->FindDescendant("Current"))->IsActive());
    EXPECT_EQ(Ref(day(1)->FindDescendant("Amount"))->Require<Label>().Text(), "x300");
    // The seventh day's crate comes on top of its coins, and its card says so.
    EXPECT_EQ(Ref(day(7)->FindDescendant("Amount"))->Require<Label>().Text(), "x1,000");
    EXPECT_TRUE(Ref(day(7)->FindDescendant("Crate"))->IsActive());
    EXPECT_FALSE(Ref(day(6)->FindDescendant("Crate"))->IsActive());
    const Control& collect = Ref(popup.Owner().FindDescendant("Collect"))->Require<Button>();
    EXPECT_TRUE(collect.IsInteractable());

    const int coins = App::User().SoftCurrency();
    popup.OnCollect();
    // The second call comes before any frame runs, while the popup has had no time to close. The
    // coins may still grow by only 300, the amount on the first day's card.
    popup.OnCollect();
    RunSeconds(1);
    EXPECT_EQ(App::User().SoftCurrency(), coins + 300);
    EXPECT_FALSE(popup.Showing());
    EXPECT_TRUE(UIControl::Instance()->GetPopup<UIBuyItemThanks>()->Showing());
    EXPECT_TRUE(Ref(HomePart("DailyPin").FindDescendant("Waiting"))->IsActive());
    const std::string& timer = Ref(HomePart("DailyPin").FindDescendant("Timer"))->Require<Label>().Text();
    EXPECT_THAT(timer, testing::StartsWith("Next in "));
    // A timer at zero would mean that the next prize's date had not moved on.
    EXPECT_NE(timer, "Next in 00:00:00");

    // Opened again with nothing due, the week shows a collect button that looks as idle as it is.
    popup.Show();
    RunSeconds(1);
    EXPECT_FALSE(collect.IsInteractable());
}
