/*
 * Plays the medkit, grenade and bomb power-ups and the buttons that trigger them against a live
 * player. Each test sets charges directly, triggers a power-up through the manager or a button,
 * lets game time pass with Run where the effect takes time, and reads charges, health or live
 * grenades back. The power-ups outlast a player, while the inventory is looked up on the player
 * that Enter brings in, so a test that enters again must refresh what it uses of both. Grenade
 * results hang on elapsed seconds, which makes the Run lengths part of what is checked.
 */
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Control.h"
#include "match/modes/EventHandler.h"
#include "player/controller/PlayerTesting.h"
#include "player/inventory/SimpleInventoryMobile.h"
#include "player/weapons/Grenade.h"
#include "progression/Economy.h"
#include "progression/powerups/PowerupBomb.h"
#include "progression/powerups/PowerupGrenade.h"
#include "progression/powerups/PowerupManager.h"
#include "progression/powerups/PowerupMedkit.h"
#include "progression/powerups/ThrowGrenadeSystem.h"
#include "progression/powerups/UIBuyPowerupPopup.h"
#include "progression/powerups/UIPowerupButton.h"
#include "progression/profile/ProfileData.h"

using namespace Engine;
using namespace QMFramework;
using Testing::Item;

namespace {

/// The armed player on an empty floor, with the shipped power-ups and their manager.
class MatchPowerups : public PlayerOnFoot {
protected:
    void SetUp() override {
        // The base set-up comes first, and both the armed flag and the floor asset must be in
        // place before Enter, which names the floor.
        PlayerOnFoot::SetUp();
        armed = true;
        // The box is 1 high and centred at -0.5, so its top lies at 0, the height at which the
        // player enters.
        Content::AddFile("templates/Floor.json", R"({"children": [
            {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}}]})");
        Enter({0, 0, 0}, 0, "Floor");
        inventory = player->Find<Trivex::SimpleInventoryMobile>();
        grenade.SetAmount(3);
    }

    static void Use(PowerupData& powerup) { PowerupManager::Instance()->ActivatePowerup(&powerup); }
    static std::size_t LiveGrenades() { return Scene::FindAll<Trivex::Grenade>().size(); }
    // An empty hand gives a word instead of a null, so the value before a throw and the one after
    // it compare as plain strings.
    std::string Held() const {
        return inventory->GetActiveWeaponID() ? inventory->GetActiveWeaponID()->GetID() : "nothing";
    }

    PowerupMedkit& medkit = Item<PowerupMedkit>("medkit");
    PowerupGrenade& grenade = Item<PowerupGrenade>("grenade");
    Ref<Trivex::SimpleInventoryMobile> inventory;
};

TEST_F(MatchPowerups, AMedkitHealsHalfTheMaximumOnlyAHurtAndLivingPlayer) {
    const struct {
        // Half of 100 takes 30 to 80, while 90 stops at the maximum instead of reaching 140. For
        // 75 the half is 37.5, and 10 + 37.5 = 47.5 must come out as 48. Full health and death
        // both leave the charge unspent.
        int health, maximum, healed, spent;
    } cases[] = {{30, 100, 80, 1}, {90, 100, 100, 1}, {100, 100, 100, 0}, {10, 75, 48, 1}, {0, 100, 0, 0}};
    for (const auto& [health, maximum, healed, spent] : cases) {
        Enter({0, 0, 0}, 0, "Floor");
        medkit.SetAmount(2);
        // The case's own health hides the fixture member of that name, so the member needs this->.
        this->health->SetMaxHealth(maximum);
        this->health->SetHealth(health);
        Use(medkit);
        EXPECT_EQ(this->health->GetHealth(), healed) << health << " of " << maximum;
        EXPECT_EQ(medkit.Amount(), 2 - spent) << health << " of " << maximum;
    }
    medkit.SetAmount(0);
    // The last case left the player dead. Raising health first makes the empty stock the only
    // reason for a refusal.
    this->health->SetHealth(10);
    Use(medkit);
    EXPECT_EQ(this->health->GetHealth(), 10) << "no charge";
}

TEST_F(MatchPowerups, AGrenadeIsThrownOnceAndPaidForWhenTheHandIsBack) {
    const std::string before = Held();
    int used = 0;
    PowerupManager::Instance()->PowerupUsed.Subscribe(player.Get(), [&](PowerupData*) { ++used; });
    Use(grenade);
    Run(0.3);
    Use(grenade);
    // PowerupUsed counts presses, not throws: the second press is announced although the first
    // throw is still running.
    EXPECT_EQ(used, 2);
    EXPECT_TRUE(grenade.IsThrowing());
    EXPECT_EQ(grenade.Amount(), 3) << "not yet";

    Run(0.6);
    // At 0.3 + 0.6 = 0.9 s the grenade is out of the hand. The charge is checked a second later,
    // when the throw has ended and the old weapon is held again.
    EXPECT_EQ(LiveGrenades(), 1u);
    Run(1);
    EXPECT_FALSE(grenade.IsThrowing());
    EXPECT_EQ(grenade.Amount(), 2);
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(LiveGrenades(), 1u) << "one throw for two presses";
}

TEST_F(MatchPowerups, AThrowCutShortKeepsTheChargeUnlessTheGrenadeIsGone) {
    const struct {
        const char* cut;
        double after;  // Seconds from the press.
        // The charge follows the grenade: cuts up to 0.6 s find it still in the hand and leave 3,
        // cuts at 0.95 s come after the release and leave 2, whether by death or by a weapon
        // switch.
        int left;
    } cases[] = {{"death", 0.2, 3}, {"death", 0.6, 3}, {"death", 0.95, 2}, {"switch", 0.95, 2}, {"end", 0.5, 3}};
    for (const auto& [cut, after, left] : cases) {
        Enter({0, 0, 0}, 0, "Floor");
        // Enter has replaced the player, so the reference taken in SetUp no longer serves.
        inventory = player->Find<Trivex::SimpleInventoryMobile>();
        grenade.SetAmount(3);
        Use(grenade);
        Run(after);
        // Wrapping one side in std::string compares the text; two plain literals would compare
        // addresses.
        if (cut == std::string("death")) health->SetHealth(0);
        if (cut == std::string("switch")) {
            EXPECT_TRUE(inventory->ActivateWeapon(Content::Load<WeaponData>("weapons/Ranger").Weapon()));
        }
        if (cut == std::string("end")) Destroy(player);
        Run(0.3);
        EXPECT_FALSE(grenade.IsThrowing()) << cut << " after " << after;
        EXPECT_EQ(grenade.Amount(), left) << cut << " after " << after;
    }
    Enter({0, 0, 0}, 0, "Floor");
    // The previous case destroyed the player in mid-throw and left 3 charges, so this press fails
    // only if that throw still counts as running.
    Use(grenade);
    EXPECT_TRUE(grenade.IsThrowing()) << "grenades are not blocked for good";
}

TEST_F(MatchPowerups, AHandMissingItsGrenadeOrPointsThrowsNothing) {
    // A throw must be under way before DoAttack is called by hand below. No time runs in this
    // test, so the player's own grenade never leaves and each count of 0 speaks for the spawned
    // hand alone.
    Use(grenade);
    ASSERT_TRUE(grenade.IsThrowing());
    // Each set leaves out one field: first the prefab, then the attack point, then the fire point.
    for (const char* fields : {R"("attackPoint": ".", "firePoint": ".")",
                               R"("grenadePrefab": "@weapons/parts/LiveGrenade", "firePoint": ".")",
                               R"("grenadePrefab": "@weapons/parts/LiveGrenade", "attackPoint": ".")"}) {
        Object& hand = Testing::Spawn(std::string(R"({"components": {"ThrowGrenadeSystem": {"powerupGrenade": )"
                                                  R"("powerups/Grenade", )") +
                                      fields + "}}}");
        hand.Require<ThrowGrenadeSystem>().DoAttack();
        EXPECT_EQ(LiveGrenades(), 0u) << fields;
        Destroy(hand);
    }
}

TEST_F(MatchPowerups, AButtonShowsTheChargesOrAPlusAndItsKeyPressesIt) {
    Object& canvas = Testing::Spawn(R"({"from": "ui/Canvas", "children": [{"from": "hud/Powerups"}]})");
    EXPECT_FALSE(canvas.FindDescendant("Buttons")->IsActive()) << "no living player in a round";
    EventHandler::FirePlayerSpawnEvent();
    auto& button = canvas.FindDescendant("Medkit")->Require<UIPowerupButton>();
    Object& count = *button.Owner().FindDescendant("Count");
    Object& plus = *button.Owner().FindDescendant("Plus");
    medkit.SetAmount(2);
    Run(0.1);
    EXPECT_TRUE(count.IsActive());
    EXPECT_EQ(count.Require<Label>().Text(), "2");
    EXPECT_FALSE(plus.IsActive());

    const Control& control = button.Require<Control>();
    EXPECT_FALSE(control.IsInteractable()) << "greyed while a medkit would be wasted";
    health->SetHealth(20);
    Run(0.1);
    EXPECT_TRUE(control.IsInteractable());
    button.SetDisabled(true);
    Input::SetButton("Medkit", true);
    Run(0.1);
    // The key is let go before the button is enabled again, so the presses that follow start from
    // a released key.
    Input::SetButton("Medkit", false);
    EXPECT_EQ(health->GetHealth(), 20) << "disabled";

    button.SetDisabled(false);
    // Each press needs a frame with the key up before the next one. Two medkits take 20 to 70 and
    // then to the maximum of 100, which uses up both charges and swaps the count for the plus.
    for (int press = 0; press < 2; ++press) {
        Input::SetButton("Medkit", true);
        Run(0.1);
        Input::SetButton("Medkit", false);
        Run(0.1);
    }
    EXPECT_EQ(health->GetHealth(), 100);
    EXPECT_FALSE(count.IsActive());
    EXPECT_TRUE(plus.IsActive());

    EventHandler::FireLocalPlayerDeath();
    EXPECT_FALSE(button.Owner().IsActiveInScene()) << "the buttons go with the body";
}

TEST_F(MatchPowerups, AButtonWithoutChargesOffersThemInAPopupThatFreesTheMouse) {
    Object& canvas = Testing::Spawn(R"({"from": "ui/Canvas", "children": [
        {"from": "hud/Powerups", "set": {"Grenade:UIPowerupButton.buyPopup": "BuyPowerupPopup"}},
        {"from": "hud/BuyPowerupPopup"}]})");
    EventHandler::FirePlayerSpawnEvent();
    auto& button = canvas.FindDescendant("Grenade")->Require<UIPowerupButton>();
    auto& popup = canvas.FindDescendant("BuyPowerupPopup")->Require<UIBuyPowerupPopup>();
    // The button asks for the mouse on its own account, so the popup has a capture to suspend and,
    // once closed, to give back.
    Input::WantMouseCaptured(button, true);
    grenade.SetAmount(0);
    App::User().SetSoftCurrency(1000);
    Run(0.1);
    ASSERT_TRUE(Input::IsMouseCaptured());

    button.OnPressed();
    Run(0.5);
    EXPECT_TRUE(popup.Showing());
    EXPECT_EQ(popup.Powerup(), &grenade);
    EXPECT_FALSE(Input::IsMouseCaptured());
    EXPECT_EQ(LiveGrenades(), 0U);

    // Each charge bought flies from the icon to the button, 0.1 s after the one before, in 0.5 s, as the popup closes.
    const auto flying = [&canvas] {
        const auto children = canvas.Children();
        return std::count_if(children.begin(), children.end(),
                             [](Object* child) { return child->Name() == "Picture"; });
    };
    popup.OnBuySoftCurrency();
    EXPECT_EQ(grenade.Amount(), 3);
    // One purchase costs 300 coins and brings 3 grenades.
    EXPECT_EQ(App::User().SoftCurrency(), 700);
    Run(0.05);
    EXPECT_EQ(flying(), 3);
    // The flights end 0.5, 0.6 and 0.7 s after the purchase. All three pictures exist at 0.05 s,
    // one is left at 0.65 s and none at 0.8 s.
    Run(0.6);
    EXPECT_EQ(flying(), 1);
    Run(0.15);
    EXPECT_EQ(flying(), 0);
    EXPECT_FALSE(popup.Showing());
    EXPECT_TRUE(Input::IsMouseCaptured());
}

TEST_F(MatchPowerups, ABombOnlySpendsACharge) {
    auto& bomb = Testing::MakeAsset<PowerupBomb>(R"({"type": "PowerupBomb", "maxAmount": 9, "amount": 2})");
    Use(bomb);
    Use(bomb);
    // The third use finds no charge and must not take the amount below 0.
    Use(bomb);
    EXPECT_EQ(bomb.Amount(), 0);
}

}  // namespace
