/*
 * Opens the options window of the booted menu, works its toggles, slider and handlers, and checks
 * what arrives in the App settings, the engine and the labels. Each test starts from an Options,
 * which finds the window; Choose and SetSensitivity put input in, and Settings::Now() reads the
 * shell's state back. Changes and Changed belong together as input and expected state, so an edit
 * to one needs the matching edit to the other.
 */
#include "screens/menu/UIOptionWindow.h"

#include "engine/Application.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/render/Quality.h"
#include "engine/sdl/Clipboard.h"
#include "framework/ui/UIControl.h"
#include "platform/Links.h"
#include "screens/menu/UILinkPopup.h"
#include "support/Boot.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace {

/// The options of the real menu, open.
struct Options {
    // The order matters: the menu must be up before a screen can be shown, and the window is
    // looked up after a second, once the screen has had time to open.
    Options() {
        BootToMenu();
        UIControl::Instance()->ShowScreen(UIScreenType::Option);
        RunSeconds(1);
        window = Scene::Find<UIOptionWindow>();
    }

    Object& Part(std::string_view path) const { return PartOf(window->Owner(), path); }
    Toggle& Tab(std::string_view path) const { return Part(path).Require<Toggle>(); }
    std::string Shown(std::string_view path) const { return TextOf(window->Owner(), path); }
    void SetSensitivity(float value) const { Part("Sensitivity/Slider").Require<Slider>().SetValue(value); }
    /// Taps the toggles one after another, as a player does.
    void Choose(std::initializer_list<std::string_view> paths) const {
        // No frame runs between the toggles, only after the last one. Of two choices in one group
        // the later wins, so "Medium" followed by "Ultra" ends at quality 3.
        for (std::string_view path : paths) Tab(path).SetOn(true);
        RunFrames();
    }

    Ref<UIOptionWindow> window;
};

struct Settings {
    bool aim, autoFire, autoPickup, music, sound;
    int quality, frameRate;
    float sensitivity;

    // The values fill the members by position. Two swapped bools would still compile, so keep this
    // order the same as the declarations.
    static Settings Now() {
        return {App::AssistTarget(), App::AutoFire(),     App::AutoPickupWeapon(), App::MusicEnable(),
                App::AudioEnabled(), App::QualityLevel(), App::TargetFrameRate(),  App::Sensitivity()};
    }
    bool operator==(const Settings&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints readable values when a comparison
// fails.
void PrintTo(const Settings& settings, std::ostream* out) {
    *out << fmt::format("aim {} fire {} pickup {} music {} sound {} quality {} fps {} sensitivity {}", settings.aim,
                        settings.autoFire, settings.autoPickup, settings.music, settings.sound, settings.quality,
                        settings.frameRate, settings.sensitivity);
}

const std::initializer_list<std::string_view> Changes = {"Aim/No",          "AutoFire/No", "AutoPickup/Yes", "Music/No",
                                                         "SoundEffects/No", "Low",         "Fps30"};
// In member order: only pickup is on, "Low" is quality 0 and "Fps30" is 30. The 1.5 comes from
// SetSensitivity, not from Changes, so a test has to do both to reach this state.
const Settings Changed = {false, false, true, false, false, 0, 30, 1.5f};

}  // namespace

TEST(Options, EveryChoiceReachesTheShellAndTheDeviceAtOnce) {
    const Options options;
    options.Choose(Changes);
    options.SetSensitivity(1.5f);
    EXPECT_EQ(Settings::Now(), Changed);
    EXPECT_EQ(Quality::Level(), 0);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    // The label shows the sensitivity times 50, so 1.5 reads 75.
    EXPECT_EQ(options.Shown("Sensitivity/Value"), "75");

    options.Choose({"Aim/Yes", "Medium", "Ultra", "Fps60"});
    EXPECT_TRUE(App::AssistTarget());
    EXPECT_EQ(App::QualityLevel(), 3);
    EXPECT_EQ(App::TargetFrameRate(), 60);
}

TEST(Options, TheChoicesSurviveARestartAndAreShownAgain) {
    // The first session waits for its save before it ends, so the second can be checked against
    // what was stored.
    Launch([] {
        const Options options;
        options.Choose(Changes);
        options.SetSensitivity(1.5f);
        RunUntilSaved();
    });
    const Options options;
    EXPECT_EQ(Settings::Now(), Changed);
    EXPECT_EQ(Quality::Level(), 0);
    for (std::string_view shown : Changes) EXPECT_TRUE(options.Tab(shown).IsOn()) << shown;
    // The other toggles of the same groups must be off, or a group with two lit choices would
    // pass.
    EXPECT_FALSE(options.Tab("Aim/Yes").IsOn());
    EXPECT_FALSE(options.Tab("High").IsOn());
}

TEST(Options, RedrawingShowsTheShellsSettingsAndChangesNone) {
    const Options options;
    // The last case uses 45 frames, which neither toggle stands for: both must stay off and the
    // setting must remain 45.
    const struct {
        float sensitivity;
        int quality, frameRate;
        const char* sensitivityShown;
        bool shows30, shows60;
    } cases[] = {{1, 2, 60, "50", false, true}, {0.5f, 1, 30, "25", true, false}, {0.9f, 3, 45, "45", false, false}};
    for (const auto& [sensitivity, quality, frameRate, sensitivityShown, shows30, shows60] : cases) {
        App::SetSensitivity(sensitivity);
        App::SetQualityLevel(quality);
        App::SetTargetFrameRate(frameRate);
        // The window is redrawn directly and then by leaving and entering again. Setting a toggle
        // while drawing could write a setting back, which is why quality and frame rate are read
        // again below.
        options.window->UpdateUI();
        UIControl::Instance()->GoBack();
        RunSeconds(1);
        UIControl::Instance()->ShowScreen(UIScreenType::Option);
        RunSeconds(1);

        EXPECT_EQ(App::QualityLevel(), quality);
        EXPECT_EQ(App::TargetFrameRate(), frameRate);
        EXPECT_EQ(options.Shown("Sensitivity/Value"), sensitivityShown);
        EXPECT_EQ(options.Tab("Fps30").IsOn(), shows30) << frameRate;
        EXPECT_EQ(options.Tab("Fps60").IsOn(), shows60) << frameRate;
        const char* levels[] = {"Low", "Medium", "High", "Ultra"};
        for (int level = 0; level < 4; ++level) EXPECT_EQ(options.Tab(levels[level]).IsOn(), level == quality);
    }
}

TEST(Options, TheControlsTabIsInFrontAtEachEntry) {
    const Options options;
    options.Choose({"MediaTab"});
    EXPECT_TRUE(options.Part("MediaPanel").IsActive());
    EXPECT_FALSE(options.Part("ControlPanel").IsActive());

    UIControl::Instance()->BackAction();
    RunSeconds(1);
    UIControl::Instance()->ShowScreen(UIScreenType::Option);
    RunSeconds(1);
    EXPECT_TRUE(options.Tab("ControlsTab").IsOn());
    EXPECT_TRUE(options.Part("ControlPanel").IsActive());
    EXPECT_FALSE(options.Part("MediaPanel").IsActive());
}

TEST(Options, ThreeQuickTapsOnTheVersionCountAndAPauseStartsAgain) {
    const Options options;
    // The pause comes before the tap, so the argument is the time since the previous tap.
    const auto tap = [&](double after) {
        RunSeconds(after);
        options.window->OnVersionClick();
        return options.window->TouchCount();
    };
    EXPECT_EQ(tap(0), 1);
    EXPECT_EQ(tap(0.5), 2);
    EXPECT_EQ(tap(0.5), 0) << "the third unlocks and starts again";
    EXPECT_EQ(tap(0.5), 1);
    // The pause of 1.5 seconds clears the count of 1 without counting this tap, so the next quick
    // one gives 1 again.
    EXPECT_EQ(tap(1.5), 0) << "a late tap only resets";
    EXPECT_EQ(tap(0.2), 1);
}

TEST(Options, APageThatCannotBeOpenedShowsItsAddressToCopy) {
    const Options options;
    // Only the growth of this list is checked, so entries noted earlier do no harm.
    const std::size_t noted = Platform::Links::Opened().size();
    options.window->OnPrivacyPolicy();
    RunSeconds(1);
    EXPECT_EQ(Platform::Links::Opened().size(), noted + 1) << "a device that opens pages gets it";
    EXPECT_FALSE(UIControl::Instance()->GetPopup<UILinkPopup>()->Showing());

    // With no opener to be found, the address is shown instead.
    setenv("PATH", "", 1);
    Platform::Links::UseSystemBrowser();
    options.window->OnReportIssue();
    RunSeconds(1);
    auto& popup = *UIControl::Instance()->GetPopup<UILinkPopup>();
    ASSERT_TRUE(popup.Showing());
    EXPECT_EQ(TextOf(popup.Owner(), "Address"), "https://kestrava.example.com/feedback");
    popup.OnCopy();
    EXPECT_EQ(Clipboard::Text(), "https://kestrava.example.com/feedback");
    EXPECT_TRUE(PartOf(popup.Owner(), "Copied").IsActiveInScene());
}
