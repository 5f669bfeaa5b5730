/*
 * Measures the simulation on the dock: whole seconds with walking soldiers, single navigation and
 * physics queries, and soldiers falling as ragdolls. Whole seconds are divided down from longer
 * runs, and single queries from a batch over random places, as one call would be too short to
 * time.
 */
#include "Bench.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CapsuleController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

using namespace Engine;

namespace {

double MillisecondsPerSecond() {
    constexpr double Seconds = 60;
    return Bench::MedianCpuMilliseconds(5, [] { Bench::Simulate(Seconds); }) / Seconds;
}

/// The time of one call that is given two random places on the floor of the dock.
double MicrosecondsPer(const std::function<void(Vec3, Vec3)>& call) {
    // 1001 places make 1000 consecutive pairs, so the milliseconds of a whole pass equal the
    // microseconds of one call. They are drawn beforehand to keep the search for them out of the
    // timing.
    std::vector<Vec3> places;
    while (places.size() < 1001) places.push_back(NavMesh::NearestPoint(Random::InsideUnitSphere() * 35.0f).value());
    return Bench::MedianCpuMilliseconds(9, [&] {
        for (std::size_t index = 1; index < places.size(); ++index) call(places[index - 1], places[index]);
    });
}

}  // namespace

BENCHMARK(SoldiersCrossingTheDock) {
    Bench::Report("loading the dock with its navigation mesh and 8 soldiers",
                  Bench::CpuMilliseconds([] { Scene::LoadNow("test/DockCrossing"); }), "ms");
    Bench::Report("a second with 8 soldiers", MillisecondsPerSecond(), "ms");

    // Adds 24 soldiers to the 8 of the scene. They stay, so the smaller crowd has to be measured
    // first.
    for (int soldier = 8; soldier < 32; ++soldier) Instantiate(Content::Template("test/WanderingRed"));
    Bench::Report("a second with 32 soldiers", MillisecondsPerSecond(), "ms");
}

BENCHMARK(QueriesOnTheDock) {
    Scene::LoadNow("test/DockCrossing");
    Bench::Simulate(10);
    // Raised from the floor at both ends, as a line along the floor itself could strike it.
    const auto look = [](Vec3 from, Vec3 to) { Physics::Linecast(from + Axis::Up, to + Axis::Up); };
    Bench::Report("a line of sight", MicrosecondsPer(look), "us");
    Bench::Report("a path", MicrosecondsPer(NavMesh::FindPath), "us");

    auto& capsule = Object::Create("Walker").Add<CapsuleController>();
    const auto walk = [&](Vec3 from, Vec3 to) {
        // Each call starts from a new place, so the figure includes setting the position. The step
        // is 0.1 long however far the target is, and its downward part pushes the capsule towards
        // the floor.
        capsule.Owner().SetPosition(from + Axis::Up * 1.02f);
        capsule.Move(Math::Normalized(to - from) * 0.1f + Axis::Down * 0.2f);
    };
    Bench::Report("a move of a capsule controller", MicrosecondsPer(walk), "us");
}

BENCHMARK(Ragdoll) {
    Scene::LoadNow("test/Dock");
    Bench::Simulate(2);
    const auto fall = [] {
        Object& soldier = Instantiate(Content::Template("characters/SoldierRed"), {2.5f, 0, -27.8f}, Quat());
        Bench::Simulate(0.1);
        // An animator left on would go on posing the limbs that the physics is to move.
        soldier.Require<Animator>().SetEnabled(false);
        const std::vector<RigidBody*> bodies = soldier.FindAllInChildren<RigidBody>();
        for (RigidBody* body : bodies) {
            // Kinematic bodies don't fall by themselves, so each is released before it gets its
            // push. The random part differs from body to body, which makes the limbs tumble.
            body->SetKinematic(false);
            body->SetUseGravity(true);
            body->SetVelocity(Random::InsideUnitSphere() + Axis::Right * 3.0f);
        }
        Bench::Simulate(10);
        // Otherwise the fallen would pile up, and each of the 21 runs would simulate more bodies
        // than the last.
        DestroyNow(&soldier);
    };
    Bench::Report("a soldier's fall, and ten seconds of lying there", Bench::MedianCpuMilliseconds(21, fall), "ms");
}
