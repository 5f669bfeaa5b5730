/*
 * Tests the map screen's button that lends an unowned weapon in return for watching a video. The
 * fixture opens the map and waits for both button and video; Stand then brings the offer up, a
 * press starts the video and Watch sees it through. The outcome is read from the profile's weapon
 * on trial and from which parts of the button are active.
 */
#include "screens/loadout/UIWeaponTryButton.h"

#include "engine/canvas/Label.h"
#include "framework/ui/UIControl.h"
#include "progression/items/Inventory.h"
#include "progression/items/WeaponData.h"
#include "progression/offers/Offers.h"
#include "progression/profile/ProfileData.h"
#include "services/ads/AdsController.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Testing;
using QMFramework::App;

namespace {

/// The campaign map open in the menu, with a video ready and no try-out offered yet.
class TryButton : public testing::Test {
protected:
    void SetUp() override {
        BootToMenu();
        for (WeaponData* weapon : App::Inventory().AllWeapons()) _amounts.push_back(weapon->Amount());
        App::User().Regions()[0].SetCurrentLevel(2);
        QMFramework::UIControl::Instance()->ShowScreen(QMFramework::UIScreenType::Map);
        // The tests press the button without waiting again, so the button and a loaded video both
        // have to be there first.
        ASSERT_TRUE(RunUntil([] { return Scene::Find<UIWeaponTryButton>() && App::Ads().CanShowIncentivizedVideo(); }));
        button = Scene::Find<UIWeaponTryButton>();
        offer = button->Owner().FindDescendant("Offer");
        ASSERT_TRUE(offer);
    }

    // The catalogue outlives a boot.
    void TearDown() override {
        const auto& weapons = App::Inventory().AllWeapons();
        for (std::size_t index = 0; index < _amounts.size(); ++index) weapons[index]->SetAmount(_amounts[index]);
        App::User().SetTryingWeapon(nullptr);
    }

    // Loads no level but raises the event that tells of one, as many times as the offer needs
    // before it stands. If it stands already, nothing is raised.
    static void Stand() {
        while (!App::Offers().WeaponTry().CanShowOffer()) App::LevelLoaded.Raise();
    }

    /// Watches the video to its end.
    static void Watch() { Play("until LearnMore 5\ntap LearnMore\ngone SampleVideo 6\nwait 0.5"); }

    // A Ref turns false once its object is destroyed, which one test relies on. The plain pointer
    // below does not, so it must not be followed after the button is gone.
    Ref<UIWeaponTryButton> button;
    Object* offer = nullptr;

private:
    std::vector<int> _amounts;
};

}  // namespace

TEST_F(TryButton, ShowsWhileTheOfferStandsAndAfterTheVideoNamesTheWeaponLent) {
    RunFrames(2);
    EXPECT_FALSE(offer->IsActive()) << "no offer yet";
    Stand();
    RunFrames(2);
    ASSERT_TRUE(offer->IsActive());
    EXPECT_TRUE(offer->FindDescendant("Video")->IsActive());
    EXPECT_FALSE(offer->FindDescendant("Rewarded")->IsActive());

    button->OnButtonClicked();
    Watch();
    WeaponData* lent = App::User().TryingWeapon();
    ASSERT_TRUE(lent);
    EXPECT_FALSE(lent->Owned());
    EXPECT_TRUE(button->Rewarded());
    EXPECT_FALSE(App::Offers().WeaponTry().CanShowOffer()) << "the offer is used up";
    RunFrames(2);
    EXPECT_TRUE(offer->IsActive()) << "it stays to name the weapon";
    EXPECT_FALSE(offer->FindDescendant("Video")->IsActive());
    EXPECT_TRUE(offer->FindDescendant("Rewarded")->IsActive());
    EXPECT_EQ(offer->FindDescendant("Weapon")->Require<Label>().Text(), lent->Title());

    // A second press asks for no second video.
    button->OnButtonClicked();
    RunSeconds(1);
    EXPECT_EQ(Scene::FindNamed("SampleVideo"), nullptr);
}

TEST_F(TryButton, TheWeaponIsLentThoughTheButtonIsGoneWhenTheVideoEnds) {
    Stand();
    RunFrames(2);
    button->OnButtonClicked();
    // Destroyed while the video is running, so the reward has to reach the profile without going
    // through the button.
    Destroy(button->Owner());
    Watch();
    EXPECT_FALSE(button);
    ASSERT_TRUE(App::User().TryingWeapon());
    EXPECT_FALSE(App::User().TryingWeapon()->Owned());
}

TEST_F(TryButton, WithNoOtherWeaponToLendTheButtonHidesItself) {
    WeaponData* only = nullptr;
    for (WeaponData* weapon : App::Inventory().AllWeapons()) {
        // Amounts stay at 0 up to and including the first weapon that can be tried, and the rest
        // get 1. The amount is set before CanTry is asked, so the ones passed over are those that
        // cannot be tried even when not owned.
        weapon->SetAmount(only ? 1 : 0);
        if (!only && weapon->CanTry()) only = weapon;
    }
    ASSERT_TRUE(only);
    // Being the current weapon here counts as this weapon's turn in the run. When the video ends
    // there is no other to take its place, so nothing is lent and the button goes.
    ASSERT_EQ(App::Offers().WeaponTry().CurrentWeapon(), only) << "lent once already in this run";
    Stand();
    RunFrames(2);
    ASSERT_TRUE(offer->IsActive());
    button->OnButtonClicked();
    Watch();
    EXPECT_FALSE(button->Owner().IsActive());
    EXPECT_EQ(App::User().TryingWeapon(), nullptr);
}
