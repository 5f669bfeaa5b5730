/*
 * Spawns the home screen's campaign and equipment pins on a canvas of their own and compares their
 * pictures, labels and fill with the profile and inventory behind them. The campaign tests set the
 * selected region before the pin is spawned, then let frames or seconds run before reading it.
 * Parts are looked up by name across the scene, so two pins alive at once would make those lookups
 * ambiguous.
 */
#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "progression/items/Inventory.h"
#include "progression/items/WeaponData.h"
#include "progression/profile/ProfileData.h"
#include "screens/menu/UIHomeCompainPin.h"
#include "screens/menu/UIHomeEquipmentPin.h"
#include "support/Boot.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace {

UIHomeCompainPin& SpawnCampaignPin() {
    return *Spawn(R"({"from": "ui/Canvas", "children": [{"from": "menu/CampaignPin"}]})")
                .FindInChildren<UIHomeCompainPin>();
}

/// The one picture that shows between two cross-fades.
Sprite* ShownPicture() {
    // Just one of the two pictures may be found at rest. If both or neither are, the expectation
    // fails, which also catches a sample taken in the middle of a fade.
    const Object* first = Scene::FindNamed("Picture1");
    const Object* second = Scene::FindNamed("Picture2");
    EXPECT_NE(first == nullptr, second == nullptr);
    return (first ? first : second)->Require<UIImage>().GetSprite();
}

}  // namespace

TEST(UIHomeCompainPin, ShowsTheSelectedRegionsProgressFromItsFirstLevelToItsLast) {
    BootApp();
    RegionList& regions = App::User().Regions();
    regions.SetSelected(&regions[1]);
    const int last = regions[1].TotalLevel() - 1;
    const struct {
        int level;
        // Levels count from 0 but are shown from 1. The fill divides by the last index, not the
        // total: 39 / 2 is 19, shown as 20, and 19 / 39 is 0.487.
        std::string shown;
        float fill;
    } cases[] = {{0, "Level 1 of 40", 0}, {last / 2, "Level 20 of 40", 0.487f}, {last, "Level 40 of 40", 1}};
    ASSERT_EQ(last, 39);
    for (const auto& [level, shown, fill] : cases) {
        regions[1].SetCurrentLevel(level);
        UIHomeCompainPin& pin = SpawnCampaignPin();
        RunFrames();
        EXPECT_EQ(Scene::FindNamed("Percent")->Require<Label>().Text(), shown);
        EXPECT_NEAR(Scene::FindNamed("Fill")->Require<UIImage>().FillAmount(), fill, 0.001f);
        // The whole canvas goes, and frames run, so that the next case finds its own labels and
        // not these.
        Destroy(pin.Owner().Parent());
        RunFrames();
    }
}

TEST(UIHomeCompainPin, CrossFadesThroughTheRegionsFromTheSelectedOne) {
    BootApp();
    RegionList& regions = App::User().Regions();
    ASSERT_EQ(regions.Count(), 3);
    regions.SetSelected(&regions[1]);
    UIHomeCompainPin& pin = SpawnCampaignPin();
    RunFrames();

    std::vector<int> shown;
    EXPECT_EQ(ShownPicture(), regions[1].SceneThumbnail());
    for (int change = 0; change < 4; ++change) {
        // The first wait ends at 5.05 seconds. Later rounds take 2.05 + 4.95 = 7 seconds, so the
        // index is read at 12.05, 19.05 and 26.05, just after each change, and the picture 2.05
        // seconds later, when the fade is over.
        RunSeconds(change == 0 ? 5.05 : 4.95);
        shown.push_back(pin.CurrentRegionIndex());
        RunSeconds(2.05);
        EXPECT_EQ(ShownPicture(), regions[pin.CurrentRegionIndex()].SceneThumbnail());
    }
    // Starting from region 1 of three, the index wraps from 2 to 0.
    EXPECT_THAT(shown, testing::ElementsAre(2, 0, 1, 2));
}

TEST(UIHomeEquipmentPin, ShowsTheSelectedWeaponAndADotWhenChipsPayForAnother) {
    BootApp();
    Object& canvas = Spawn(R"({"from": "ui/Canvas", "children": [{"from": "menu/EquipmentPin"}]})");
    RunFrames();
    EXPECT_EQ(Scene::FindNamed("Weapon")->Require<UIImage>().GetSprite(), App::User().SelectedWeapon()->Icon());
    EXPECT_FALSE(Scene::FindNamed("RedDot")) << "the chips of owned weapons do not count";

    const auto& weapons = App::Inventory().AllWeapons();
    const auto other = std::ranges::find_if(weapons, [](const Ref<WeaponData>& weapon) {
        return weapon->Owned() && weapon != App::User().SelectedWeapon();
    });
    ASSERT_NE(other, weapons.end());
    App::User().SetSelectedWeapon(*other);
    // No frame has run since the selection, so the pin must follow it at once.
    EXPECT_EQ(Scene::FindNamed("Weapon")->Require<UIImage>().GetSprite(), (*other)->Icon());

    const auto unowned = std::ranges::find_if(
        weapons, [](const Ref<WeaponData>& weapon) { return !weapon->Owned() && weapon->ChipData(); });
    ASSERT_NE(unowned, weapons.end());
    WeaponChipData& chips = *(*unowned)->ChipData();
    // One chip short of the price must show no dot. The canvas is switched off and on to make the
    // pin look at the chips again.
    chips.SetAmount(chips.MaxQuantity() - 1);
    canvas.SetActive(false);
    canvas.SetActive(true);
    EXPECT_FALSE(Scene::FindNamed("RedDot"));

    chips.SetAmount(chips.MaxQuantity());
    canvas.SetActive(false);
    canvas.SetActive(true);
    EXPECT_TRUE(Scene::FindNamed("RedDot"));
}
