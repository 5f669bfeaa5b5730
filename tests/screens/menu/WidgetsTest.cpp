/*
 * Exercises the menu's small widgets one at a time: the top bar, currency counters, fades, toasts,
 * localized labels, item toggles, flashing badges and the pack button. Some tests boot the menu,
 * while others spawn a short scene description and wire the components inside it. Timed effects
 * are checked by running the clock to points before and after their expected end, so a changed
 * duration in a widget needs new waits here. Text and Shows read the result by object name.
 */
#include "engine/canvas/Label.h"
#include "engine/canvas/UIGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/controls/Toggle.h"
#include "framework/ui/UIControl.h"
#include "match/modes/GameRuntime.h"
#include "platform/KeyValueStore.h"
#include "progression/items/ItemData.h"
#include "progression/profile/ProfileData.h"
#include "screens/menu/UIFadeScreen.h"
#include "screens/menu/UIFlashingEffect.h"
#include "screens/menu/UIItemToggle.h"
#include "screens/menu/UILocalizeRichText.h"
#include "screens/menu/UIPackageButton.h"
#include "screens/menu/UIPopupMessage.h"
#include "screens/menu/UITopBar.h"
#include "support/Boot.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace {

// The named label must be in the scene; use Shows first where it may be hidden.
const std::string& Text(std::string_view name) {
    return Scene::FindNamed(name)->Require<Label>().Text();
}

// Hidden objects are not found by name, so this tells whether something is showing and not merely
// whether it exists.
bool Shows(std::string_view name) {
    return Scene::FindNamed(name) != nullptr;
}

}  // namespace

TEST(UITopBar, CountsToTheCurrenciesDownToZeroAndHoldsThemWhileLocked) {
    BootToMenu();
    RunSeconds(1.1);
    EXPECT_EQ(Text("CoinCount"), "200");
    EXPECT_EQ(Text("KeyCount"), "2");

    // While locked, the bar keeps the old 200 and 2 although the profile already holds 1500 and 0.
    UITopBar::SetLocked(true);
    App::User().SetSoftCurrency(1500);
    App::User().SetHardCurrency(0);
    RunSeconds(1.1);
    EXPECT_EQ(Text("CoinCount"), "200");
    EXPECT_EQ(Text("KeyCount"), "2");

    UITopBar::SetLocked(false);
    // Halfway through the count the label must show neither the old nor the new amount. After 1.1
    // seconds in all it has arrived.
    RunSeconds(0.5);
    EXPECT_NE(Text("CoinCount"), "200") << "it counts";
    EXPECT_NE(Text("CoinCount"), "1,500");
    RunSeconds(0.6);
    EXPECT_EQ(Text("CoinCount"), "1,500");
    EXPECT_EQ(Text("KeyCount"), "0");

    App::User().SetSoftCurrency(0);
    RunSeconds(1.1);
    EXPECT_EQ(Text("CoinCount"), "0");
}

TEST(UITopBar, TheExitButtonStandsInForTheHomeButtonAtHomeOnly) {
    BootToMenu();
    EXPECT_TRUE(Shows("Exit"));
    EXPECT_FALSE(Shows("Home"));

    UIControl::Instance()->ShowScreen(UIScreenType::MapSelection);
    RunSeconds(1);
    EXPECT_FALSE(Shows("Exit"));
    ASSERT_TRUE(Shows("Home"));
    Scene::Find<UITopBar>()->OnHome();
    RunSeconds(1);
    EXPECT_EQ(UIControl::Instance()->CurrentScreen()->ScreenType(), UIScreenType::Home);
    EXPECT_TRUE(Shows("Exit"));
}

TEST(UITopBar, OutsideTheMenuItsButtonsLoadTheMenu) {
    BootApp();
    // Away from the menu scene the bar offers Home even though no other screen was opened.
    Scene::LoadNow("test/Empty");
    Object& canvas = Spawn(R"({"from": "ui/Canvas", "children": [{"from": "menu/TopBar", "active": true}]})");
    RunFrames();
    EXPECT_TRUE(Shows("Home"));
    EXPECT_FALSE(Shows("Exit"));

    canvas.FindInChildren<UITopBar>()->OnBack();
    // Loading takes a while, so the scene's name is awaited for up to two seconds.
    EXPECT_TRUE(RunUntil([] { return Scene::Name() == "Menu"; }, 2));
    EXPECT_EQ(UIControl::Instance()->CurrentScreen()->ScreenType(), UIScreenType::Home);
}

TEST(UICurrencyItemDataText, ShowsTheAmountAtOnceAndCountsEveryChangeAlsoToZero) {
    BootApp();
    CurrencyItemData& coins = *App::User().SoftCurrencyData();
    coins.SetAmount(120);
    // Doubled braces are fmt's escape for single ones. The reference beginning with ".:" names a
    // component on the same object, here the animated text the counter writes to.
    Object& counter = Spawn(fmt::format(R"({{"from": "ui/Canvas", "children": [{{"name": "Coins",
        "components": {{"Label": {{"text": "0"}}, "UIAnimatedNumericalText": {{}},
                       "UICurrencyItemDataText": {{"currency": "{}", "text": ".:UIAnimatedNumericalText"}}}}}}]}})",
                                        coins.AssetPath()));
    RunFrames();
    EXPECT_EQ(Text("Coins"), "120");

    // Zero is also the value a fresh counter aims at, so a check for an unchanged goal must not
    // swallow this change.
    coins.SetAmount(0);
    RunSeconds(0.35);
    EXPECT_EQ(Text("Coins"), "0") << "spent down to the counter's first goal";
    coins.SetAmount(45);
    RunSeconds(0.35);
    EXPECT_EQ(Text("Coins"), "45");

    Destroy(counter);
    RunFrames();
    // The item outlives its counter, and a change now must not reach the destroyed one.
    coins.SetAmount(3);
    RunFrames();

    // A counter whose text was left out follows nothing, and a change does not reach for it.
    Spawn(fmt::format(R"({{"from": "ui/Canvas", "children": [{{"name": "Bare",
        "components": {{"UICurrencyItemDataText": {{"currency": "{}"}}}}}}]}})",
                      coins.AssetPath()));
    RunFrames();
    coins.SetAmount(9);
    RunFrames();
}

TEST(UIFadeScreen, AFadesCallbackMayStartAnotherFade) {
    Object& screen = Spawn(R"({"from": "ui/Canvas", "children": [{"from": "menu/FadeScreen"}]})");
    auto& fade = *screen.FindInChildren<UIFadeScreen>();
    const UIImage& image = *screen.FindInChildren<UIImage>(Inactive::Include);
    std::vector<std::string> calls;

    // The immediate fade calls back before FadeOut returns, so "out" is already noted at the first
    // check. The fade begun inside the callback must survive the end of the outer one.
    fade.FadeOut(true, [&] {
        calls.push_back("out");
        fade.FadeIn(false, [&] { calls.push_back("in"); });
    });
    EXPECT_THAT(calls, testing::ElementsAre("out"));
    EXPECT_TRUE(image.Owner().IsActive());

    // At 0.2 seconds the picture is about half visible, and by 0.5 the fade is done and its own
    // callback has run.
    RunSeconds(0.2);
    EXPECT_GT(image.Alpha(), 0.3f);
    EXPECT_LT(image.Alpha(), 0.7f);
    RunSeconds(0.3);
    EXPECT_THAT(calls, testing::ElementsAre("out", "in"));
    EXPECT_EQ(image.Alpha(), 1);
    EXPECT_TRUE(image.Owner().IsActive());

    // This fade is cut off after 0.1 seconds by an immediate one, so "dropped" must never be
    // noted.
    fade.FadeOut(false, [&] { calls.push_back("dropped"); });
    RunSeconds(0.1);
    fade.FadeOut(true);
    RunSeconds(1);
    EXPECT_THAT(calls, testing::ElementsAre("out", "in")) << "a new fade drops an unfinished one's callback";
    EXPECT_FALSE(image.Owner().IsActive());
}

TEST(UIPopupMessage, ASecondMessageReplacesTheFirstAndRestartsItsTime) {
    // With no toast in the scene the message is lost, and it must not turn up once one is spawned.
    UIPopupMessage::Show("dropped, for there is no toast");
    Spawn(R"({"from": "ui/Canvas", "children": [{"from": "menu/Toast"}]})");
    UIPopupMessage::ShowKey("prop_main_talents_unlock");
    EXPECT_EQ(Text("Message"), "Win missions to open talents.");
    RunSeconds(2);
    UIPopupMessage::Show("second");
    // Four seconds after the first message but two after the second, the toast still shows, so its
    // time began anew. At 3.1 seconds it is gone.
    RunSeconds(2);
    EXPECT_EQ(Text("Message"), "second");
    RunSeconds(1.1);
    EXPECT_FALSE(Shows("Message"));

    UIPopupMessage::Show("third");
    // A click hides the toast at once, and the rest of its time passing must not bring it back.
    Scene::Find<UIPopupMessage>()->OnClick();
    EXPECT_FALSE(Shows("Message"));
    RunSeconds(4);
    EXPECT_FALSE(Shows("Message"));
}

TEST(UILocalizeRichText, AnEmptyKeyTakesTheLabelsTextAndKeepsIt) {
    Object& object = Spawn(R"({"from": "ui/Canvas", "children": [{"name": "Line",
        "components": {"Label": {"text": "home_maps"}, "UILocalizeRichText": {}}}]})");
    auto& localizer = *object.FindInChildren<UILocalizeRichText>();
    RunFrames();
    EXPECT_EQ(Text("Line"), "Maps");
    EXPECT_EQ(localizer.Key(), "home_maps");

    // Showing the label again must translate the kept key "home_maps", not the text "Maps" that
    // now stands in its place.
    localizer.Owner().SetActive(false);
    localizer.Owner().SetActive(true);
    EXPECT_EQ(Text("Line"), "Maps");
    localizer.SetValue("");
    EXPECT_EQ(Text("Line"), "Maps");
}

TEST(UIItemToggle, RaisesForEveryOnAndNeverForOff) {
    BootApp();
    // The "set" entry connects the toggle's change event to the handler, without which a change
    // would not reach UIItemToggle.
    Object& object = Spawn(R"({"from": "ui/Canvas", "children": [{"from": "ui/Toggle", "name": "Pick",
        "components": {"UIItemToggle": {"toggle": ".:Toggle", "label": "Label:Label"}},
        "set": {"Toggle.onChanged": "UIItemToggle.OnToggleValueChanged"}}]})");
    auto& toggle = *object.FindInChildren<UIItemToggle>();
    std::vector<ItemData*> raised;
    toggle.OnSelected.Subscribe(&object, [&](ItemData* item) { raised.push_back(item); });
    ItemData* coins = App::User().SoftCurrencyData();
    toggle.SetData(coins);
    EXPECT_EQ(Scene::FindNamed("Pick")->FindInChildren<Label>()->Text(), coins->Title());

    toggle.SetSelected(false);
    EXPECT_TRUE(raised.empty());
    toggle.SetSelected(true);
    // Choosing an item that is already on raises it again, so the list holds the coins twice.
    toggle.SetSelected(true);
    EXPECT_THAT(raised, testing::ElementsAre(coins, coins));
    EXPECT_TRUE(toggle.Selected());
}

TEST(UIFlashing, FlashesInOnceForEachShowing) {
    Object& object = Spawn(R"({"from": "ui/Canvas", "children": [{"name": "Badge",
        "components": {"UIImage": {"color": "amber"}, "UIGroup": {},
                       "UIFlashingImage": {"target": ".:UIImage", "delayMax": 0.2},
                       "UIFlashingEffect": {"canvasGroup": ".:UIGroup", "delayMin": 0.1, "delayMax": 0.1}}}]})");
    const auto& image = *object.FindInChildren<UIImage>();
    const auto& group = *object.FindInChildren<UIGroup>();
    auto& flash = *object.FindInChildren<UIFlashingEffect>();
    EXPECT_EQ(image.Alpha(), 0);
    EXPECT_TRUE(flash.IsEffect());
    // 0.05 seconds is less than the fixed delay of 0.1, so the group must still be invisible.
    RunSeconds(0.05);
    EXPECT_EQ(group.Alpha(), 0) << "waiting for its delay";

    // Long enough for the longest delay, 0.2 seconds, and the flash after it.
    RunSeconds(0.8);
    EXPECT_EQ(image.Alpha(), 1);
    EXPECT_EQ(image.GetColor(), Color::Hex(0xFFB627)) << "the colour stays";
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_FALSE(flash.IsEffect());

    // Switching the object off and on starts a new showing, which begins invisible again.
    image.Owner().SetActive(false);
    image.Owner().SetActive(true);
    EXPECT_EQ(group.Alpha(), 0);
}

TEST(UIPackageButton, ItsRedDotGoesOnceThePacksHaveBeenSeen) {
    Object& button = Spawn(R"({"from": "ui/Canvas", "children": [{"name": "Packs",
        "components": {"UIPackageButton": {"redDot": "Dot"}}, "children": [{"name": "Dot"}]}]})");
    RunFrames(2);
    EXPECT_TRUE(Shows("Dot"));
    // The dot reacts to the stored flag within frames, with no need to show the button anew.
    Platform::KeyValueStore::SetInt(UIPackageButton::PackageShowed, 1);
    RunFrames();
    EXPECT_FALSE(Shows("Dot"));
    EXPECT_TRUE(button.IsActive());
}
