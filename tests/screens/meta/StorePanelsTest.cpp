/*
 * Covers the store page's tiles that pay out for a watched video: power-up charges and free coins.
 * Each case opens the page in a freshly booted menu, waits until a video can be shown, clicks the
 * tile and then follows the thanks popup and the player's holdings. The popup serves as the sign
 * that a grant went through.
 */
#include "screens/meta/UIPowerupInfo.h"

#include "framework/ui/UIControl.h"
#include "progression/Economy.h"
#include "progression/powerups/PowerupData.h"
#include "screens/meta/UIBuyItemThanks.h"
#include "screens/meta/UIFreeCoin.h"
#include "services/ads/AdsController.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace {

/// The store's page, open.
Object& OpenStore() {
    BootToMenu();
    UIControl::Instance()->ShowScreen(UIScreenType::PackStore);
    RunSeconds(1);
    return *Ref(Scene::FindNamed("PackStoreWindow"));
}

// Takes no arguments, so it can be handed to RunUntil as the condition itself.
bool ThanksShowing() {
    return UIControl::Instance()->GetPopup<UIBuyItemThanks>()->Showing();
}

}  // namespace

TEST(PowerupInfo, CountsTheChargesHeldAsTheyChangeAndAVideoGivesOneMore) {
    const Object& tile = *Ref(OpenStore().FindDescendant("Grenades"));
    auto& grenade = Item<PowerupData>("grenade");
    EXPECT_EQ(TextOf(tile, "Held"), "You have 5");
    EXPECT_EQ(TextOf(tile, "Amount"), "x3") << "the pack's own charges";
    // No frames are run between this change and the next check, so the tile has to refresh its
    // text as the amount changes.
    grenade.SetAmount(7);
    EXPECT_EQ(TextOf(tile, "Held"), "You have 7");

    ASSERT_TRUE(RunUntil([] { return App::Ads().CanShowIncentivizedVideo(); }));
    tile.Require<UIPowerupInfo>().OnFreeClicked();
    ASSERT_TRUE(RunUntil(ThanksShowing, 10));
    // The video adds one charge to the 7 set above, making 8; the x3 on the tile belongs to the
    // pack that is sold.
    EXPECT_EQ(grenade.Amount(), 8);
    EXPECT_EQ(TextOf(tile, "Held"), "You have 8");
}

TEST(PowerupInfo, AVideoForAPowerUpWithoutAFreePackGivesNothing) {
    OpenStore();
    // Two of at most nine are held, so the limit is not what keeps the amount at 2; the asset
    // simply names no free pack.
    auto& bare = MakeAsset<PowerupData>(R"({"type": "PowerupData", "maxAmount": 9, "amount": 2})");
    auto& info = Ref(Scene::FindNamed("Medkits"))->Require<UIPowerupInfo>();
    info.Set(&bare);
    ASSERT_TRUE(RunUntil([] { return App::Ads().CanShowIncentivizedVideo(); }));
    info.OnFreeClicked();
    // Ten seconds is as long as the other cases allow for a grant to arrive, so one that was
    // coming would have shown by now.
    RunSeconds(10);
    EXPECT_EQ(bare.Amount(), 2);
    EXPECT_FALSE(ThanksShowing());
}

TEST(FreeCoin, AWatchedVideoGivesItsCoinsAndSaysSo) {
    const Object& tile = *Ref(OpenStore().FindDescendant("FreeCoins"));
    // Read before the video, as the grant is checked as a difference of 150 and not as a fixed
    // balance.
    const int coins = App::User().SoftCurrency();
    ASSERT_TRUE(RunUntil([] { return App::Ads().CanShowIncentivizedVideo(); }));
    EXPECT_TRUE(Ref(tile.FindDescendant("Watch"))->IsActive());
    EXPECT_FALSE(Ref(tile.FindDescendant("NoVideo"))->IsActive());

    tile.Require<UIFreeCoin>().OnButtonClick();
    ASSERT_TRUE(RunUntil(ThanksShowing, 10));
    EXPECT_EQ(App::User().SoftCurrency(), coins + 150);
}
