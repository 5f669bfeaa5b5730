/*
 * Follows a talent upgrade from payment through the roulette to the popup and the cells, and
 * checks the menu pin that announces the talents. The level is raised as soon as the upgrade is
 * bought, and the roulette only presents it afterwards, so the sum of all levels is the measure of
 * what was paid for. A fixture opens the screen with the talents unlocked and enough coins for
 * several upgrades.
 */
#include "screens/meta/UITalentsWindow.h"

#include "engine/canvas/Label.h"
#include "framework/ui/UIControl.h"
#include "progression/profile/ProfileData.h"
#include "progression/regions/RegionList.h"
#include "progression/talents/TalenetManager.h"
#include "screens/meta/UITalentItem.h"
#include "screens/meta/UITalentPopups.h"
#include "support/Boot.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace {

/// The talents screen of the real menu, open, with three missions won.
struct Talents {
    // The level and the coins are set before the screen opens, so the window starts out unlocked
    // and able to sell. The window is looked up last, once the screen has been shown.
    Talents() {
        BootToMenu();
        App::User().Regions()[0].SetCurrentLevel(3);
        App::User().SetSoftCurrency(5000);
        UIControl::Instance()->ShowScreen(UIScreenType::Skills);
        RunSeconds(1);
        window = Scene::Find<UITalentsWindow>();
    }

    // Sums over all talents because the roulette's pick is not known beforehand; a single upgrade
    // moves the sum by exactly one, whichever talent it lands on.
    static int Levels() {
        int levels = 0;
        for (const TalentData* talent : App::Talents().AllTalents()) levels += talent->CurrentLevel();
        return levels;
    }

    Ref<UITalentsWindow> window;
};

}  // namespace

TEST(TalentsWindow, AnUpgradeRaisesOneTalentOnceAndShowsItAfterTheRoulette) {
    const Talents talents;
    ASSERT_TRUE(App::Talents().Unlocked());
    talents.window->OnBuyUpgrade();
    // The second purchase comes while the first is still rolling and must be refused, or the sum
    // would be 2.
    talents.window->OnBuyUpgrade();
    EXPECT_TRUE(talents.window->IsRolling());
    EXPECT_EQ(Talents::Levels(), 1) << "paid once, raised once";
    EXPECT_EQ(App::Talents().UpgradedTimes(), 1);

    ASSERT_TRUE(RunUntil([&] { return !talents.window->IsRolling(); }, 4));
    auto* popup = UIControl::Instance()->GetPopup<UITalentUpgradedPopup>();
    RunSeconds(0.5);
    EXPECT_TRUE(popup->Showing());
    EXPECT_EQ(Talents::Levels(), 1);
    for (const TalentData* talent : App::Talents().AllTalents()) {
        const Object& cell = talents.window->CellOf(talent)->Owner();
        // The mark is compared for each cell, so it must be on for the raised talent and off for
        // the others.
        EXPECT_EQ(Ref(cell.FindDescendant("Unlocked"))->IsActive(), talent->CurrentLevel() > 0);
    }
}

TEST(TalentsWindow, LeavingDuringTheRouletteKeepsTheLevelThatWasPaidFor) {
    const Talents talents;
    talents.window->OnBuyUpgrade();
    RunSeconds(0.3);
    // Going back after 0.3 s cuts the roulette short. The level must already stand by then, since
    // nothing will finish the roll.
    UIControl::Instance()->BackAction();
    RunSeconds(2);
    EXPECT_EQ(Talents::Levels(), 1);
    UIControl::Instance()->ShowScreen(UIScreenType::Skills);
    RunSeconds(1);
    EXPECT_FALSE(talents.window->IsRolling());
    // This purchase is accepted only if leaving has cleared the rolling state; a stale one would
    // block it and keep the sum at 1.
    talents.window->OnBuyUpgrade();
    ASSERT_TRUE(RunUntil([&] { return !talents.window->IsRolling(); }, 4));
    EXPECT_EQ(Talents::Levels(), 2);
}

TEST(TalentPin, NamesTheMissionThatOpensTheTalentsUntilItIsWon) {
    BootToMenu();
    // The component's fields are given the names of the child objects, so those strings and the
    // children's names have to match.
    Object& pin = Spawn(
        R"({"components": {"UITalentPin": {"lockedObj": "Lock", "txtLocked": "Note", "strLocked": "talents_pin_locked",
        "upgradableObj": "Dot"}}, "children": [{"name": "Lock"}, {"name": "Dot"}, {"name": "Note", "components": {"Label": {}}}]})",
        &UIControl::Instance()->Owner());
    EXPECT_TRUE(Ref(pin.FindDescendant("Lock"))->IsActive());
    EXPECT_EQ(Ref(pin.FindDescendant("Note"))->Require<Label>().Text(), "Opens after level 3 of mission 1");

    // Index 0 is the mission that the note calls mission 1, and level 3 is the one it asks for. No
    // frames are run before the checks, so the pin must react to the changes themselves.
    App::User().Regions()[0].SetCurrentLevel(3);
    App::User().SetSoftCurrency(1000);
    EXPECT_FALSE(Ref(pin.FindDescendant("Lock"))->IsActive());
    EXPECT_TRUE(Ref(pin.FindDescendant("Dot"))->IsActive()) << "an upgrade is affordable";
}
