/*
 * Plays the weapon view models' animators from their templates and checks them by state name, clip
 * name and muzzle position. Each test draws a weapon, sets integer parameters as requests, and
 * puts them back to -1 so that the action is not asked for again. One test is about where the
 * muzzle comes to rest, the other about how many shells a reload pushes in.
 */
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "support/Testing.h"

using namespace Engine;
using namespace Testing;

namespace {

Animator& Drawn(const std::string& weapon) {
    Animator& animator = Instantiate(Content::Template("viewmodels/" + weapon)).Require<Animator>();
    // EXPECT lets the helper still return the animator when the weapon is not ready within half a
    // second.
    EXPECT_TRUE(RunUntil([&] { return animator.StateName() == "Ready"; }, 0.5));
    return animator;
}

void SetFor(Animator& animator, ParameterName parameter, int value, double seconds) {
    animator.SetInt(parameter, value);
    RunSeconds(seconds);
    animator.SetInt(parameter, -1);
}

TEST(ViewModel, ReturnsToItsSightsAfterAShotAndAReload) {
    for (const char* weapon : {"Ranger", "Sidekick", "Wasp", "Breacher", "Trident", "Longbow", "Marshal", "Viper",
                               "Mauler", "Falcon", "Titan", "Thunder"}) {
        SCOPED_TRACE(weapon);
        Animator& animator = Drawn(weapon);
        const Object& muzzle = *animator.Owner().FindDescendant("Muzzle");
        animator.SetBool("Sight", true);
        RunSeconds(0.3);
        const Vec3 aimed = muzzle.Position();
        EXPECT_THAT(muzzle.Forward(), IsNear(Axis::Forward, 1e-4f));

        for (const auto& [action, value] : {std::pair{"Fire", 1}, {"Reload", 0}, {"Reload", 1}}) {
            SetFor(animator, action, value, 0.05);
            EXPECT_EQ(animator.StateName(), action);
            // The state can already be named Ready while a blend still moves the muzzle, so the
            // position is compared only after the transition.
            ASSERT_TRUE(RunUntil([&] { return animator.StateName() == "Ready" && !animator.IsInTransition(); }, 5));
            EXPECT_THAT(muzzle.Position(), IsNear(aimed, 1e-4f)) << action;
        }
        Destroy(animator.Owner());
    }
}

TEST(ViewModel, BreacherLoadsAsManyShellsAsItsReloadTakes) {
    constexpr double StartTime = 0.5, TimePerShell = 0.44;
    for (const int missing : {1, 2, 5, 8}) {
        Animator& animator = Drawn("Breacher");
        // For 2 missing shells: 0.5 + 0.88 = 1.38 seconds, half is 0.69, or frame 41 at 60 a
        // second. This moment is all that tells the animator how many shells to load.
        const int halfway = Math::ToInt((StartTime + missing * TimePerShell) / 2 * 60);
        int frame = 0, pushes = 0;
        std::string last;

        animator.SetInt("Reload", 1);
        ASSERT_TRUE(RunUntil([&] {
            if (++frame == halfway) animator.SetInt("Reload", -1);
            const std::string clip = animator.CurrentClip()->AssetName();
            // The exchange keeps the previous clip, so a push counts once however many frames it
            // lasts.
            if (std::exchange(last, clip) != clip && clip == "Push") ++pushes;
            return clip == "Close";
        }));
        EXPECT_EQ(pushes, missing);
    }
}

}  // namespace
