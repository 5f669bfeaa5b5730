/*
 * Walks a capsule through the dock map goal by goal, in coarse and then in fine time steps, and
 * checks that it arrives at each goal. The route ends where it begins, so the second step size
 * starts from the first one's finish.
 */
#include "engine/physics/CapsuleController.h"
#include "engine/scene/Scene.h"
#include "support/Testing.h"

using namespace Engine;

TEST(Dock, StairsAndRampLeadOverTheDeckAndDoorsThroughTheShed) {
    constexpr float Speed = 5, Sinking = 3;
    const Vec3 route[] = {{0, 0, -10},    {0, 2.8f, 0}, {-14, 0, 0}, {-17, 0, 4},  {-17, 0, 11}, {-17, 0, 4},
                          {-13, 0, 0.5f}, {0, 2.8f, 0}, {0, 0, 10},  {0, 2.8f, 0}, {0, 0, -10}};
    Scene::LoadNow("test/Dock");
    Object& walker = Testing::Spawn(R"({"components": {
        "CapsuleController": {"center": [0, 0.9, 0], "height": 1.8, "radius": 0.4}}})");
    walker.SetPosition(route[0]);

    for (const float step : {1.0f / 30, 1.0f / 144}) {
        for (const Vec3& goal : route) {
            const auto rest = [&] { return Math::Flat(goal - walker.Position()); };
            // Half as much time again as the flat distance needs: 10 m at 5 m/s gives 3 s.
            for (float timeLeft = Math::Length(rest()) / Speed * 1.5f; timeLeft > 0; timeLeft -= step) {
                const Vec3 motion = Math::ClampLength(rest(), Speed * step) + Axis::Down * Sinking * step;
                walker.Require<CapsuleController>().Move(motion);
            }
            ASSERT_THAT(walker.Position(), IsNear(goal, 0.1f)) << "in steps of " << step << " s";
        }
    }
}
