#include "match/mission/GameManager.h"
#include "player/inventory/SimpleInventoryMobile.h"
#include "player/inventory/WeaponID.h"
#include "progression/daily/DailyBonus.h"
#include "progression/items/WeaponData.h"
#include "progression/profile/ProfileData.h"
#include "progression/regions/RegionData.h"
#include "progression/regions/RegionList.h"
#include "progression/talents/TalenetManager.h"
#include "screens/loadout/UIWeaponTryPopup.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Testing;
using QMFramework::App;

namespace {

/// Every enemy of the mission being played falls, and its end screen comes up.
void Win() {
    GameManager& mission = *GameManager::Instance();
    ASSERT_TRUE(mission.Playing());
    for (int enemy = mission.Killed(); enemy < mission.TotalEnemiesCount(); ++enemy) {
        mission.OnEnemyDeath(Object::Create("Enemy"), false);
    }
    // The end screen comes after an advert, when there is one.
    for (int second = 0; second < 40 && !Scene::FindNamed("Next"); ++second) {
        Play(Scene::FindNamed("CloseAd") ? "tap CloseAd" : "wait 1");
    }
    Play("until Next 0");
}

Trivex::WeaponID* InHand() {
    return Scene::FindTagged("Player")->Require<Trivex::SimpleInventoryMobile>().GetActiveWeaponID();
}

}  // namespace

TEST(Campaign, WinsAndAVideoOpenTheTryOutTheTalentsAndRegionsAndATriedWeaponLastsOneMission) {
    BootToMenu();
    RegionList& regions = App::User().Regions();
    Trivex::WeaponID* own = App::User().SelectedWeapon()->Weapon();

    Play("mission 0 1");
    Win();
    Play("mission 0 2");
    EXPECT_FALSE(Scene::Find<UIWeaponTryPopup>(Inactive::Include)->Showing()) << "one win is too few for the try-out";
    Win();
    EXPECT_FALSE(App::Talents().Unlocked());

    // The third mission waits for the offer's answer before it begins.
    Play("mission 0 3\nuntil WeaponTryPopup 5\ngone WeaponTryPopup/Close 0");
    GameManager& third = *GameManager::Instance();
    EXPECT_EQ(third.GetGameState(), GameState::INIT);
    const WeaponData* lent = Scene::Find<UIWeaponTryPopup>()->Weapon();
    ASSERT_TRUE(lent);
    EXPECT_FALSE(lent->Owned());
    Play("until WeaponTryPopup/Close 4\ntap TryNow\nwait 8\ngone WeaponTryPopup 0");
    EXPECT_EQ(App::User().TryingWeapon(), lent);
    EXPECT_TRUE(third.Playing());
    EXPECT_TRUE(Trivex::WeaponID::Equals(InHand(), lent->Weapon())) << "the weapon is lent at once";
    Win();
    EXPECT_EQ(App::User().TryingWeapon(), nullptr);
    EXPECT_TRUE(App::Talents().Unlocked()) << "after three wins";

    Play("mission 0 4\nwait 2");
    EXPECT_TRUE(Trivex::WeaponID::Equals(InHand(), own)) << "for one mission only";
    Win();
    EXPECT_FALSE(regions[1].Unlocked());
    // The offer comes again two missions later; closed, it lends nothing.
    Play("mission 0 5\nuntil WeaponTryPopup/Close 5\ntap WeaponTryPopup/Close\ngone WeaponTryPopup 3\nwait 2");
    EXPECT_EQ(App::User().TryingWeapon(), nullptr);
    EXPECT_TRUE(Trivex::WeaponID::Equals(InHand(), own));
    Win();
    EXPECT_TRUE(regions[1].Unlocked()) << "five wins open the next region";

    // Leaving announces what has opened, once; "Later" goes on to the map.
    Play("tap OnBack\nuntil UnlockedPopup 5\ntap Later\nuntil MapWindow 30\nwait 1");
    EXPECT_TRUE(App::DailyBonus().UnlockedNotified() || App::Talents().UnlockedNotified());

    // The last region opens for a video on the map, once the rectangle ad that the screens brought has gone.
    ASSERT_FALSE(regions[2].Unlocked());
    if (Scene::FindNamed("CloseSplash")) Play("tap CloseSplash\nwait 1");
    Play("tap OnBack\nuntil OnVideoUnlockClicked 5\ntap OnVideoUnlockClicked\nwait 8");
    EXPECT_TRUE(regions[2].Unlocked());
}
