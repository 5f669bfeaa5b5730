/*
 * Exercises the weapon shop in the real menu: its endless strip of cards, buying and equipping,
 * the marks on a card and the stat bars. Shop boots the menu, opens the screen and holds the
 * strip. The tests push the strip or its buttons, run time forward and compare the cards with the
 * catalogue. Order reads the cards from left to right as they stand, so its result changes
 * whenever a card passes from one end to the other.
 */
#include "screens/loadout/UIWeaponScrollView.h"

#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIRect.h"
#include "framework/ui/UIControl.h"
#include "progression/items/Inventory.h"
#include "progression/items/WeaponData.h"
#include "progression/profile/ProfileData.h"
#include "screens/loadout/UIWeaponCell.h"
#include "screens/loadout/UIWeaponInfo.h"
#include "screens/meta/UINotEnoughCurrency.h"
#include "support/Boot.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace {

/// The weapon shop of the real menu, open.
struct Shop {
    Shop() {
        BootToMenu();
        UIControl::Instance()->ShowScreen(UIScreenType::Shop);
        RunSeconds(1);
        strip = Scene::Find<UIWeaponScrollView>();
    }

    /// The weapons of the cards from left to right.
    std::vector<WeaponData*> Order() const {
        std::vector<WeaponData*> order;
        for (const UIWeaponCell* cell : strip->Cells()) order.push_back(cell->Weapon());
        return order;
    }
    // Throws when no card carries the weapon, so the reference returned is to a card of the strip.
    UIWeaponCell& CardOf(const WeaponData& weapon) const {
        for (UIWeaponCell* cell : strip->Cells()) {
            if (cell->Weapon() == &weapon) return *cell;
        }
        throw std::logic_error("no card");
    }
    bool Shows(std::string_view part) const {
        // The search starts two levels above the strip, which takes in the panels beside it. The
        // part's state in the scene is asked for, so one under a hidden parent does not count as
        // shown.
        return Ref(strip->Owner().Parent()->Parent()->FindDescendant(part))->IsActiveInScene();
    }

    Ref<UIWeaponScrollView> strip;
};

/// The weapons of the catalogue from `first` on, wrapping at the end.
std::vector<WeaponData*> CatalogueFrom(int first) {
    const auto& weapons = App::Inventory().AllWeapons();
    const int count = static_cast<int>(weapons.size());
    std::vector<WeaponData*> order;
    // In C++ the remainder of a negative number is negative, so count is added and the remainder
    // taken again. With first -1, index 0 and 7 weapons, -1 % 7 is -1, and adding 7 gives 6, the
    // last weapon.
    for (int index = 0; index < count; ++index) order.push_back(weapons[((first + index) % count + count) % count]);
    return order;
}

// A weapon that is not in the catalogue gives the number of weapons, which CatalogueFrom would
// wrap round to the first.
int CatalogueIndex(const WeaponData* weapon) {
    const auto& weapons = App::Inventory().AllWeapons();
    return static_cast<int>(std::find(weapons.begin(), weapons.end(), weapon) - weapons.begin());
}

}  // namespace

TEST(WeaponShop, TheEquippedWeaponStandsNearTheMiddleAfterThoseBeforeItInTheCatalogue) {
    const Shop shop;
    WeaponData* equipped = App::User().SelectedWeapon();
    const Rect view = shop.strip->Owner().Require<UIRect>().ScreenBounds();
    int shown = 0;
    for (const UIWeaponCell* card : shop.strip->Cells()) {
        const Rect bounds = card->Owner().Require<UIRect>().ScreenBounds();
        // Half a unit of slack on both sides keeps rounding in the layout from counting a card at
        // the edge as cut off.
        const bool within = bounds.min.x >= view.min.x - 0.5f && bounds.Max().x <= view.Max().x + 0.5f;
        EXPECT_TRUE(within || bounds.min.x >= view.Max().x || bounds.Max().x <= view.min.x) << "no card is cut off";
        // A bool adds 1 or 0, so this counts the cards wholly in view.
        shown += within;
    }
    EXPECT_GE(shown, 3);
    // The first card is (shown - 1) / 2 places before the equipped one: 1 place when three or four
    // cards fit, 2 when five do. From there the strip follows the catalogue and wraps at its end.
    EXPECT_EQ(shop.Order(), CatalogueFrom(CatalogueIndex(equipped) - (shown - 1) / 2));
    EXPECT_EQ(shop.strip->CurrentWeapon(), equipped);
    EXPECT_TRUE(shop.strip->CanScroll());
}

TEST(WeaponShop, TheStripWrapsBothWaysAndMomentumDiesAway) {
    const Shop shop;
    const std::vector<WeaponData*> start = shop.Order();
    std::vector<WeaponData*> leftward = start, rightward = start;
    // For cards a b c d this gives b c d a, and the next line gives d a b c: one card changing
    // ends in either direction.
    std::ranges::rotate(leftward, leftward.begin() + 1);
    std::ranges::rotate(rightward, rightward.end() - 1);

    // The four pushes together take exactly one card round to the other end, and the single push
    // back below undoes that. No frame is run between them, so a push has to move the cards at
    // once.
    for (int step = 0; step < 4; ++step) shop.strip->Scroll(-50);
    EXPECT_EQ(shop.Order(), leftward) << "the first card left on the left and came in on the right";
    shop.strip->Scroll(50);
    EXPECT_EQ(shop.Order(), start);
    // Stops at the first change of order, so just one card has come round. The limit of 20 makes a
    // strip that never wraps fail the next check instead of looping for ever.
    for (int step = 0; step < 20 && shop.Order() == start; ++step) shop.strip->Scroll(50);
    EXPECT_EQ(shop.Order(), rightward) << "the last card came in on the left";

    RunSeconds(2);
    // The card is fetched once and kept, because after a wrap the same index may stand for another
    // card.
    const UIWeaponCell& card = *shop.strip->Cells()[3];
    const float left = card.Left(), pitch = card.Width() + 8;
    // std::remainder gives the signed distance to the nearest multiple, so a card just short of
    // its place counts as near. With a pitch of 208, a left of 415.8 gives -0.2, where fmod would
    // give 207.8.
    EXPECT_NEAR(std::remainder(left, pitch), 0, 0.5f) << "it came to rest with a card at each end";
    shop.strip->Scroll(30);
    RunSeconds(2);
    EXPECT_NEAR(card.Left(), left + pitch, 0.5f) << "momentum carried it on, to rest on the next card";
    shop.strip->Scroll(-10);
    RunSeconds(2);
    EXPECT_NEAR(card.Left(), left + pitch, 0.5f) << "a push that dies away within half a card falls back";
}

TEST(WeaponShop, AnArrowMovesTheStripByOneCardAtAnyFrameRate) {
    const Shop shop;
    const UIWeaponCell& card = *shop.strip->Cells()[3];
    const float step = card.Width() + 8;
    // The same two seconds are run in steps of 1/60 s and of 1/20 s, and the strip has to end in
    // the same place.
    for (const double framesPerSecond : {60.0, 20.0}) {
        const float left = card.Left();
        shop.strip->OnScrollButton(1);
        RunSeconds(2, framesPerSecond);
        EXPECT_NEAR(card.Left(), left + step, 0.5f) << framesPerSecond << " frames a second";
        // Two presses with no frame between them both have to count: from one card right of the
        // start the strip ends one card left of it.
        shop.strip->OnScrollButton(-1);
        shop.strip->OnScrollButton(-1);
        RunSeconds(2, framesPerSecond);
        EXPECT_NEAR(card.Left(), left - step, 0.5f) << framesPerSecond << " frames a second";
        // Brings the strip back to where it began, so the next frame rate starts from the same
        // position.
        shop.strip->OnScrollButton(1);
        RunSeconds(2, framesPerSecond);
    }
}

TEST(WeaponShop, AWeaponNotAffordedNamesTheShortfallAndOnceBoughtIsEquipped) {
    const Shop shop;
    auto& wasp = Content::Load<WeaponData>("weapons/Wasp");
    ASSERT_FALSE(wasp.Owned());
    shop.CardOf(wasp).Select();
    RunFrames();
    EXPECT_TRUE(shop.Shows("BuyPanel"));
    EXPECT_FALSE(shop.Shows("Equip"));

    // With 1000 in hand the popup names 500 as missing, so the price is 1500. The 2000 given later
    // covers it and again leaves 500.
    App::User().SetSoftCurrency(1000);
    shop.strip->OnBuySoftCurrency();
    RunSeconds(1);
    auto& popup = *UIControl::Instance()->GetPopup<UINotEnoughCurrency>();
    EXPECT_TRUE(popup.Showing());
    EXPECT_EQ(popup.Need(), 500);
    popup.Dismiss();
    RunSeconds(1);

    App::User().SetSoftCurrency(2000);
    shop.strip->OnBuySoftCurrency();
    RunSeconds(1);
    EXPECT_TRUE(wasp.Owned());
    EXPECT_EQ(App::User().SoftCurrency(), 500);
    EXPECT_FALSE(shop.Shows("BuyPanel"));
    EXPECT_TRUE(shop.Shows("Equip"));

    // Equipping the bought weapon has to replace the main weapon and leave the secondary one as it
    // was.
    WeaponData* pistol = App::User().SecondaryWeapon();
    shop.strip->Equip();
    RunFrames();
    EXPECT_EQ(App::User().SelectedWeapon(), &wasp);
    EXPECT_EQ(App::User().SecondaryWeapon(), pistol);
    EXPECT_TRUE(shop.Shows("Equipped"));
    EXPECT_TRUE(Ref(shop.CardOf(wasp).Owner().FindDescendant("Current"))->IsActive());
}

TEST(WeaponShop, ACardsRedDotAndLockFollowItsChips) {
    const Shop shop;
    auto& wasp = Content::Load<WeaponData>("weapons/Wasp");
    const Object& card = shop.CardOf(wasp).Owner();
    EXPECT_FALSE(Ref(card.FindDescendant("RedDot"))->IsActive());
    // No frame is run between a change and its check, so the card has to follow the data at once.
    // A full set of chips lights the dot, and owning the weapon puts out both dot and lock.
    wasp.ChipData()->SetAmount(wasp.ChipData()->MaxQuantity());
    EXPECT_TRUE(Ref(card.FindDescendant("RedDot"))->IsActive());
    wasp.SetAmount(1);
    EXPECT_FALSE(Ref(card.FindDescendant("RedDot"))->IsActive());
    EXPECT_FALSE(Ref(card.FindDescendant("Lock"))->IsActive());
}

TEST(WeaponShop, AStatBarFillsWithItsShareOfTheMostAndBetterWhenLessIsBetter) {
    BootToMenu();
    Object& bar = Spawn(R"({"from": "menu/shop/StatBar", "set": {"UIWeaponInfoSlider.paramType": "ReloadTime"}})",
                        &UIControl::Instance()->Owner());
    auto& slider = bar.Require<UIWeaponInfoSlider>();
    Params stats;
    stats.SetReloadTime(Params::MaxReloadTime / 2);
    slider.Set(stats);
    // The value is divided by its maximum, so half the longest reload time gives 0.5.
    EXPECT_FLOAT_EQ(slider.TargetValue(), 0.5f);

    Object& better = Spawn(
        R"({"from": "menu/shop/StatBar", "set": {"UIWeaponInfoSlider.paramType": "ReloadTime", "UIWeaponInfoSlider.lessIsBetter": true}})",
        &UIControl::Instance()->Owner());
    better.Require<UIWeaponInfoSlider>().Set(stats);
    // Where less is better the division is turned round: the maximum over half the maximum is 2.
    // The target itself is not limited to 1, but the fill below is, once the bar has had time to
    // move.
    EXPECT_FLOAT_EQ(better.Require<UIWeaponInfoSlider>().TargetValue(), 2);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(Ref(better.FindDescendant("Fill"))->Require<UIImage>().FillAmount(), 1) << "a full bar";

    // Turned round, a reload time of 0 would be the divisor, so this case has to give a target of
    // 0.
    stats.SetReloadTime(0);
    better.Require<UIWeaponInfoSlider>().Set(stats);
    EXPECT_EQ(better.Require<UIWeaponInfoSlider>().TargetValue(), 0) << "no division by zero";
}
