/*
 * Covers the inventory's amounts and saving, then checks the shipped catalogue itself. The
 * Inventory tests change amounts or load saves and look at announcements, keys and surviving
 * values. The Catalogue tests hold the game's data to rules: a new player is armed, the next
 * weapon is a few matches away, every weapon's data agree with each other, and crates can unlock
 * them all. A change to prices, stats or crate contents can therefore fail here without any change
 * to code.
 */
#include <set>
#include "player/inventory/WeaponID.h"
#include "progression/Economy.h"
#include "progression/items/CharacterData.h"
#include "progression/store/StoreRandomItemPackData.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;
using testing::ElementsAre;
using testing::Pair;

TEST(Inventory, AmountsAreClampedAndOnlyRealChangesAreAnnounced) {
    std::vector<std::pair<int, int>> changes;
    App::Inventory().ItemAmountChanged.Subscribe(&BootApp(), [&](ItemData* item, int from, int to) {
        EXPECT_EQ(item->UniqueId(), "wasp_chips");
        changes.emplace_back(from, to);
    });
    ItemData& chips = Item("wasp_chips");
    const int full = chips.MaxQuantity();

    chips.SetAmount(3);
    chips.SetAmount(3);
    // Adding INT_MAX to 3 must stop at the maximum and not overflow.
    chips.AddAmount(INT_MAX);
    int exceeded = 0;
    EXPECT_TRUE(chips.CanAdd(0));
    EXPECT_FALSE(chips.CanAdd(INT_MAX, exceeded));
    // The item is already full, so the whole added amount is in excess.
    EXPECT_EQ(exceeded, INT_MAX);

    LoadOver(R"({"Inventory": {"Items": {"wasp_chips": {"Amount": 500}}}})");
    chips.SetAmount(-5);
    // Setting 3 twice is announced once. Loading 500 is not announced at all, but it is the
    // starting point of the next change, in which -5 is held to 0.
    EXPECT_THAT(changes, ElementsAre(Pair(0, 3), Pair(3, full), Pair(500, 0)));
}

TEST(Inventory, SavesEveryItemInCatalogueOrder) {
    std::vector<std::string> ids;
    for (const ItemData* item : App::Inventory().OfType<ItemData>()) ids.push_back(item->UniqueId());
    const SaveValue saved = SaveTree()["Inventory"];

    EXPECT_THAT(KeysOf(saved), ElementsAre("Items"));
    EXPECT_EQ(KeysOf(saved["Items"]), ids) << "each id stands once";
    // The weapon has no rank or pending keys, unlike the statistics items.
    EXPECT_THAT(KeysOf(saved["Items"]["ranger"]), ElementsAre("Amount", "Initialized"));
}

TEST(Inventory, LoadsWhatItCanOfADamagedSave) {
    // An inventory that is not an object must leave the game able to take the next load.
    LoadOver(R"({"Inventory": 7})");
    LoadOver(R"({"Inventory": {"Items": {"gone": {"Amount": 3}, "ranger": "mine", "sidekick": {"Initialized": 1},
                                         "keys": {"Amount": "many"}, "wasp_chips": {"Amount": 7.9, "Shiny": true}}}})");

    // An entry of the wrong type is passed over, and the weapon keeps the amount a new game gives
    // it.
    EXPECT_EQ(Item("ranger").Amount(), 1);
    EXPECT_EQ(Item("sidekick").Amount(), 1);
    // The number 1 is not accepted as true.
    EXPECT_FALSE(Item("sidekick").IsInitialized());
    EXPECT_EQ(Item("keys").Amount(), 0);
    // A fraction is cut off, not rounded: 7.9 gives 7.
    EXPECT_EQ(Item("wasp_chips").Amount(), 7);
    EXPECT_FALSE(SaveTree()["Inventory"]["Items"].Has("gone"));
}

TEST(Catalogue, ANewGameIsArmedAndAFewMatchesFromItsNextWeapon) {
    const ProfileData& user = App::User();
    EXPECT_TRUE(user.SelectedWeapon()->Owned() && user.SecondaryWeapon()->Owned() && user.SelectedCharacter()->Owned());
    EXPECT_EQ(user.SelectedWeapon()->Catagory(), WeaponCatagory::Assault);
    EXPECT_EQ(user.SecondaryWeapon()->Catagory(), WeaponCatagory::Pistol);

    constexpr float CoinsPerMatch = 400, BotHealth = 100;
    const IParams& rifle = user.SelectedWeapon()->ParamsMod();
    // Shots to kill over shots per second, so about one second a bot. Damage of 25 at a rate of 4
    // would give ceil(4) / 4 = 1.
    EXPECT_NEAR(std::ceil(BotHealth / static_cast<float>(rifle.Damage())) / rifle.FireRate(), 1, 0.2);

    int cheapest = INT_MAX;
    for (const WeaponData* weapon : App::Inventory().AllWeapons()) {
        // value() throws if there is no coin price, so every weapon not yet owned needs one.
        if (!weapon->Owned()) cheapest = std::min(cheapest, weapon->SoftCurrencyCost().value());
    }
    // The cheapest weapon must cost 1200 to 1600 coins more than a new player has, 3 to 4 matches.
    EXPECT_NEAR(static_cast<float>(cheapest - user.SoftCurrency()) / CoinsPerMatch, 3.5, 0.5);
}

TEST(Catalogue, EveryWeaponIsComplete) {
    std::set<std::string> ids;
    for (const WeaponData* weapon : App::Inventory().AllWeapons()) {
        SCOPED_TRACE(weapon->UniqueId());
        EXPECT_TRUE(ids.insert(weapon->Weapon()->GetID()).second);
        // The set's size is the weapon's place in the list, so the indices must run 1, 2, 3 in
        // catalogue order.
        EXPECT_EQ(weapon->Weapon()->EmojiIndex(), std::to_string(ids.size()));
        EXPECT_EQ(weapon->Weapon()->GetDisplayName(), weapon->Title());
        // The chips must be the catalogue's own object, not another with the same id.
        EXPECT_EQ(App::Inventory().Find(weapon->ChipData()->UniqueId()), weapon->ChipData());
        EXPECT_EQ(weapon->ChipData()->Title(), weapon->Title());
        EXPECT_TRUE(!weapon->FreeByVideo() || weapon->VideoCost() >= 1);

        // The fire-rate talent rounds, which could lower a rate that is not whole.
        const float rate = weapon->CalcParamsMod().FireRate();
        EXPECT_EQ(rate, Math::Round(rate));
        for (const ModItem& mod : weapon->ModItems()) EXPECT_FALSE(dynamic_cast<InstantReloadMod*>(mod.Mod()));
    }
    EXPECT_GE(ids.size(), 10);
}

TEST(Catalogue, CratesAloneCanUnlockEveryWeapon) {
    BootApp();
    for (const char* name : {"packs/SupplyCrate", "packs/CombatCrate", "packs/EliteCrate"}) {
        auto& crate = Content::Load<StoreRandomItemPackData>(name);
        EXPECT_EQ(crate.DeliveryTime(), TimeSpan());
        // Enough openings for chance to hardly matter to the chips the loop below spends.
        crate.Open(150);
        for (const PackItem& prize : crate.Items()) {
            ASSERT_EQ(App::Inventory().Find(prize.Item()->UniqueId()), prize.Item()) << "it would not be saved";
        }
    }
    for (WeaponData* weapon : App::Inventory().AllWeapons()) {
        // Weapons owned already are not bought; each of the others must be paid for with the chips
        // drawn.
        EXPECT_TRUE(weapon->Owned() || IsSuccess(Buy(weapon, Currency::Chips))) << weapon->UniqueId();
    }
}
