/*
 * Checks the popup that offers a gift for watching a video: which gift group it shows, how it
 * closes, and what accepting or declining leads to. The gift is passed in with the call to Show,
 * and its grant belongs to the video and not to the popup, which may be gone by the time the video
 * ends. Results are read from the labels, the item amounts and the analytics log.
 */
#include "screens/meta/UIVideoBonusPopup.h"

#include "engine/canvas/Label.h"
#include "framework/ui/UIControl.h"
#include "progression/Economy.h"
#include "progression/items/WeaponData.h"
#include "progression/offers/Offers.h"
#include "screens/meta/UIBuyItemThanks.h"
#include "services/ads/AdsController.h"
#include "support/Boot.h"
#include "support/JsonLines.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace {

UIVideoBonusPopup& Popup() {
    BootToMenu();
    return *UIControl::Instance()->GetPopup<UIVideoBonusPopup>();
}

/// The names of the gift's groups that show, and the amount of the one that does.
std::string ShownGift(const UIVideoBonusPopup& popup) {
    std::string shown;
    for (const char* group : {"Coins", "Keys", "Chips"}) {
        const Object* object = popup.Owner().FindDescendant(group);
        // A group counts only if its parents are active too. The names of all visible groups are
        // joined, so a second one left on would spoil the comparison.
        if (!object || !object->IsActiveInScene()) continue;

        shown += fmt::format("{} {}", group, Ref(object->FindDescendant("Amount"))->Require<Label>().Text());
    }
    return shown;
}

std::vector<std::string> Events() {
    std::vector<std::string> events;
    for (const Json& line : ServiceLines("analytics.jsonl")) events.push_back(line["event"].AsString());
    return events;
}

}  // namespace

TEST(VideoBonusPopup, ShowsTheGroupOfItsGiftAndUsesTheOfferUp) {
    UIVideoBonusPopup& popup = Popup();
    // The offer is first forced to be available, so that finding it unavailable after Show means
    // that showing used it up.
    LoadOver(R"({"Offers": {"VideoBonus": {"CanShowOffer": true}}})");
    const struct {
        const char *item, *shown;
    } cases[] = {{"coins", "Coins 2,000"}, {"keys", "Keys 2,000"}, {"wasp_chips", "Chips 2000"}};
    for (const auto& [item, shown] : cases) {
        popup.Show(VideoGift{&Item(item), 2000}, nullptr);
        RunSeconds(1);
        EXPECT_EQ(ShownGift(popup), shown);
        EXPECT_FALSE(App::Offers().VideoBonus().CanShowOffer());
        popup.Dismiss(true);
    }
    popup.Show(VideoGift{&Item("wasp_chips"), 2}, nullptr);
    EXPECT_EQ(Ref(popup.Owner().FindDescendant("Weapon"))->Require<Label>().Text(), Item("wasp").Title());
}

TEST(VideoBonusPopup, WithoutAGiftItClosesAtOnceAndCallsItsCloser) {
    UIVideoBonusPopup& popup = Popup();
    int closed = 0;
    // Without an item there is nothing to offer, yet the closer still has to run once, so that a
    // caller waiting on it can go on.
    popup.Show(VideoGift{nullptr, 0}, [&closed](UIPopupWindow&) { ++closed; });
    RunSeconds(1);
    EXPECT_FALSE(popup.Showing());
    EXPECT_EQ(closed, 1);
}

TEST(VideoBonusPopup, AWatchedVideoGrantsTheGiftEvenWithThePopupGoneAndADeclineNothing) {
    UIVideoBonusPopup& popup = Popup();
    ItemData& keys = Item("keys");
    const int before = keys.Amount();

    popup.Show(VideoGift{&keys, 5}, nullptr);
    popup.OnClose();
    // The wait is as long as the one for the accepted video below, so a grant made by mistake
    // would have arrived.
    RunSeconds(7);
    EXPECT_EQ(keys.Amount(), before);

    ASSERT_TRUE(RunUntil([] { return App::Ads().CanShowIncentivizedVideo(); }));
    popup.Show(VideoGift{&keys, 5}, nullptr);
    popup.OnWatchVideo();
    // The popup is destroyed while the video is under way, so the code that grants the five keys
    // must not reach back into it.
    Destroy(popup.Owner());
    RunSeconds(7);
    EXPECT_EQ(keys.Amount(), before + 5);
    EXPECT_TRUE(UIControl::Instance()->GetPopup<UIBuyItemThanks>()->Showing());
    // Other parts of the menu may log events as well, so only the presence of these two is asked
    // for, in no particular order.
    EXPECT_THAT(Events(), testing::IsSupersetOf({"VideoBonusDecline", "VideoBonusAccept"}));
}
