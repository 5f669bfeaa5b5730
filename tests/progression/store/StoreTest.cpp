/*
 * Runs purchases and pack openings through the progression layer and checks result codes,
 * balances, item amounts and the save text. The first test stages and buys inside Launch and
 * asserts after it, so what it reads back has been through a save and a load. The refusal test
 * works the other way and compares the state before and after. The pack tests build their own
 * assets from JSON, so their prices, amounts and weights stand beside the numbers they expect.
 */
#include <set>
#include "progression/Economy.h"
#include "progression/store/StoreItemPackData.h"
#include "progression/store/StoreRandomItemPackData.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;
using enum BuyResult;
using testing::ElementsAre;

TEST(Store, EachCurrencyBuysAndThePurchaseSurvivesARestart) {
    Launch([] {
        WeaponData &forCoins = Item<WeaponData>("viper"), &forKeys = Item<WeaponData>("titan");
        WeaponData &forChips = Item<WeaponData>("falcon"), &forVideos = Item<WeaponData>("wasp");
        // Coins are set to the exact price and keys to one more, so the balances of 0 and 1
        // checked below show that each price is taken once and in full.
        App::User().SetSoftCurrency(*forCoins.SoftCurrencyCost());
        App::User().SetHardCurrency(*forKeys.HardCurrencyCost() + 1);
        forChips.ChipData()->SetAmount(forChips.ChipsCost());
        for (int video = 0; video < forVideos.VideoCost(); ++video) App::User().ItemVideoViewed(&forVideos);
        RunUntilSaved();

        EXPECT_EQ(Buy(&forCoins, Currency::Soft), Succeeded);
        EXPECT_EQ(Buy(&forKeys, Currency::Hard), Succeeded);
        EXPECT_EQ(Buy(&forChips, Currency::Chips), Succeeded);
        EXPECT_EQ(Buy(&forVideos, Currency::Free), Succeeded);
        RunUntilSaved();
    });

    for (const char* id : {"viper", "titan", "falcon", "wasp"}) EXPECT_TRUE(Item(id).Owned()) << id;
    EXPECT_EQ(App::User().SoftCurrency(), 0);
    EXPECT_EQ(App::User().HardCurrency(), 1);
    EXPECT_TRUE(Item("falcon_chips").Owned()) << "chips are not used up";
    EXPECT_EQ(App::User().GetItemVideoViewed("wasp"), Item<WeaponData>("wasp").VideoCost()) << "nor are videos";
}

TEST(Store, EachRefusalGivesItsCodeAndChangesNothing) {
    WeaponData& wasp = Item<WeaponData>("wasp");
    auto& medkits = Content::Load<StoreItemPackData>("packs/Medkits");
    // Every balance is one short of its price. The video loop starts at 1 for the same reason and
    // records VideoCost() - 1 views.
    App::User().SetSoftCurrency(*wasp.SoftCurrencyCost() - 1);
    App::User().SetHardCurrency(*wasp.HardCurrencyCost() - 1);
    wasp.ChipData()->SetAmount(wasp.ChipsCost() - 1);
    for (int video = 1; video < wasp.VideoCost(); ++video) App::User().ItemVideoViewed(&wasp);
    RunSeconds(1);
    // Taken after the staging, so only what the refused purchases do can make the save text or the
    // data version differ.
    const std::string before = SaveText();
    const int version = App::DataVersion();
    App::Store().OnItemBought.Subscribe(&BootApp(), [] { ADD_FAILURE(); });

    // The wasp rows also fix the order of the checks: the coins are too few for one, yet asking
    // for two gives FailedCantBuyApply, so the quantity is judged before the balance. For the
    // medkits, 1 << 28 times a price divisible by 16 is a multiple of 2^32, and a 32-bit total of
    // 0 would look affordable.
    const struct {
        IBuyable* buyable;
        Currency currency;
        int quantity;
        BuyResult expected;
    } cases[] = {
        {&wasp, Currency::Soft, 1, FailedNotEnoughCurrency},
        {&wasp, Currency::Hard, 1, FailedNotEnoughCurrency},
        {&wasp, Currency::Free, 1, FailedNotEnoughCurrency},
        {&wasp, Currency::Chips, 1, FailedNotEnoughCurrency},
        {&medkits, Currency::Soft, 1 << 28, FailedNotEnoughCurrency},  // Wraps to 0 in 32 bits.
        {&medkits, Currency::Hard, 1, FailedCurrencyNotAvailable},
        {&medkits, Currency::Free, 1, FailedCurrencyNotAvailable},
        {&medkits, Currency::Chips, 1, FailedCurrencyNotAvailable},
        {&medkits, Currency::Soft, -1, FailedCantBuyApply},
        {&wasp, Currency::Soft, 2, FailedCantBuyApply},
        {&Item<WeaponData>("ranger"), Currency::Soft, 1, FailedCantBuyApply},
        {nullptr, Currency::Soft, 1, FailedCantBuyApply},
    };
    // The loop must bind by reference: the row's address less the start of the array is the index
    // printed on a failure.
    for (const auto& row : cases) EXPECT_EQ(Buy(row.buyable, row.currency, row.quantity), row.expected) << &row - cases;

    RunUntilSaved();
    EXPECT_EQ(SaveText(), before);
    EXPECT_EQ(App::DataVersion(), version);
}

TEST(Packs, AFixedPackNeedsRoomUnlessItMayBeAppliedInPart) {
    // Each call makes a new asset. The doubled braces are literal ones for fmt, and the bool
    // prints as true or false, which is valid JSON. The first entry names no item and must not
    // spoil the pack.
    const auto makePack = [](bool partial) {
        return &MakeAsset<StoreItemPackData>(fmt::format(
            R"({{"type": "StoreItemPackData", "allowParialApply": {}, "storeInfo": {{"softCurrencyCost": 30, "deliveryTime": 5}},
                 "items": [{{"amount": 1}}, {{"item": "weapons/chips/Wasp", "amount": 8}}]}})",
            partial));
    };
    App::User().SetSoftCurrency(100);
    ItemData& chips = Item("wasp_chips");

    // Two packs give 2 x 8 = 16 chips. A third whole pack would need room for 24 and is refused,
    // while the partial one fills what is left. Only three packs are paid for: 100 - 60 - 30 = 10.
    EXPECT_EQ(Buy(makePack(false), Currency::Soft, 2), SucceededDeliveryPending);
    EXPECT_EQ(chips.Amount(), 16);
    EXPECT_EQ(Buy(makePack(false), Currency::Soft), FailedCantBuyApply);
    EXPECT_EQ(Buy(makePack(true), Currency::Soft), SucceededDeliveryPending);
    EXPECT_EQ(chips.Amount(), chips.MaxQuantity());
    EXPECT_EQ(App::User().SoftCurrency(), 10);
}

TEST(Packs, ACrateFavoursItsFirstEntryUntilThatIsFull) {
    // The entry of weight 50 has no item and is never drawn. The two chip entries weigh the same,
    // so it is their order that puts Wasp first.
    auto& crate = MakeAsset<StoreRandomItemPackData>(R"({"type": "StoreRandomItemPackData", "minPackAmount": 2,
        "randomItems": [{"weight": 50}, {"item": "weapons/chips/Wasp", "weight": 1, "minAmount": 1, "maxAmount": 4},
                        {"item": "weapons/chips/Titan", "weight": 1, "minAmount": 70, "maxAmount": 2}]})");
    std::set<int> amounts;
    // Picking hands nothing out, so a hundred draws leave the chips unfilled and the prize stays
    // the same. The upper bound is exclusive: 1 to 4 gives 1, 2 or 3.
    for (int draw = 0; draw < 100; ++draw) {
        const PackItem prize = crate.PickRamdomItem().value();
        ASSERT_EQ(prize.Item(), &Item("wasp_chips"));
        amounts.insert(prize.Amount());
    }
    EXPECT_THAT(amounts, ElementsAre(1, 2, 3));

    // Room is left for a single Wasp chip. Three crates of at least two draws make six: one fills
    // Wasp, one fills Titan, and the rest find no entry with room.
    Item("wasp_chips").AddAmount(Item("wasp_chips").MaxQuantity() - 1);
    crate.Open(3);
    ASSERT_EQ(crate.Items().size(), 2) << "two draws fill both, and the other four give nothing";
    EXPECT_EQ(crate.Items()[1].Amount(), 70) << "a reversed range gives its lower bound";
    EXPECT_FALSE(crate.CanBuyApply(1));

    // Opening replaces the list of prizes, so the two from the opening before are gone even though
    // this one gives none.
    crate.Open(1);
    EXPECT_TRUE(crate.Items().empty());
}
