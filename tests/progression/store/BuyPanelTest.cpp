/*
 * Puts one store tile into the real menu and checks which ways to pay it offers and what a
 * purchase does. A test gives the panel something to buy, sets balances on the user, then taps an
 * option or calls the panel, and lets time run for popups and answers. Popups belong to the menu
 * and not to the tile, so they are fetched through UIControl. The panel also reacts to later
 * changes of a balance, which is why the order of the balance calls matters.
 */
#include "progression/store/UIBuyPanel.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "framework/ui/UIControl.h"
#include "progression/daily/DailyBonusPrize.h"
#include "progression/items/WeaponData.h"
#include "progression/profile/ProfileData.h"
#include "progression/store/Store.h"
#include "progression/store/StoreItemPackData.h"
#include "progression/store/UIStoreItemPack.h"
#include "screens/meta/UIBuyItemThanks.h"
#include "screens/meta/UINotEnoughCurrency.h"
#include "services/ads/AdsController.h"
#include "support/Boot.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace {

/// A store tile of the menu, on its own.
struct Tile {
    Tile() {
        // The menu has to be up first, since the tile is spawned under the owner of UIControl.
        BootToMenu();
        tile = &Spawn(R"({"from": "menu/store/PackTile"})", &UIControl::Instance()->Owner());
        panel = tile->Find<UIBuyPanel>();
        RunFrames();
    }

    // Forces the refresh, so a buyable shown before is read again after its amount or price has
    // changed.
    void Show(IBuyable* buyable) const { panel->Set(buyable, 1, BuyOption::All, true); }
    void Tap(std::string_view option) const { Ref(tile->FindDescendant(option))->Require<Button>().Click(); }

    /// The options that show, with their labels.
    std::string Shown() const {
        std::string shown;
        for (const char* option : {"SoftOption", "HardOption", "ChipsOption", "VideoOption"}) {
            const Object* object = tile->FindDescendant(option);
            // Hidden options are left out entirely, which lets a single string check both what
            // shows and in which order.
            if (!object->IsActive()) continue;
            shown += fmt::format("{}{} {}", shown.empty() ? "" : " | ", option,
                                 Ref(object->FindChild("Label"))->Require<Label>().Text());
        }
        return shown;
    }

    Ref<Object> tile;
    Ref<UIBuyPanel> panel;
};

template <class T>
T& Loaded(std::string_view name) {
    return Content::Load<T>(name);
}

UINotEnoughCurrency& NotEnough() {
    return *UIControl::Instance()->GetPopup<UINotEnoughCurrency>();
}

UIBuyItemThanks& Thanks() {
    return *UIControl::Instance()->GetPopup<UIBuyItemThanks>();
}

}  // namespace

TEST(BuyPanel, ShowsEachWayToPayThatAppliesAndItsPrice) {
    const Tile tile;
    WeaponData& wasp = Loaded<WeaponData>("weapons/Wasp");
    DailyBonusPrize prize({}, nullptr);
    const struct {
        // The flags add up: 6 is coins and keys, 40 is chips and videos, and 46 is all four.
        // Owning the wasp takes away the first pair, 46 - 6 = 40, while chips and videos stay on
        // offer. The free prize keeps a hard option with an empty label, hence the space at the
        // end of its text.
        IBuyable* buyable;
        int owned;
        const char* shown;
        BuyOption enabled;
    } cases[] = {
        {&Loaded<StoreItemPackData>("packs/Medkits"), 0, "SoftOption 240", BuyOption::Soft},
        {&Loaded<StoreItemPackData>("packs/CoinBag"), 0, "HardOption 15", BuyOption::Hard},
        {&prize, 0, "SoftOption Free | HardOption ", static_cast<BuyOption>(6)},
        {&wasp, 0, "SoftOption 1,500 | HardOption 14 | ChipsOption 0/20 | VideoOption 0/3", static_cast<BuyOption>(46)},
        {&wasp, 1, "ChipsOption 0/20 | VideoOption 0/3", static_cast<BuyOption>(40)},
        {nullptr, 0, "", BuyOption::None},
    };
    for (const auto& [buyable, owned, shown, enabled] : cases) {
        // The amount is set before the panel is shown, because the panel reads it while
        // refreshing.
        wasp.SetAmount(owned);
        tile.Show(buyable);
        EXPECT_EQ(tile.Shown(), shown);
        EXPECT_EQ(tile.panel->EnabledOption(), enabled) << shown;
    }
}

TEST(BuyPanel, ASetLikeTheLastRefreshesOnlyWhenForced) {
    const Tile tile;
    int refreshes = 0;
    tile.panel->Updated.Subscribe(tile.panel.Get(), [&] { ++refreshes; });
    auto& medkits = Loaded<StoreItemPackData>("packs/Medkits");
    tile.panel->Set(&medkits, 1, BuyOption::All, true);
    tile.panel->Set(&medkits, 1, BuyOption::All);
    EXPECT_EQ(refreshes, 1);
    tile.panel->Set(&medkits, 1, BuyOption::All, true);
    EXPECT_EQ(refreshes, 2);
    // Another set of options counts as a difference and refreshes without force. Medkits are sold
    // for coins, so allowing only the hard currency leaves nothing to show.
    tile.panel->Set(&medkits, 1, BuyOption::Hard);
    EXPECT_EQ(refreshes, 3);
    EXPECT_EQ(tile.Shown(), "") << "coins are not allowed";
}

TEST(BuyPanel, AShortfallNamesTheNeedAndTheGrownBalanceBuysOnce) {
    const Tile tile;
    auto& bag = Loaded<StoreItemPackData>("packs/CoinStack");
    tile.Show(&bag);
    int purchases = 0;
    App::Store().OnItemBought.Subscribe(tile.panel.Get(), [&](IBuyable*, int, Currency) { ++purchases; });

    // The stack costs 5 keys, so a balance of 2 falls 3 short.
    App::User().SetHardCurrency(2);
    App::User().SetSoftCurrency(100);
    tile.Tap("HardOption");
    RunSeconds(1);
    EXPECT_TRUE(NotEnough().Showing());
    EXPECT_EQ(NotEnough().Need(), 3);
    EXPECT_EQ(NotEnough().ShortCurrency(), Currency::Hard);
    // Coins grow while keys are short, which must not set off the purchase.
    App::User().SetSoftCurrency(5000);
    RunSeconds(1);
    EXPECT_EQ(purchases, 0) << "keys never buy by themselves";
    NotEnough().Dismiss();
    RunSeconds(1);

    auto& medkits = Loaded<StoreItemPackData>("packs/Medkits");
    tile.Show(&medkits);
    // Medkits cost 240, so 100 coins fall 140 short. The callback waits until the purchase is
    // settled.
    App::User().SetSoftCurrency(100);
    std::vector<BuyResult> answers;
    tile.panel->BuySoftCurrency([&](BuyResult result) { answers.push_back(result); });
    RunSeconds(1);
    EXPECT_EQ(NotEnough().Need(), 140);
    EXPECT_TRUE(answers.empty()) << "a shortfall is no answer yet";
    // The raised balance alone completes the waiting purchase: 500 - 240 = 260. Paying changes the
    // balance again, and 260 would still cover the missing 140, so the wait has to be over by then
    // or the pack would be bought twice.
    App::User().SetSoftCurrency(500);
    RunSeconds(1);
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(answers, std::vector{BuyResult::Succeeded}) << "the retried purchase answers its caller";
    EXPECT_EQ(App::User().SoftCurrency(), 260) << "its own payment leaves more than the shortfall";
    EXPECT_FALSE(NotEnough().Showing());
}

TEST(BuyPanel, APurchaseShowsWhatItGaveAndARefusalNothing) {
    const Tile tile;
    auto& stack = Loaded<StoreItemPackData>("packs/CoinStack");
    tile.Show(&stack);
    // Exactly the price of the stack, so this purchase goes through without the popup for a
    // shortfall.
    App::User().SetHardCurrency(5);
    std::vector<BuyResult> results;
    tile.panel->BuyHardCurrency([&](BuyResult result) { results.push_back(result); });
    RunSeconds(2);
    EXPECT_TRUE(Thanks().Showing());
    EXPECT_EQ(Thanks().Cards().Cards().size(), 1u);
    Thanks().Dismiss();
    RunSeconds(1);

    App::User().SetHardCurrency(0);
    tile.panel->SetBuyable(nullptr);
    tile.panel->BuyChipsExchange([&](BuyResult result) { results.push_back(result); });
    // No time has run since the last call, so a refusal for want of anything to buy answers at
    // once.
    EXPECT_THAT(results, testing::ElementsAre(BuyResult::Succeeded, BuyResult::FailedCantBuyApply));
    EXPECT_FALSE(Thanks().Showing());
}

TEST(BuyPanel, VideosCountTowardsAnItemAndTheLastBuysItEvenWithThePanelGone) {
    const Tile tile;
    WeaponData& wasp = Loaded<WeaponData>("weapons/Wasp");
    tile.Show(&wasp);
    for (int video = 1; video <= 3; ++video) {
        // Each round waits until a video is ready, or the call would have nothing to play.
        ASSERT_TRUE(RunUntil([] { return App::Ads().CanShowIncentivizedVideo(); }));
        tile.panel->BuyFreeVideo();
        // The tile goes while the third video is still running. The count is kept by the user and
        // not by the panel, so it still reaches 3 and the weapon is handed over.
        if (video == 3) Destroy(*tile.tile);
        RunSeconds(7);
        EXPECT_EQ(App::User().GetItemVideoViewed(&wasp), video);
    }
    EXPECT_TRUE(wasp.Owned());
}

TEST(StoreItemPack, ShowsTheAmountAndHowMuchMoreThanItsReferenceThatIs) {
    const Tile tile;
    auto& view = tile.tile->Require<UIStoreItemPack>();
    const auto text = [&](std::string_view part) { return TextOf(*tile.tile, part); };
    const struct {
        // The percentage is taken of the reference: 1500 is 500 above 1000, or +50%. A reference
        // of 0 gives nothing to divide by and hides the deal, as does having none. The reference
        // is printed without the comma that the amount gets.
        const char *pack, *reference, *amount, *was, *percent;
    } cases[] = {
        {"Coins1500", "Coins1000", "1,500", "1000", "+50%"},
        {"Coins900", "Coins1000", "900", "1000", "+10%"},
        {"Coins1500", "Coins0", "1,500", nullptr, nullptr},
        {"Coins1000", nullptr, "1,000", nullptr, nullptr},
    };
    for (const auto& [pack, reference, amount, was, percent] : cases) {
        // Passing null clears the reference of the previous case, since all cases share one view.
        view.SetRefData(reference ? &Loaded<StoreItemPackData>(fmt::format("packs/test/{}", reference)) : nullptr);
        view.SetData(&Loaded<StoreItemPackData>(fmt::format("packs/test/{}", pack)));
        view.UpdateUI();
        EXPECT_EQ(text("Amount"), amount);
        EXPECT_EQ(Ref(tile.tile->FindDescendant("Deal"))->IsActive(), was != nullptr) << pack;
        // Without a deal there are no texts to compare, and the expected ones are null.
        if (!was) continue;
        EXPECT_EQ(text("Was"), was);
        EXPECT_EQ(text("Percent"), percent);
    }
    view.SetData(&Loaded<StoreItemPackData>("packs/test/CoinsAndKeys"));
    EXPECT_EQ(tile.Shown(), "HardOption 5") << "a pack of two things shows only its panel";
}
