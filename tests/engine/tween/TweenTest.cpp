/*
 * Checks easing curves, tweens built in code and the Tweener component by running a known stretch
 * of time and comparing positions with values worked out by hand. Callbacks push what they see
 * into vectors, so the order and number of reports are tested together with the values.
 */
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "support/Testing.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const EnumMember& member : EnumMembers<Ease>()) {
        float previous = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = Eased(static_cast<Ease>(member.value), static_cast<float>(step) / 1000);
            // The exchange hands back the last value while storing the new one, so neighbours a
            // thousandth apart may differ by 0.02 at most. At step 0 the neighbour is 0, which
            // also pins the start.
            ASSERT_NEAR(value, std::exchange(previous, value), 0.02f) << member.name << " at " << step;
        }
        EXPECT_EQ(previous, 1) << member.name;
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    // This is the bottom of the dip after the first bounce, where the curve falls back to 0.75.
    EXPECT_NEAR(Eased(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-5f);
}

TEST(Tween, AChainRunsItsPartsInTurnEachFromTheValueOfItsMoment) {
    for (const double rate : {10.0, 60.0}) {
        Object& note = Object::Create("Note");
        std::vector<float> seen;
        const auto look = [&] { seen.push_back(note.Position().x); };
        Tween::Chain(note)
            .Then(Tweens::Move(note, {2, 0, 0}, 0.25f))
            .Call(&note, look)
            .Wait(0.25f)
            .Then(Tweens::Move(note, {4, 0, 0}, 1).Easing(Ease::Linear))
            .With(Tweens::Scale(note, Vec3(3), 0.5f).After(0.5f))
            .OnDone(&note, look)
            .Play();
        // The chain is expected to run on although its target is inactive from here.
        note.SetActive(false);

        RunSeconds(1, rate);
        // The second move starts at 0.5 s from x = 2, so after 1 s it is halfway to 4, at 3. Had
        // it taken its start when the chain was built, it would be at 2. At 10 frames a second the
        // first move ends between frames, so the time left over must pass to the next part.
        EXPECT_NEAR(note.Position().x, 3, 1e-4f);
        EXPECT_NEAR(note.LocalScale().x, 1, 1e-4f);
        RunSeconds(0.5, rate);
        EXPECT_EQ(note.LocalScale(), Vec3(3));
        RunSeconds(0.5, rate);
        EXPECT_THAT(seen, ElementsAre(2, 4));
    }
}

TEST(Tween, ReportsEveryLoopOfAYoyoEvenWithinOneFrame) {
    const Tracked light;
    float alpha = 0;
    std::vector<float> atLoopEnds;
    Tweens::Value(light, 0, 1, 0.02f, [&](float value) { alpha = value; })
        .Yoyo(4)
        .OnLoop(&light, [&](int) { atLoopEnds.push_back(alpha); })
        .Play();
    // The four runs take 0.08 s together, less than one frame of 0.1 s. The value must still be
    // set to its end before each loop is reported.
    RunFrames(2, 10);
    EXPECT_THAT(atLoopEnds, ElementsAre(1, 0, 1, 0));
}

TEST(Tween, EndsSilentlyWhenKilledOrWhenItsTargetOrListenerGoes) {
    Object &killed = Object::Create("Killed"), &destroyed = Object::Create("Destroyed");
    Object& listener = Object::Create("Listener");
    int calls = 0;
    const auto count = [&] { ++calls; };
    Tweens::Scale(listener, Vec3(2), 1).OnDone(&destroyed, count).Play();
    Tweens::Scale(destroyed, Vec3(2), 1).OnDone(&listener, count).Play();
    // The first call kills the chain that is running it, so the second must not follow.
    Tween::Chain(killed).Call(&killed, [&] { Tween::KillAll(&killed); }).Call(&killed, count).Play();
    Destroy(destroyed);
    RunSeconds(2);
    EXPECT_EQ(calls, 0);
}

TEST(Tweener, TurnsRoundWhereItIsAndReportsOncePerRunAlreadyStopped) {
    Object& door = Spawn(R"({"position": [10, 0, 0], "components": {
        "Tweener": {"duration": 1, "ease": "Linear", "tracks": [{"move": [0, [6, 0, 0]]}]}}})");
    auto& tweener = door.Require<Tweener>();
    std::vector<float> reports;
    tweener.OnCompleted.Subscribe(&door, [&] {
        EXPECT_FALSE(tweener.IsPlaying());
        // Rounding removes float error, as the reports are compared exactly.
        reports.push_back(std::round(door.Position().x));
    });
    Time::SetScale(0);

    tweener.PlayForwards();
    RunSeconds(0.5);
    EXPECT_NEAR(door.Position().x, 13, 1e-3f);
    tweener.PlayBackwards();
    RunSeconds(0.5);
    // Turning round at 13 leaves half the track, so 0.5 s brings the door back to 10.
    EXPECT_THAT(reports, ElementsAre(10));

    tweener.PlayForwards();
    tweener.Complete();
    tweener.Complete();
    tweener.PlayForwards();
    RunSeconds(2);
    // Two more runs give two more reports, although Complete was called twice.
    EXPECT_THAT(reports, ElementsAre(10, 16, 16));
}

TEST(Tweener, AnEndlessRunStandsWhereItsClockHasItWhenAPictureIsDrawn) {
    Object& prize = Spawn(R"({"position": [0, 1, 0], "components": {
        "Tweener": {"playOnEnable": true, "unscaled": false, "loops": -1, "yoyo": true, "duration": 1, "ease": "Linear",
                    "tracks": [{"move": [[0, 0, 0], [0, 0.1, 0]]}]}}})");
    auto& tweener = prize.Require<Tweener>();
    RunSeconds(1.25);
    EXPECT_EQ(prize.Position().y, 1) << "frames alone move nothing";
    EXPECT_TRUE(tweener.IsPlaying());
    Tweener::ShowEndlessRuns();
    // After 1.25 s the run is a quarter into its way back: 0.1 less 0.025 is 0.075 above the base
    // of 1.
    EXPECT_NEAR(prize.Position().y, 1.075f, 1e-4f) << "on its way back";

    Time::SetScale(0);
    RunSeconds(1);
    Tweener::ShowEndlessRuns();
    EXPECT_NEAR(prize.Position().y, 1.075f, 1e-4f) << "its clock stands";

    Time::SetScale(1);
    tweener.Stop();
    RunSeconds(0.5);
    Tweener::ShowEndlessRuns();
    EXPECT_NEAR(prize.Position().y, 1.075f, 1e-4f);
    EXPECT_FALSE(tweener.IsPlaying());
    tweener.PlayForwards();
    RunSeconds(0.1);
    Tweener::ShowEndlessRuns();
    // PlayForwards resumes the leg that was under way, here the one going down: 0.1 s takes 0.01
    // off 0.075.
    EXPECT_NEAR(prize.Position().y, 1.065f, 1e-4f) << "from where it stood";
}
