/*
 * Checks the optimised box tests of tracks and areas against a plain slab test on 20000 random
 * rounds. A round makes a track and a box near it, takes the plain answer as the truth, and then
 * asks the direct, the prepared and the four-lane test for the same answer. Area overlap is
 * compared with Overlap in the same round. Answers must agree exactly, even where rounding
 * decides, so the order of arithmetic in the plain test matters.
 */
#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "engine/physics/detail/Space.h"

namespace {

using namespace Engine;
using Physics::Area;
using Physics::Track;

/// The box test in its plainest form, one axis at a time.
bool PlainlyTouches(const Track& track, const Bounds& bounds) {
    // The box grows by the radius, so that a thick track can be tested as a thin ray. With min 4,
    // radius 1, origin 0 and inverse 0.5 the distance to that plane is 6.
    const Vec3 toMin = (bounds.min - track.radius - track.ray.origin) * track.inverse;
    const Vec3 toMax = (bounds.max + track.radius - track.ray.origin) * track.inverse;
    // A negative direction meets the max plane first, so the two distances are sorted on each
    // axis.
    const Vec3 enter = glm::min(toMin, toMax), leave = glm::max(toMin, toMax);
    // The latest entry may not come after the earliest exit, and a mere graze counts as a touch. A
    // NaN in x passes through as the first argument of std::max and makes the comparison false.
    return std::max(std::max(enter.x, enter.y), std::max(enter.z, 0.0f)) <=
           std::min(std::min(leave.x, leave.y), std::min(leave.z, track.reach));
}

TEST(Space, TestsBoxesForCastsAndAreasAsThePlainTestsDo) {
    // The fixed seed lets a failing round be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-20, 20), size(0, 6), share(0, 1);
    // Round numbers make a box edge and a ray meet exactly, and axis-parallel rays divide by nearly nothing.
    const auto coordinate = [&] { return share(random) < 0.3f ? std::round(place(random)) : place(random); };
    const auto point = [&] { return Vec3(coordinate(), coordinate(), coordinate()); };
    // Near the way, so that about half touch it.
    const auto box = [&](Vec3 near) {
        const Vec3 corner = near + Vec3(size(random), size(random), size(random)) - 4.0f;
        // One box in ten has no extent at all and is a single point.
        const Vec3 extent = share(random) < 0.1f ? Vec3(0) : Vec3(size(random), size(random), size(random));
        return Bounds{corner, corner + extent};
    };

    int touched = 0, missed = 0;
    for (int round = 0; round < 20000; ++round) {
        Vec3 direction = point();
        for (int axis = 0; axis < 3; ++axis) {
            if (share(random) < 0.25f) direction[axis] = 0;
        }
        // Normalising a zero vector would give NaN.
        if (direction == Vec3(0)) direction.y = -1;
        const float radius = share(random) < 0.5f ? 0 : size(random) / 4;
        Track track({point(), glm::normalize(direction)}, radius, share(random) < 0.2f ? 1e6f : size(random) * 8);
        if (share(random) < 0.05f) track.End();
        if (share(random) < 0.01f) track.ray.origin.x = std::nanf("");

        Bounds bounds = box(track.ray.At(share(random) * 30));
        if (share(random) < 0.5f) {
            // A box that the grown way only grazes, at a corner or along an edge, where rounding decides.
            const Vec3 grazed = track.ray.At(std::round(share(random) * 20));
            for (int axis = 0; axis < 3; ++axis) {
                const float extent = size(random);
                if (share(random) < 0.5f) {
                    // The face is set back by the radius, so the grown face passes through the
                    // point: with grazed 5 and radius 1, max is 4.
                    bounds.max[axis] = grazed[axis] - radius;
                    bounds.min[axis] = bounds.max[axis] - extent;
                } else {
                    bounds.min[axis] = grazed[axis] + radius;
                    bounds.max[axis] = bounds.min[axis] + extent;
                }
            }
        }

        const bool plain = PlainlyTouches(track, bounds);
        ASSERT_EQ(track.Touches(bounds), plain) << "round " << round;
        ASSERT_EQ(track.Prepare().Touches(track, Physics::LanesOf(bounds)), plain) << "round " << round;
        (plain ? touched : missed)++;

        // Four at once, this one in a lane chosen at random.
        Physics::FourBoxes four;
        std::array<Bounds, 4> boxes;
        for (int lane = 0; lane < 4; ++lane) {
            boxes[lane] = lane == round % 4 ? bounds : box(track.ray.At(share(random) * 30));
            for (int axis = 0; axis < 3; ++axis) {
                four.min[axis][lane] = boxes[lane].min[axis];
                four.max[axis][lane] = boxes[lane].max[axis];
            }
        }
        int expected = 0;
        // One bit for each lane: touches in lanes 0 and 2 give 1 + 4 = 5.
        for (int lane = 0; lane < 4; ++lane) expected |= PlainlyTouches(track, boxes[lane]) << lane;
        ASSERT_EQ(track.PrepareFour().Touches(track, four), expected) << "round " << round;

        const Area area{box(bounds.min)};
        ASSERT_EQ(area.Prepare().Touches(area, Physics::LanesOf(bounds)), Physics::Overlap(area.box, bounds));
    }
    // Guards the random data: if nearly all boxes were hit or missed, the agreement above would
    // prove little.
    EXPECT_GT(touched, 2000);
    EXPECT_GT(missed, 2000);
}

}  // namespace
