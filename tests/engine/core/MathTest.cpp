/*
 * Checks angle conversions, rounding, random integers and curves against answers worked out by
 * hand. Input without a proper answer, such as a zero vector, NaN or an empty range, has a fixed
 * result that callers can count on.
 */
#include <set>

#include "engine/core/Random.h"
#include "support/Testing.h"

using namespace Engine;

TEST(Math, EulerAnglesTurnTheAgreedWayAndReadBack) {
    // Positive pitch turns forward down, and angles read back from 0 up to 360. At a pitch of 90,
    // yaw and roll turn about the same axis, so {90, 50, 20} keeps only 50 - 20 and reads back as
    // {90, 30, 0}.
    const struct {
        Vec3 angles, forward, readBack;
    } cases[] = {{{0, 90, 0}, Axis::Right, {0, 90, 0}},
                 {{90, 0, 0}, Axis::Down, {90, 0, 0}},
                 {{-30, -90, 45}, {-0.8660254f, 0.5f, 0}, {330, 270, 45}},
                 {{90, 50, 20}, Axis::Down, {90, 30, 0}},
                 {{0, 360, 0}, Axis::Forward, {0, 0, 0}}};
    for (const auto& [angles, forward, readBack] : cases) {
        const Quat rotation = Math::Euler(angles);
        EXPECT_THAT(rotation * Axis::Forward, IsNear(forward, 1e-5f));
        EXPECT_THAT(Math::EulerAngles(rotation), IsNear(readBack, 1e-2f));
        EXPECT_LT(Math::Angle(Math::LookRotation(forward, rotation * Axis::Up), rotation), 0.01f);
    }
}

TEST(Math, DegenerateInputGivesPlainAnswers) {
    EXPECT_EQ(Math::Normalized(Vec3(0)), Vec3(0));
    EXPECT_EQ(Math::LookRotation(Vec3(0)), Quat());
    EXPECT_EQ(Math::FromToRotation(Vec3(0), Axis::Up), Quat());
    EXPECT_THAT(Math::LookRotation(Axis::Up) * Axis::Forward, IsNear(Axis::Up, 1e-5f));
    // Opposite directions have a zero cross product, so the axis of the half turn has to come from
    // elsewhere.
    EXPECT_THAT(Math::FromToRotation(Axis::Right, Axis::Left) * Axis::Right, IsNear(Axis::Left, 1e-5f));

    // Halves go to the even neighbour, values out of range stop at the limits of int, and NaN
    // gives 0.
    const std::pair<double, int> roundings[] = {{0.5, 0},        {1.5, 2},         {-2.5, -2},
                                                {1e30, INT_MAX}, {-1e30, INT_MIN}, {std::nan(""), 0}};
    for (const auto& [value, rounded] : roundings) EXPECT_EQ(Math::RoundToInt(value), rounded) << value;
}

TEST(Random, IntegersExcludeTheUpperBoundAndAnEmptyRangeGivesTheLower) {
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) drawn.insert(Random::Range(-1, 2));

    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Curve, FollowsItsSlopesAndHoldsItsEnds) {
    const auto read = [](const char* text) { return Reader(Json::Parse(text), "curve").As<Curve>(); };
    const Curve straight = read("[[0, 0], [1, 2], [3, 0]]"), eased = read("[[0, 0, 0], [2, 1, 0]]");

    EXPECT_FLOAT_EQ(straight.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(straight.Evaluate(2.5f), 0.5f);
    // A quarter of the way between flat ends: 3 * 0.25^2 - 2 * 0.25^3 = 0.15625.
    EXPECT_FLOAT_EQ(eased.Evaluate(0.5f), 0.15625f);
    EXPECT_EQ(eased.Evaluate(-1), 0);
    EXPECT_EQ(eased.Evaluate(9), 1);
}
