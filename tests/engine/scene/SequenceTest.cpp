/*
 * Runs coroutine sequences on a small test component and checks how far they get in a given time
 * or number of frames. The coroutines report through one shared counter, steps, which a test
 * compares with a number worked out from the clock. Because that counter is global, NewActor
 * zeroes it, and an actor left counting would spoil the next case.
 */
#include "support/Testing.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace {

int steps = 0;

struct Actor : Component {
    SequenceHandle handle;

    Sequence Count(Wait wait) {
        // The increment is the loop's step expression, so a wait counts once it has ended and the
        // one in progress does not.
        for (;; ++steps) co_await wait;
    }

    Sequence DoThenCount(std::function<void(Actor&)> act) {
        co_await NextFrame();
        act(*this);
        co_await Count(NextFrame());
    }

    Sequence Step(int frames) {
        for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
        ++steps;
    }

    Sequence Steps(int count, int frames) {
        for (int step = 0; step < count; ++step) co_await Step(frames);
    }

    Sequence StepAfter(SequenceHandle other) {
        co_await other;
        ++steps;
    }
};

Actor& NewActor() {
    steps = 0;
    return Object::Create("Actor").Add<Actor>();
}

}  // namespace

// At scale 0.5 a second holds 0.5 s of game time, so a 0.1 s wait ends 5 times. A wait of 0 s
// still takes a frame, hence 60.
TEST(Sequence, EachWaitFollowsItsOwnClock) {
    const struct {
        Wait wait;
        float timeScale;
        int stepsInASecond;
    } cases[] = {{NextFrame(), 0, 60},  {EndOfFrame(), 0, 60},  {FixedStep(), 1, 50},
                 {FixedStep(), 0, 0},   {Seconds(0.1f), 1, 10}, {Seconds(0.1f), 0.5f, 5},
                 {Seconds(0.1f), 0, 0}, {Seconds(0), 1, 60},    {RealSeconds(0.1f), 0, 10}};
    for (const auto& [wait, timeScale, expected] : cases) {
        Actor& actor = NewActor();
        Time::SetScale(timeScale);
        actor.Start(actor.Count(wait));
        RunSeconds(1);
        EXPECT_EQ(steps, expected) << EnumName(wait.kind) << ' ' << wait.seconds << " at scale " << timeScale;
        DestroyNow(&actor);
    }
}

TEST(Sequence, StopsWithItsObjectButNotWithItsComponentBeingDisabled) {
    const struct {
        const char* what;
        std::function<void(Actor&)> act;
        bool goesOn;
    } cases[] = {
        {"disabled", [](Actor& actor) { actor.SetEnabled(false); }, true},
        {"stopped", [](Actor& actor) { actor.handle.Stop(); }, false},
        {"all stopped", [](Actor& actor) { actor.StopAllSequences(); }, false},
        {"off and on", [](Actor& actor) { actor.Owner().SetActive(false), actor.Owner().SetActive(true); }, false},
        {"component destroyed", [](Actor& actor) { DestroyNow(&actor); }, false},
        {"object destroyed", [](Actor& actor) { DestroyNow(&actor.Owner()); }, false},
        {"object doomed", [](Actor& actor) { Destroy(actor.Owner()); }, false},
    };
    for (const auto& [what, act, goesOn] : cases) {
        Actor& actor = NewActor();
        // Some cases destroy the actor, and actor.handle with it, so the checks below read a copy.
        const SequenceHandle handle = actor.handle = actor.Start(actor.DoThenCount(act));
        RunFrames(5);
        // The first of the 5 frames goes to the act, which leaves 4 to count.
        EXPECT_EQ(steps, goesOn ? 4 : 0) << what;
        EXPECT_EQ(handle.IsRunning(), goesOn) << what;
        handle.Stop();
    }
}

TEST(Sequence, NestedOnesAddNoFramesAndMayAllFinishInsideTheStart) {
    Actor& actor = NewActor();
    EXPECT_FALSE(actor.Start(actor.Steps(200'000, 0)).IsRunning());
    EXPECT_EQ(std::exchange(steps, 0), 200'000);

    // The inner steps end in frames 2 and 4, and the follower resumes within frame 4, so the
    // counter reads 1 after 3 frames and 3 after the next.
    actor.Start(actor.StepAfter(actor.Start(actor.Steps(2, 2))));
    RunFrames(3);
    EXPECT_EQ(steps, 1);
    RunFrames(1);
    EXPECT_EQ(steps, 3);
}

TEST(Sequence, AFailureEndsOnlyThatSequence) {
    Actor& actor = NewActor();
    const SequenceHandle failing = actor.Start(actor.DoThenCount([](Actor&) { throw std::runtime_error("jammed"); }));
    actor.Start(actor.Count(NextFrame()));
    LogCapture log;

    RunFrames(3);

    EXPECT_THAT(log.errors, ElementsAre("Actor:Actor: jammed"));
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(steps, 3);
}

TEST(Sequence, DelayedCallsOutliveDeactivationButNotTheirComponent) {
    Actor& actor = NewActor();
    actor.After(0.5f, [] { steps += 1000; });
    // At 60 frames a second, rounding each interval up to whole frames would give 30 calls.
    // Getting 40 needs the remainder carried over.
    actor.Every(0.025f, 0.025f, [] { ++steps; });
    actor.Owner().SetActive(false);

    RunSeconds(1);
    EXPECT_EQ(steps, 1040);
    DestroyNow(&actor);
    RunSeconds(1);
    EXPECT_EQ(steps, 1040);
}
