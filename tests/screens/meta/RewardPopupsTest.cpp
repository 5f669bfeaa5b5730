/*
 * Checks the menu's reward, purchase and waiting popups by driving them in simulated time and
 * reading their cards, labels and bars. Most cases take a popup from the booted menu through a
 * helper, while others spawn a prefab or a small JSON object under the UI control's owner. Cards
 * are dealt on a half-second beat, so the timed checks look shortly before and shortly after a
 * beat. Content is shared and can be changed, so amounts are set before a view is filled from
 * them.
 */
#include "engine/canvas/Label.h"
#include "engine/canvas/UIGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/core/Time.h"
#include "framework/ui/UIControl.h"
#include "progression/items/WeaponData.h"
#include "progression/store/StoreItemPackData.h"
#include "progression/store/StoreRandomItemPackData.h"
#include "screens/meta/UIBuyItemThanks.h"
#include "screens/meta/UICaseOpenPickItem.h"
#include "screens/meta/UINotEnoughCurrency.h"
#include "screens/meta/UIOpenCasesPopup.h"
#include "screens/meta/UIPackItem.h"
#include "screens/meta/UIProcessing.h"
#include "screens/meta/UIUnlockedPopup.h"
#include "services/ads/AdsController.h"
#include "support/Boot.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace {

// Boots the menu anew and then takes the popup from it, so it must come before anything else a
// case sets up in the menu. The result is dereferenced unchecked, so T has to be a popup that the
// menu owns.
template <class T>
T& Popup() {
    BootToMenu();
    return *UIControl::Instance()->GetPopup<T>();
}

// Hands out the loaded asset itself by reference, which lets a case open a crate or set an amount
// and have the view read the same object.
template <class T>
T& Loaded(std::string_view name) {
    return Content::Load<T>(name);
}

int CardCount(const ItemCards& cards) {
    return static_cast<int>(cards.Cards().size());
}

}  // namespace

TEST(OpenCasesPopup, DealsACardEveryHalfSecondAndThenStartsTheirEffects) {
    auto& popup = Popup<UIOpenCasesPopup>();
    auto& crate = Loaded<StoreRandomItemPackData>("packs/CombatCrate");
    crate.Open(1);
    const int count = static_cast<int>(crate.Items().size());
    // With three cards there are at least two beats to time after the card that Show deals by
    // itself.
    ASSERT_GE(count, 3);

    popup.Show(&crate);
    EXPECT_EQ(CardCount(popup.Cards()), 1);
    // This small offset puts the checks on either side of each beat. The second card is looked for
    // at 0.45 s, when one card is out, and at 0.55 s, when there are two; the third at 0.95 s and
    // 1.05 s.
    RunSeconds(0.05);
    for (int dealt = 2; dealt <= count; ++dealt) {
        RunSeconds(0.4);
        EXPECT_EQ(CardCount(popup.Cards()), dealt - 1);
        RunSeconds(0.1);
        EXPECT_EQ(CardCount(popup.Cards()), dealt);
    }
    popup.Dismiss(true);
    RunFrames();
    EXPECT_EQ(CardCount(popup.Cards()), 0) << "the cards go with the popup";
}

TEST(CaseOpenPickItem, AChipsCardFillsFromTheChipsHeldBeforeToThoseHeldNow) {
    BootToMenu();
    Object& card = Spawn(R"({"from": "menu/rewards/ChipCard", "active": true})", &UIControl::Instance()->Owner());
    auto& view = card.Require<UICaseOpenPickItem>();
    auto& chips = Loaded<WeaponChipData>("weapons/chips/Wasp");
    // The amount set here already includes the gain: 16 held now less the 6 in the pack makes 10
    // held before. With 20 as the bar's maximum, the held mark fills 16 / 20 = 0.8 while the bar
    // starts at 10.
    chips.SetAmount(16);
    view.Set(PackItem(&chips, 6));
    auto& bar = Ref(card.FindDescendant("Progress"))->Require<Slider>();
    EXPECT_FLOAT_EQ(Ref(card.FindDescendant("Held"))->Require<UIImage>().FillAmount(), 0.8f);
    EXPECT_EQ(bar.Max(), 20);
    EXPECT_EQ(bar.Value(), 10);

    // The effect is sampled at 0.3 s, 0.9 s and 1.9 s: still at 10 during the fade, somewhere
    // between 10 and 16 while filling, and then resting on 16 with the group fully opaque.
    view.StartEffect();
    RunSeconds(0.3);
    EXPECT_EQ(bar.Value(), 10) << "the bar fades in first";
    RunSeconds(0.6);
    EXPECT_GT(bar.Value(), 10);
    EXPECT_LT(bar.Value(), 16);
    RunSeconds(1);
    EXPECT_EQ(bar.Value(), 16);
    EXPECT_FLOAT_EQ(bar.Owner().Require<UIGroup>().Alpha(), 1);
}

TEST(BuyItemThanks, SpendsAnIntervalOnALineWithoutACardAndDismissesAnEmptyList) {
    auto& popup = Popup<UIBuyItemThanks>();
    auto* coins = Content::Find<ItemData>("items/Coins");
    // The list mixes an item, a zero amount, a missing item and a real sum. No card is out at once
    // or at 0.45 s and a single one is at 0.55 s, so a line that deals no card still uses up its
    // half second.
    popup.Show(BuyThankItem{{&Loaded<ItemData>("powerups/Medkit"), 1}, {coins, 0}, {nullptr, 5}, {coins, 250}},
               nullptr);
    EXPECT_EQ(CardCount(popup.Cards()), 0);
    RunSeconds(0.45);
    EXPECT_EQ(CardCount(popup.Cards()), 0);
    RunSeconds(0.1);
    EXPECT_EQ(CardCount(popup.Cards()), 1);

    // With nothing to deal, the popup has to close by itself, as no card will ever come to lead it
    // to its end.
    popup.Show(BuyThankItem{}, nullptr);
    popup.UpdateUI();
    RunSeconds(1);
    EXPECT_FALSE(popup.Showing());
}

TEST(BuyItemThanks, FindsOfOneItemShareOneCardThatCountsThemAll) {
    auto& popup = Popup<UIBuyItemThanks>();
    auto* coins = Content::Find<ItemData>("items/Coins");
    auto& keys = Loaded<ItemData>("items/Keys");
    // The three coin lines are merged although the keys stand between them: 50 + 57 + 93 = 200 on
    // one card, and the keys get the other. The coins come first because their first line does.
    popup.Show(BuyThankItem{{coins, 50}, {&keys, 2}, {coins, 57}, {coins, 93}}, nullptr);
    RunSeconds(3);
    ASSERT_EQ(CardCount(popup.Cards()), 2);
    const UICaseOpenPickItem& first = *popup.Cards().Cards().front();
    EXPECT_EQ(first.Item(), coins);
    EXPECT_EQ(Ref(first.Owner().FindDescendant("Amount"))->Require<Label>().Text(), "200");
}

TEST(NotEnoughCurrency, EarningLeadsToTheStoreOrForChipsToTheCrates) {
    auto& popup = Popup<UINotEnoughCurrency>();
    const struct {
        Currency currency;
        UIScreenType screen;
    } cases[] = {{Currency::Chips, UIScreenType::Cases}, {Currency::Hard, UIScreenType::PackStore}};
    // One popup serves both passes, so it must show again properly after having closed itself and
    // changed the screen.
    for (const auto& [currency, screen] : cases) {
        popup.Show(currency, 4, nullptr);
        RunSeconds(1);
        popup.OnEarn();
        RunSeconds(1);
        EXPECT_FALSE(popup.Showing());
        EXPECT_EQ(UIControl::Instance()->CurrentScreen()->ScreenType(), screen);
    }
}

TEST(NotEnoughCurrency, AnAutoHidingOneGoesAfterItsTimeAlsoWhileTheGameStands) {
    BootToMenu();
    // A second copy of the prefab is spawned under its own name with the auto-hide switched on, so
    // it can be told apart from the menu's popup, which keeps its own setting.
    Spawn(R"({"from": "menu/NotEnoughCurrencyPopup", "name": "Quick", "set": {"UINotEnoughCurrency.autoHide": true}})",
          &UIControl::Instance()->Owner());
    auto& quick = Ref(UIControl::Instance()->Owner().FindDescendant("Quick"))->Require<UINotEnoughCurrency>();
    quick.Show(Currency::Soft, 10, nullptr);
    // With the time scale at zero, a timer on game time would never run out. The popup still shows
    // at 2.9 s and is gone by 3.4 s, so its wait must follow unscaled time.
    Time::SetScale(0);
    RunSeconds(2.9);
    EXPECT_TRUE(quick.Showing());
    RunSeconds(0.5);
    EXPECT_FALSE(quick.Showing());
}

TEST(Processing, AVideoShowsItWithACloseButtonAndEachEventOnce) {
    auto& popup = Popup<UIProcessingPopup>();
    Object& close = *Ref(popup.Owner().FindDescendant("Close"));
    int shows = 0;
    popup.OnWillShow.Subscribe(&popup, [&](UIPopupWindow&) { ++shows; });
    auto& processing = UIControl::Instance()->Owner().Require<UIProcessing>();
    // Each round of disabling and enabling has to drop the old event subscriptions before adding
    // new ones. Were they left in place, the single raise below would show the popup more than
    // once and the count would not be 1.
    for (int again = 0; again < 3; ++again) {
        processing.SetEnabled(false);
        processing.SetEnabled(true);
    }

    App::Ads().OnVideoStart.Raise();
    RunSeconds(0.5);
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(close.IsActive());
    App::Ads().OnVideoClosed.Raise();
    RunSeconds(0.5);
    EXPECT_FALSE(popup.Showing());

    // The same popup now comes from the app's own loading call, which offers no close button. The
    // count goes from 1 to 2, so this is again a single showing.
    App::ShowLoadingPopup(true);
    RunSeconds(0.5);
    EXPECT_EQ(shows, 2);
    EXPECT_FALSE(close.IsActive());
    App::ShowLoadingPopup(false);
    RunSeconds(0.5);
    EXPECT_FALSE(popup.Showing());
}

TEST(PackItem, ShowsTheAmountOnlyWhenThereIsMoreThanOne) {
    BootToMenu();
    Object& view = Spawn(R"({"anchor": "center", "components": {"UIPackItem": {"title": "Title", "value": "Value"}},
        "children": [{"name": "Title", "components": {"Label": {}}}, {"name": "Value", "components": {"Label": {}}}]})",
                         &UIControl::Instance()->Owner());
    auto* coins = Content::Find<ItemData>("items/Coins");
    // The object is looked up again at each use, and the lookup also finds it while it is
    // inactive, which the second check relies on.
    const auto value = [&] { return Ref(view.FindDescendant("Value")); };
    view.Require<UIPackItem>().Set(PackItem(coins, 1500));
    EXPECT_EQ(value()->Require<Label>().Text(), "1,500");
    view.Require<UIPackItem>().Set(PackItem(coins, 1));
    EXPECT_FALSE(value()->IsActive());
    // A missing item hides the whole view, whereas an amount of one hides only the value.
    view.Require<UIPackItem>().Set(PackItem(nullptr, 3));
    EXPECT_FALSE(view.IsActive());
}

TEST(UnlockedPopup, RemembersHowItWasLastClosed) {
    BootToMenu();
    Object& popup =
        Spawn(R"({"from": "ui/Popup", "components": {"UIUnlockedPopup": {}}})", &UIControl::Instance()->Owner());
    auto& unlocked = popup.Require<UIUnlockedPopup>();
    unlocked.Show("", nullptr);
    EXPECT_FALSE(unlocked.Showing());
    // Both closings add to one counter, so 2 at the end means that cancelling and checking each
    // called the closer once. The flag they set belongs to the class, so it can be read after the
    // popup has closed, and the later closing overwrites the earlier one.
    int closed = 0;
    unlocked.Show("prop_main_daily", [&](UIPopupWindow&) { ++closed; });
    unlocked.Cancel();
    RunSeconds(1);
    EXPECT_TRUE(UIUnlockedPopup::Cancelled);
    unlocked.Show("prop_main_talents", [&](UIPopupWindow&) { ++closed; });
    unlocked.CheckNow();
    RunSeconds(1);
    EXPECT_FALSE(UIUnlockedPopup::Cancelled);
    EXPECT_EQ(closed, 2);
}

TEST(BuyItemThanks, TheMenuShowsWhatAPackGives) {
    // The popup is fetched first because the helper boots the menu; the static call after it needs
    // a live UI control to show anything on.
    auto& popup = Popup<UIBuyItemThanks>();
    UIControl::ShowThanks(&Loaded<StoreItemPackData>("packs/CoinChest"));
    RunSeconds(1);
    EXPECT_TRUE(popup.Showing());
    EXPECT_EQ(CardCount(popup.Cards()), 1);
}
