/*
 * Tests how the player's health reacts to bullets, plain damage, falls, regeneration and death.
 * The fixture switches spawn protection off, so a player made by Enter can be hurt at once; the
 * first test switches it on again before it makes its own player. Death is tested outside and
 * inside a team match, which differ in whether the death event fires.
 */
#include "PlayerTesting.h"
#include "engine/render/ModelRenderer.h"
#include "match/modes/DamageData.h"
#include "match/modes/EventHandler.h"
#include "match/modes/GameRuntime.h"
#include "match/modes/MultiPlayerGameData.h"

using namespace Engine;
using namespace Trivex;

namespace {

class PlayerHealth : public PlayerOnFoot {
protected:
    void SetUp() override {
        PlayerOnFoot::SetUp();
        MultiPlayerGameData::Instance()->PlayerSpawnProtectTime = 0;
        // The factor rises from 0.75 at 0 to 1 at 10.
        MultiPlayerGameData::Instance()->PlayerDamageFactorByWin = Curve::Linear(0, 0.75f, 10, 1);
    }
};

}  // namespace

TEST_F(PlayerHealth, ForFiveSecondsAfterASpawnTheWeaponPulsesAndNothingHurts) {
    MultiPlayerGameData::Instance()->PlayerSpawnProtectTime = 5;
    // Enter would use up half a second of the protection, so the player is made by hand and
    // controller stays unset.
    player = &Instantiate(Content::Template("player/Player"));
    Instantiate(Content::Template("test/RangeGrounds"));
    health = player->Find<FPHealth>();
    const ModelRenderer& gun = *Scene::FindNamed("Ranger")->FindInChildren<ModelRenderer>();

    Run(4.7);
    const Color earlier = gun.GetColor("_BlinkColor");
    Run(0.2);
    EXPECT_NE(gun.GetColor("_BlinkColor"), earlier);
    health->TakeDamage(10);
    health->TakeDamage(10, player);
    EXPECT_FALSE(health->TakeDamage(DamageData()));
    EXPECT_EQ(health->GetHealth(), 100);

    // This brings the time since the spawn to 5.15 seconds, just past the protection.
    Run(0.25);
    EXPECT_EQ(gun.GetColor("_BlinkColor"), Colors::Black);
    EXPECT_TRUE(health->TakeDamage(DamageData()));
}

TEST_F(PlayerHealth, BulletsAreScaledAndPlainDamageIsNot) {
    Enter({});
    std::vector<int> changes;
    health->OnHealthChanged.Subscribe(player.Get(), [&](IHealth&, int change) { changes.push_back(change); });

    health->TakeDamage(DamageData{.Damage = 10});
    health->TakeDamage(DamageData{.Damage = 14});
    health->TakeDamage(-5);
    player->Send("Damage", 20.0f);
    health->SetMinHealth(10);
    health->TakeDamage(std::numeric_limits<int>::min());
    health->SetHealth(150);
    // Bullets lose a quarter and round halves to even: 10 gives 7.5, so 8, and 14 gives 10.5, so
    // 10. The sign of plain damage is ignored. From 57 the huge hit stops at the minimum of 10,
    // and 150 is cut to 100, a gain of 90.
    EXPECT_THAT(changes, testing::ElementsAre(-8, -10, -5, -20, -47, 90));
}

TEST_F(PlayerHealth, RegenerationWaitsForTheLastDamageAndEndsAtTheMaximum) {
    Enter({});
    health->GetRegenerationSystem().SetRegenerationProperties({.rate = 0.5f, .value = 15, .delay = 1});
    // Hits come 0.8 seconds apart, less than the delay of 1, so each restarts the wait and nothing
    // is regained: 100 - 4 * 10 = 60.
    for (int hit = 0; hit < 4; ++hit) {
        health->TakeDamage(10);
        Run(0.8);
    }
    for (const int expected : {60, 75, 90, 100, 100}) {
        EXPECT_EQ(health->GetHealth(), expected);
        Run(0.5);
    }
}

TEST_F(PlayerHealth, AFallTakesEveryBandThatItLiesIn) {
    // A fall of 4.5 lies in both bands, 3 to 5 and 4 to 8, and costs 10 + 20.
    for (const auto& [height, left] : {std::pair{2.5f, 100}, {3.5f, 90}, {4.5f, 70}, {6.0f, 80}}) {
        Enter({0, height + 0.92f, 0});
        health->SetFallDamagePropertiesRange({{10, 3, 5}, {20, 4, 8}});
        Run(1);
        EXPECT_EQ(health->GetHealth(), left) << height;
    }
}

TEST_F(PlayerHealth, OutsideATeamMatchTheFallenStandStillUntilRevived) {
    Enter({});
    EventHandler::OnLocalPlayerDeath.Subscribe(player.Get(), [] { ADD_FAILURE(); });
    EXPECT_TRUE(health->TakeDamage(DamageData{.Damage = 500}));
    EXPECT_FALSE(health->TakeDamage(DamageData()));
    // The key stays down through death, so the player runs again as soon as Relive is called.
    Hold(Key::W);
    Run(5);
    EXPECT_EQ(MeasureSpeed(), 0);
    EXPECT_EQ(health->GetHealth(), 0);

    controller->Relive();
    EXPECT_GT(MeasureSpeed(), 4.9);
}

TEST_F(PlayerHealth, InATeamMatchPlainDamageKillsOnce) {
    Enter({});
    GameRuntime::IsMultiplayer = true;
    int deaths = 0;
    EventHandler::OnLocalPlayerDeath.Subscribe(player.Get(), [&] { ++deaths; });

    health->TakeDamage(99);
    EXPECT_EQ(deaths, 0);
    health->TakeDamage(1);
    // A hit on the dead must not raise the event again.
    health->TakeDamage(1);
    Run(0.1);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(Eye().IsActive());
}
