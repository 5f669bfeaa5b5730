/*
 * Measures the cost of animating eight soldiers, first left alone, then with the positions of some
 * of their objects read after each frame. The same soldiers serve all three measurements, so the
 * figures can be compared to see what the reads cost.
 */
#include "Bench.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"

using namespace Engine;

BENCHMARK(Animation) {
    std::vector<Object*> muzzles, bones;
    for (int index = 0; index < 8; ++index) {
        Object& soldier = Instantiate(Content::Template("characters/SoldierRed"), Vec3(index * 3, 0, 0), Quat());
        Animator& animator = soldier.Require<Animator>();
        animator.SetFloat("Forwards", 0.7f);
        animator.SetFloat("Horizontal", 0.3f);
        animator.SetBool("Engaging", true);
        muzzles.push_back(soldier.FindDescendant("Muzzle"));
        // The enumeration's names are looked up as object names, so HumanBone and the template
        // must agree on them.
        for (const EnumMember& bone : EnumMembers<HumanBone>()) bones.push_back(soldier.FindDescendant(bone.name));
    }

    const auto measure = [](std::string_view what, const std::vector<Object*>& read) {
        constexpr int Seconds = 10, Rate = 60;
        const auto run = [&] {
            for (int frame = 0; frame < Seconds * Rate; ++frame) {
                Bench::Simulate(1.0 / Rate);
                for (const Object* object : read) object->Position();
            }
        };
        // A run is 600 frames, so a median of 50 ms is reported as 5 ms per simulated second.
        Bench::Report(what, Bench::MedianCpuMilliseconds(9, run) / Seconds, "ms per simulated second");
    };
    measure("eight running soldiers whom nobody looks at", {});
    measure("with their muzzles read in every frame", muzzles);
    measure("with all their bones read in every frame", bones);
}
