/*
 * Checks what holds for power-ups without a match: the charges given at the start, the split
 * between attempts and activations, and the sale by pack.
 */
#include "progression/Economy.h"
#include "progression/powerups/PowerupData.h"
#include "progression/powerups/PowerupManager.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

TEST(Powerups, TheFirstChargesComeOnceInASave) {
    Launch([] {
        BootApp();
        RunFrames();
        EXPECT_EQ(Item("grenade").Amount(), 5);
        Item("grenade").SetAmount(0);
        // The zero must reach the save before this launch ends, or the next boot could not tell a
        // spent stock from a new one.
        RunUntilSaved();
    });
    BootApp();
    RunFrames();
    EXPECT_EQ(Item("grenade").Amount(), 0);

    // An entry marked as not initialized gets the 5 first charges on top of its own: 2 + 5 = 7.
    LoadOver(R"({"Inventory": {"Items": {"grenade": {"Amount": 2, "Initialized": false}}}})");
    EXPECT_EQ(Item("grenade").Amount(), 7);
}

TEST(Powerups, EveryAttemptIsAnnouncedButOnlyAChargeActivates) {
    auto& powerup = MakeAsset<PowerupData>(R"({"type": "PowerupData", "maxAmount": 9, "amount": 1})");
    int activations = 0, attempts = 0;
    powerup.Activated.Subscribe(&BootApp(), [&] { ++activations; });
    PowerupManager::Instance()->PowerupUsed.Subscribe(&BootApp(), [&] { ++attempts; });

    // The second press finds the only charge gone but is still announced; the null is neither
    // announced nor activated. The cast gives the braced list a single element type.
    for (PowerupData* pressed : {&powerup, &powerup, static_cast<PowerupData*>(nullptr)})
        PowerupManager::Instance()->ActivatePowerup(pressed);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(Buy(&powerup, Currency::Soft), BuyResult::FailedCurrencyNotAvailable) << "it has no store pack";
}

TEST(Powerups, AreSoldByThePack) {
    PowerupData& grenade = Item<PowerupData>("grenade");
    App::User().SetSoftCurrency(2 * *grenade.StoreData()->SoftCurrencyCost());

    // The refused order must cost nothing, because the next one needs the whole balance: it pays
    // for exactly two packs, and 2 x 3 charges make 6.
    EXPECT_EQ(Buy(&grenade, Currency::Soft, INT_MAX), BuyResult::FailedCantBuyApply);
    EXPECT_EQ(Buy(&grenade, Currency::Soft, 2), BuyResult::Succeeded);
    EXPECT_EQ(grenade.Amount(), 6);
    EXPECT_EQ(App::User().SoftCurrency(), 0);
}
