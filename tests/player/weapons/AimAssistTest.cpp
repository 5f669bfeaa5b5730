/*
 * Puts bots in front of an armed player and asks the crosshair of the weapon in hand two things:
 * whether an enemy is tracked, that is, under it, and whether a goal is in range, which may also
 * stand beside it. With the assist setting on, such a goal turns the view as well. Team and
 * crosshair permission are set before the player enters. The crosshair belongs to the weapon's
 * model, so it has to be looked up again after each new entry.
 */
#include "engine/canvas/UIRect.h"
#include "framework/app/App.h"
#include "match/bots/AIAgent.h"
#include "match/bots/brain/BaseScript.h"
#include "match/modes/GameRuntime.h"
#include "match/modes/Team.h"
#include "match/room/QMNetwork.h"
#include "player/controller/PlayerTesting.h"
#include "player/inventory/SimpleInventoryMobile.h"
#include "player/weapons/Crosshair.h"
#include "player/weapons/IWeaponReloading.h"
#include "progression/items/WeaponData.h"

using namespace Engine;
using namespace Trivex;
using QMFramework::App;

namespace {

/// The player of the blue team with a rifle in hand, on an empty floor, facing +Z.
class AimAssist : public PlayerOnFoot {
protected:
    void SetUp() override {
        PlayerOnFoot::SetUp();
        armed = true;
        PlayerExtensions::SetPlayerTeam(QMNetwork::LocalPlayer(), Team::Team1);
        GameRuntime::SetCanShowCrosshair(true);
        Content::AddFile("templates/Floor.json",
                         R"({"components": {"NavMesh": {}}, "children": [{"from": "bots/Registry"},
            {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [60, 1, 60]}}}]})");
        Enter({0, 0, 0}, 0, "Floor");
        crosshair = player->Find<SimpleInventoryMobile>()->GetActiveWeaponTransform()->Find<Crosshair>();
    }

    /// A bot that stays where it stands and faces the player.
    static Object& StandUp(const char* kind, Vec3 feet) {
        Object& bot = Instantiate(Content::Template(std::string("bots/") + kind), feet, Math::Euler(0, 180, 0));
        auto& brain = bot.Require<Ostrel::BaseScript>();
        // All four speeds are zeroed, as the bot may idle, run, be alerted or dodge, and the
        // angles expected below hold for a bot that stays put.
        brain.idleSpeed = brain.runSpeed = brain.alertSpeed = brain.dodgingSpeed = 0;
        bot.Require<AIAgent>().SetAIName(kind);
        // Init comes last, when the name and the speeds are in place.
        bot.Require<AIAgent>().Init();
        return bot;
    }

    float Yaw() const { return player->EulerAngles().y; }

    Ref<Crosshair> crosshair;
};

TEST_F(AimAssist, AnEnemyUnderTheCrosshairIsTrackedWithoutTurningTheView) {
    StandUp("RedFighter", {0, 0, 12});
    Run(0.7);
    EXPECT_TRUE(crosshair->IsTracked());
    EXPECT_TRUE(crosshair->GoalInRange());
    EXPECT_NEAR(Yaw(), 0, 0.01f);
}

TEST_F(AimAssist, AnEnemyBesideTheCrosshairPullsTheViewOnlyWithTheSettingOn) {
    for (const bool assist : {false, true}) {
        // The setting belongs to the app and not to the player, so it is set before each entry,
        // and a test that needs it off says so itself.
        App::SetAssistTarget(assist);
        Enter({0, 0, 0}, 0, "Floor");
        crosshair = player->Find<SimpleInventoryMobile>()->GetActiveWeaponTransform()->Find<Crosshair>();
        StandUp("RedFighter", {1.5f, 0, 12});
        Run(0.3);
        EXPECT_FALSE(crosshair->IsTracked()) << "not yet under it";
        Run(0.4);
        EXPECT_TRUE(crosshair->GoalInRange()) << assist;
        if (assist) {
            // The bot stands 1.5 to the side at a distance of 12, which is an angle of about 7.1
            // degrees.
            EXPECT_NEAR(Yaw(), 7, 2) << "towards its chest";
            EXPECT_TRUE(crosshair->IsTracked()) << "the pull put it under the crosshair";
        } else {
            EXPECT_NEAR(Yaw(), 0, 0.01f);
            EXPECT_FALSE(crosshair->IsTracked());
        }
    }
}

TEST_F(AimAssist, LooksPastATeamMateForAnEnemyInSight) {
    App::SetAssistTarget(false);
    StandUp("BlueFighter", {0, 0, 8});
    Run(0.7);
    EXPECT_FALSE(crosshair->IsTracked());
    EXPECT_FALSE(crosshair->GoalInRange());

    // Halfway, at the team mate's distance of 8, the line to this enemy passes 0.9 beside him. The
    // enemy stands about 6.4 degrees off the view, so he is a goal without being under the
    // crosshair.
    StandUp("RedFighter", {1.8f, 0, 16});
    Run(0.7);
    EXPECT_FALSE(crosshair->IsTracked());
    EXPECT_TRUE(crosshair->GoalInRange());
}

TEST_F(AimAssist, AReloadKeepsTheGoalButNotTheTracking) {
    Object& enemy = StandUp("RedFighter", {0, 0, 12});
    Run(0.7);
    ASSERT_TRUE(crosshair->GoalInRange());

    Input::SetButton("Reload", true);
    Run(0.05);
    Input::SetButton("Reload", false);
    ASSERT_TRUE(crosshair->Find<IWeaponReloading>()->IsReloading());
    // The enemy jumps far out of the view while the reload runs. The goal still stands, which
    // shows that it is not looked for again in the meantime.
    enemy.SetPosition({20, 0, 12});
    Run(0.5);
    EXPECT_FALSE(crosshair->IsTracked());
    EXPECT_TRUE(crosshair->GoalInRange());
}

TEST_F(AimAssist, TheAimButtonShowsOnlyForAWeaponThatAimsAndLetsGoAtASwitch) {
    auto& inventory = player->Require<SimpleInventoryMobile>();
    Object& button = *Scene::FindNamed("Sight");
    const auto press = [&](Input::PointerPhase phase) {
        Input::Inject(Input::PointerChange{phase, 1, button.Require<UIRect>().ScreenBounds().Center()});
        Run(0.05);
    };
    // The finger stays down until the end of the test, so it is the switch of weapons that must
    // let the button go.
    press(Input::PointerPhase::Down);
    ASSERT_TRUE(Input::IsHeld("Sight"));

    for (const char* weapon : {"Longbow", "Ranger"}) {
        ASSERT_TRUE(inventory.ActivateWeapon(Content::Load<WeaponData>(std::string("weapons/") + weapon).Weapon()));
        Run(1);
        // The Longbow hides the button and the Ranger brings it back, but the finger still resting
        // there does not press it anew.
        EXPECT_EQ(button.IsActive(), weapon == std::string("Ranger")) << weapon;
        EXPECT_FALSE(Input::IsHeld("Sight")) << weapon;
    }
    press(Input::PointerPhase::Up);
}

}  // namespace
