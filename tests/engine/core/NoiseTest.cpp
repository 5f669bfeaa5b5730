/*
 * Walks Noise along three grid lines in small steps to check that it swings well to both sides of
 * 0.5 without jumps.
 */
#include "engine/core/Noise.h"

#include "support/Testing.h"

using namespace Engine;

TEST(Noise, SwingsSmoothlyAroundTheMiddleAlongGridLines) {
    for (const float y : {0.0f, 1.0f, 2.0f}) {
        float lowest = 1, highest = 0, previous = Noise(-16, y);
        for (float x = -16; x < 16; x += 0.01f) {
            const float value = Noise(x, y);
            // Steps of 0.01 may change it by 0.02, a slope of 2.
            ASSERT_NEAR(value, previous, 0.02f) << x;
            lowest = std::min(lowest, value);
            highest = std::max(highest, previous = value);
        }
        EXPECT_LT(lowest, 0.3f);
        EXPECT_GT(highest, 0.7f);
    }
    EXPECT_EQ(Noise(NAN, 1e30f), 0.5f);
}
