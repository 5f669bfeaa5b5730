/*
 * Checks the drawing scale that each quality level picks for a screen size.
 */
#include "engine/render/Quality.h"

#include "support/Testing.h"

using namespace Engine;

TEST(Quality, LargeScreensAreDrawnAtALowerScaleSoThatEachLevelKeepsItsCost) {
    // Level 3 draws 1600 by 900 in full, and 1920 by 1080 at 0.833, which is again about 1600 by
    // 900. An empty screen must give 1.
    const struct {
        int level;
        Vec2 screen;
        float scale;
    } cases[] = {
        {0, {1280, 720}, 0.5f},    {1, {1280, 720}, 0.75f},  {2, {1280, 720}, 1},       {3, {1280, 720}, 1},
        {2, {1024, 768}, 1},       {3, {1600, 900}, 1},      {3, {1920, 1080}, 0.833f}, {0, {2560, 1080}, 0.295f},
        {1, {2560, 1080}, 0.438f}, {2, {2560, 1080}, 0.58f}, {3, {2560, 1080}, 0.722f}, {2, {0, 0}, 1},
    };
    for (const auto& [level, screen, scale] : cases) {
        Quality::SetLevel(level);
        EXPECT_NEAR(Quality::Current().ScaleFor(screen), scale, 0.002f)
            << level << " at " << screen.x << "x" << screen.y;
    }
}
