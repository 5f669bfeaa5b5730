/*
 * Runs whole rounds on the dock through the driver's text commands and judges them by the JSON
 * that its score command answers. A match line gives the number of players and the length in
 * seconds, and waiting or stepping moves the round on. Two of the tests also reach into the scene
 * for a bot, a dropped gun or the player's inventory, and hold these by Ref where they may vanish
 * while the round runs.
 */
#include <map>
#include <set>
#include <sstream>

#include <fmt/ranges.h>

#include "drive/Driver.h"
#include "framework/app/App.h"
#include "match/bots/brain/AnimationScript.h"
#include "match/bots/combat/HealthScript.h"
#include "match/bots/combat/HitBox.h"
#include "match/modes/DamageData.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "match/room/QMNetwork.h"
#include "player/inventory/PickableItem.h"
#include "player/inventory/SimpleInventoryMobile.h"
#include "player/inventory/Weapon.h"
#include "player/weapons/IWeaponReloading.h"
#include "progression/items/WeaponData.h"
#include "progression/talents/TalenetManager.h"
#include "support/Testing.h"

using namespace Engine;

namespace {

/// Whole rounds on the dock, as the driver plays and reports them.
class DockRound : public testing::Test {
protected:
    DockRound() { Scene::LoadNow("Splash"); }

    // The stream also collects what other commands answer, so it is emptied first. Older text in
    // front of the score would otherwise be parsed with it.
    Json Score() {
        _answers.str("");
        driver.RunLine("score");
        return Json::Parse(_answers.str());
    }

    // A team's points must be the sum of its members' kills: kills of 3 and 4 make 7 points. A
    // team without actors counts as 0.
    static void ExpectPointsToEqualKills(const Json& score) {
        std::map<std::string, int> kills;
        for (const Json& actor : score["actors"].Items()) kills[actor["team"].AsString()] += actor["kills"].AsInt();
        EXPECT_EQ(score["teams"], Json(Json::Array{kills["Team1"], kills["Team2"]}));
    }

private:
    std::ostringstream _answers;

protected:
    // Writes into _answers, which must therefore be declared first and outlive it.
    Drive::Driver driver{_answers, {}};
};

TEST_F(DockRound, BotsKeepMovingAndBothTeamsScore) {
    // Where a bot was last seen to move, and the second in which that was.
    struct Stay {
        Vec3 place;
        int since = 0;
    };
    // Keyed by name, which a bot keeps when it comes back in a new body.
    std::map<std::string, Stay> stays;

    driver.RunLine("match 8 300");
    // The 301 waits of one second outlast the round's 300, so the score read after the loop is the
    // final one.
    for (int second = 0; second <= 300; ++second) {
        driver.Wait(1);
        const Json score = Score();
        for (const Json& actor : score["actors"].Items()) {
            // Nobody steers the local player in this test, so it may stand still.
            if (actor["local"].AsBool()) continue;

            const Json::Array& at = actor["position"].Items();
            const Vec3 place = at.empty() ? Vec3() : Vec3(at[0].AsFloat(), at[1].AsFloat(), at[2].AsFloat());
            Stay& stay = stays[actor["name"].AsString()];
            // The place is renewed only after a move of more than half a unit, so slow steps add
            // up instead of being missed. Being dead restarts the count too. A bot last renewed at
            // second 40 fails at second 60.
            if (!actor["alive"].AsBool() || Math::Distance(place, stay.place) > 0.5f) stay = {place, second};
            ASSERT_LT(second - stay.since, 20) << actor.Dump();
        }
    }

    const Json score = Score();
    // The fallback of -1 keeps a missing entry from passing as a finished clock.
    EXPECT_EQ(score["seconds_left"].AsInt(-1), 0);
    EXPECT_EQ(score["actors"].Items().size(), 8u);
    for (const Json& points : score["teams"].Items()) EXPECT_GE(points.AsInt(), 15);
    ExpectPointsToEqualKills(score);
}

TEST_F(DockRound, TheAutopilotKillsAndIsKilled) {
    driver.RunLine("match 8 150");
    driver.RunLine("autopilot on");
    driver.Wait(151);

    const Json score = Score();
    // The local player is the first actor in the score.
    const Json& player = score["actors"].Items().at(0);
    EXPECT_GT(player["kills"].AsInt(), 0);
    EXPECT_GT(player["deaths"].AsInt(), 0);
    ExpectPointsToEqualKills(score);
}

TEST_F(DockRound, ThePlayerTakesUpAndFiresTheGunOfABotThatItKilled) {
    driver.RunLine("match 2 60");
    Ref<Ostrel::HealthScript> bot;
    // The search inside the condition also fills the reference, so the bot is at hand as soon as
    // the wait succeeds.
    ASSERT_TRUE(driver.WaitUntil([&] { return bool(bot = Scene::Find<Ostrel::HealthScript>()); }, 10));
    driver.Wait(5.1);
    // The shot names the local player as its source, which is why the kill is found on the
    // player's score at the end.
    const DamageData shot{
        .Damage = 1000, .From = QMNetwork::NickName(), .SourceActor = GameManagerMultiPlayer::Instance()->LocalActor};
    // Its body goes its own way in the scene.
    const Object* chest = bot->Owner().Require<Ostrel::AnimationScript>().Body()->FindDescendant("Chest");
    ASSERT_TRUE(chest->Require<Ostrel::HitBox>().ApplyDamage(shot));
    driver.Wait(1);

    const std::vector pickups = Scene::FindAll<Trivex::PickableItem>();
    // Not every pickup need hold a gun, so the first one that does is taken.
    const auto dropped = std::ranges::find_if(pickups, [](const auto* item) { return item->GetWeapon(); });
    ASSERT_NE(dropped, pickups.end());
    // Taking the gun may destroy the item. The reference notices that, and the weapon and magazine
    // are read beforehand.
    const Ref<Trivex::PickableItem> item = *dropped;
    const Trivex::WeaponID* weapon = item->GetWeapon();
    const int magazine = item->GetData().magazine;
    Object& player = Scene::Find<Trivex::SimpleInventoryMobile>()->Owner();
    player.SetPosition(item->Owner().Position() + Axis::Up);
    driver.Wait(0.5);
    // The button is held for two steps, enough to be seen, and released before the result is read.
    driver.RunLine("hold pick");
    driver.Step(2);
    driver.RunLine("release pick");
    driver.Wait(2);

    EXPECT_TRUE(!item || item->IsUsed());
    const auto& inventory = player.Require<Trivex::SimpleInventoryMobile>();
    ASSERT_EQ(inventory.GetActiveWeaponID(), weapon);
    EXPECT_EQ(inventory.PrimaryWeapon(), weapon);
    const auto& rounds = inventory.GetActiveWeaponTransform()->Require<Trivex::IWeaponReloading>();
    // The gun must bring at least the rounds that lay in the dropped magazine.
    EXPECT_GE(rounds.GetBulletCount(), magazine);
    const int before = rounds.GetBulletCount();
    driver.RunLine("hold Fire");
    driver.Wait(0.4);
    driver.RunLine("release Fire");
    EXPECT_LT(rounds.GetBulletCount(), before);
    EXPECT_EQ(Score()["actors"].Items().at(0)["kills"].AsInt(), 1);
}

TEST_F(DockRound, ThePowerTalentMakesThePlayersShotsTakeMoreHealthFromABot) {
    driver.RunLine("match 2 300");
    Ref<Ostrel::HealthScript> bot;
    ASSERT_TRUE(driver.WaitUntil([&] { return bool(bot = Scene::Find<Ostrel::HealthScript>()); }, 10));
    // Keeps the bot alive through two fights of 40 s, so that both measure the same one.
    bot->SetMaxHealth(1'000'000);
    // The player's body, and the inventory with it, is made anew at each spawn.
    const auto inHand = [] {
        // Looked up at each call, since an inventory kept from before a respawn would be gone.
        // Between bodies, or with empty hands, the answer is null.
        const auto* inventory = Scene::Find<Trivex::SimpleInventoryMobile>();
        const Object* held = inventory ? inventory->GetActiveWeaponTransform() : nullptr;
        return held ? held->Require<Weapon>().Data() : nullptr;
    };
    const WeaponData* weapon = inHand();
    ASSERT_TRUE(weapon);
    QMFramework::TalentData* power = QMFramework::App::Talents().GetTalent(QMFramework::TalentType::MorePower);
    ASSERT_TRUE(power);
    // The first measurement has to be free of the talent.
    ASSERT_FALSE(power->Owned());

    // What the bot loses in each frame in which it is hit, while the autopilot fights it with that gun; the autopilot
    // takes up the other one when the magazines run dry.
    const auto healthTaken = [&](double seconds) {
        std::set<int> taken;
        driver.RunLine("autopilot on");
        // Counts 60 steps to the second, so 40 s are 2400 steps, and stops early if the bot is
        // gone.
        for (int frame = 0; frame < seconds * 60 && bot; ++frame) {
            const int before = bot->GetHealth();
            driver.Step();
            // The bot is tested again because the step may have removed it. Losses count only
            // while the measured gun is in hand, as the other gun has a damage of its own.
            if (bot && inHand() == weapon && bot->GetHealth() < before) taken.insert(before - bot->GetHealth());
        }
        driver.RunLine("autopilot off");
        return taken;
    };
    // A hit box scales a shot by 0.8 for a limb, 1 for the body or 2 for the head.
    const auto byHitBox = [](int damage) { return std::set{Math::FloorToInt(0.8f * damage), damage, 2 * damage}; };

    const int plain = weapon->ParamsMod().Damage();
    EXPECT_EQ(plain, weapon->CalcParamsMod().Damage());
    const std::set before = healthTaken(40);
    ASSERT_FALSE(before.empty());
    // The comparison needs sorted ranges, which sets are. It lets a hit box go unhit but allows no
    // other number.
    EXPECT_TRUE(std::ranges::includes(byHitBox(plain), before)) << fmt::format("{} of {}", before, plain);

    power->SetCurrentLevel(power->MaxLevel());
    const int raised = weapon->ParamsMod().Damage();
    ASSERT_GT(raised, plain);
    const std::set after = healthTaken(40);
    ASSERT_FALSE(after.empty());
    EXPECT_TRUE(std::ranges::includes(byHitBox(raised), after)) << fmt::format("{} of {}", after, raised);
    // A raised shot on a limb may take what a plain one takes on the body; the others tell them apart.
    EXPECT_FALSE(std::ranges::includes(byHitBox(plain), after)) << fmt::format("{} of {}", after, plain);
}

}  // namespace
