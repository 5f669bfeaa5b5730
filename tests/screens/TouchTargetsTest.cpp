#include <sstream>

#include <fmt/format.h>

#include "drive/Driver.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Inspection.h"
#include "engine/canvas/Survey.h"
#include "engine/canvas/controls/Control.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "framework/ui/UIControl.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Testing;
using QMFramework::UIScreenType;

namespace {

constexpr float SmallestTarget = 64;  // Reference pixels a side.

const std::pair<int, int> Sizes[] = {{1280, 720}, {1280, 960}, {1600, 720}, {2400, 1080}, {2560, 1080}};

struct Target {
    const Object* object;
    Rect whole;  ///< Unclipped, so that a tile half scrolled away still counts at its full size.
    Rect visible;
};

/// The controls that a finger can reach now, buttons and the like; a scroll view or a drag area is the ground they
/// lie on rather than a target.
std::vector<Target> Targets() {
    std::vector<Target> targets;
    for (const Shown& shown : Survey(SurveyFor::Pointing)) {
        const Control* control = shown.object->Find<Control>();
        if (!shown.takesPointers || !control || !control->IsEnabled()) continue;
        if (control->Kind().empty() || control->Kind() == "scroll" || control->Kind() == "area") continue;

        const Inspection::Item item{shown.object, shown.VisibleBounds()};
        if (item.rect.size.x <= 0 || item.rect.size.y <= 0 || !Inspection::FreePoint(item)) continue;
        targets.push_back({shown.object, shown.place.toScreen.Bounds(shown.local), item.rect});
    }
    return targets;
}

bool Overlap(const Rect& a, const Rect& b) {
    constexpr float Slack = 0.5f;  // Screen pixels, for rounding at odd scales.
    return a.min.x + Slack < b.Max().x && b.min.x + Slack < a.Max().x && a.min.y + Slack < b.Max().y &&
           b.min.y + Slack < a.Max().y;
}

/// Every reachable control is a finger's size and clear of the others, told apart by where it was seen.
void ExpectFingerSized(const std::string& where) {
    const float scale = Canvas::ScaleFactor();
    const std::vector<Target> targets = Targets();
    EXPECT_FALSE(targets.empty()) << where;
    for (std::size_t index = 0; index < targets.size(); ++index) {
        const Target& target = targets[index];
        const Vec2 size = target.whole.size / scale;
        EXPECT_GE(std::min(size.x, size.y), SmallestTarget - 0.5f)
            << target.object->Name() << " is " << size.x << "x" << size.y << " on " << where;
        for (std::size_t other = index + 1; other < targets.size(); ++other) {
            const Object* a = target.object;
            const Object* b = targets[other].object;
            if (a->IsWithin(*b) || b->IsWithin(*a)) continue;
            EXPECT_FALSE(Overlap(target.visible, targets[other].visible))
                << a->Name() << " overlaps " << b->Name() << " on " << where;
        }
    }
}

/// Where a close enemy stands: a band down the middle of the picture, 0.6 of its height wide. Under the 60 degree view
/// a soldier three metres away stays inside it while he is within three quarters of a metre of the crosshair.
void ExpectMiddleClear(const std::string& where) {
    constexpr float HalfBand = 0.3f;  // Of the screen's height, to either side of the middle.
    const float middle = Screen::Size().x / 2, half = HalfBand * Screen::Size().y;
    const Object* controls = Scene::FindNamed("TouchControls");
    const Object* powerups = Scene::FindNamed("Powerups");
    ASSERT_TRUE(controls && powerups) << where;
    int checked = 0;
    for (const Target& target : Targets()) {
        if (!target.object->IsWithin(*controls) && !target.object->IsWithin(*powerups)) continue;
        ++checked;
        const bool clear = target.visible.Max().x <= middle - half || target.visible.min.x >= middle + half;
        EXPECT_TRUE(clear) << target.object->Name() << " reaches into the middle from " << target.visible.min.x
                           << " to " << target.visible.Max().x << " on " << where;
    }
    EXPECT_GE(checked, 7) << where;
}

void Play(Drive::Driver& driver, const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream out;
    ASSERT_TRUE(driver.RunScript(lines, out)) << out.str();
}

}  // namespace

TEST(TouchTargets, EveryControlOfARoundIsAFingersSizeClearOfTheOthersAndOfTheMiddle) {
    Input::SetTouchMode(true);
    Scene::LoadNow("Splash");
    std::ostringstream answers;
    Drive::Driver driver(answers, {});
    Play(driver, "match 8 300 0\nwait 1");
    for (const auto& [width, height] : Sizes) {
        Screen::SetSize(width, height);
        RunFrames(3);
        ExpectFingerSized(fmt::format("the HUD at {}x{}", width, height));
        ExpectMiddleClear(fmt::format("the HUD at {}x{}", width, height));
        Play(driver, "tap MiniMap.ToggleSize\nwait 1");
        ExpectFingerSized(fmt::format("the whole map at {}x{}", width, height));
        Play(driver, "tap MiniMap.ToggleSize\nwait 1\ntap Pause\nwait 1");
        ExpectFingerSized(fmt::format("the pause at {}x{}", width, height));
        Play(driver, "key Escape\nwait 1");
    }
    Input::SetTouchMode(false);
}

TEST(TouchTargets, EveryControlOfTheMenusIsAFingersSizeAndClearOfTheOthers) {
    BootToMenu();
    std::ostringstream answers;
    Drive::Driver driver(answers, {});
    const std::pair<UIScreenType, const char*> screens[] = {{UIScreenType::Home, "home"},
                                                            {UIScreenType::Map, "the campaign"},
                                                            {UIScreenType::Shop, "the shop"},
                                                            {UIScreenType::MapSelection, "the maps"},
                                                            {UIScreenType::Option, "options"},
                                                            {UIScreenType::PackStore, "the store"},
                                                            {UIScreenType::Skills, "talents"},
                                                            {UIScreenType::PlayerInfo, "the profile"},
                                                            {UIScreenType::LeadBoard, "the leaderboard"},
                                                            {UIScreenType::Cases, "the crates"}};
    for (const auto& [width, height] : Sizes) {
        Screen::SetSize(width, height);
        for (const auto& [screen, name] : screens) {
            QMFramework::UIControl::Instance()->ShowScreen(screen);
            RunSeconds(1.5);
            const std::string where = fmt::format("{} at {}x{}", name, width, height);
            ExpectFingerSized(where);
            // The ad that the menu shows now and then is checked while it is up, and then the screen below it.
            if (Inspection::Find("CloseSplash").empty()) continue;
            Play(driver, "tap CloseSplash\nwait 1.5");
            ExpectFingerSized(where);
        }
    }
}
