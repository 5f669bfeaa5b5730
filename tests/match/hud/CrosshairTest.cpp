/*
 * Drives a crosshair through presets, spread and the player's death and respawn, both directly and
 * through EventHandler events, and reads the results from the activity and size of its child
 * objects.
 */
#include "engine/canvas/UIRect.h"
#include "match/hud/CanvasCrosshair.h"
#include "match/modes/EventHandler.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Testing;
using Preset = Trivex::Crosshair::Preset;

namespace {

TEST(CanvasCrosshairView, ShowsOneStyleAndHidesWithThePlayersDeath) {
    BootApp();
    Object& crosshair =
        *Spawn(R"({"from": "ui/Canvas", "children": [{"from": "hud/Crosshair"}]})").FindChild("Crosshair");
    auto& view = crosshair.Require<CanvasCrosshair>();
    Object& spread = *crosshair.FindChild("Spread");
    // Joins the names of all active styles, so that two styles left on at once would read as
    // "DefaultDot" and fail too.
    const auto shown = [&] {
        std::string names;
        for (const char* style : {"Default", "Shotgun", "Triangle", "Dot"}) {
            if (spread.FindChild(style)->IsActive()) names += style;
        }
        return names;
    };

    view.SetPreset(Preset::Dot);
    EXPECT_EQ(shown(), "Dot");
    view.SetPreset(Preset::None);
    EXPECT_EQ(shown(), "") << "no style stands for none";
    view.SetCrosshair(64, 0, Colors::White, 1);
    EXPECT_EQ(spread.Require<UIRect>().Size(), Vec2(64)) << "hidden, it still spreads";

    view.SetPreset(Preset::Shotgun);
    EventHandler::FireLocalPlayerDeath();
    EXPECT_FALSE(spread.IsActive());
    // The style chosen before the death must come back with the spread, without a second
    // SetPreset.
    EventHandler::FirePlayerSpawnEvent();
    EXPECT_TRUE(spread.IsActive());
    EXPECT_EQ(shown(), "Shotgun");
}

TEST(CanvasCrosshairView, WithoutItsPartsDoesNothing) {
    BootApp();
    const LogCapture log;
    // The only style is null and there is no Spread child, yet the calls below must pass without
    // logging an error.
    auto& view = Spawn(R"({"components": {"CanvasCrosshair": {"styles": [null]}}})").Require<CanvasCrosshair>();
    view.SetPreset(Preset::Dot);
    view.SetCrosshair(64, 30, Colors::White, 0.5f);
    view.ShowOrHide(true);
    EventHandler::FireLocalPlayerDeath();
    EventHandler::FirePlayerSpawnEvent();
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
