/*
 * Drives puppets through clips and graphs added as in-memory content, then compares bones,
 * parameters and event calls after a set time. SetUp adds the shared content before a test calls
 * Build, which spawns the puppet and finds the parts that the tests read. The hips mainly show the
 * body layer, the head the upper layer and the left hand the limb and IK work. Further tests play
 * clips without a graph or sample a Track directly.
 */
#include "engine/animation/Animator.h"

#include <cstring>

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/UIGroup.h"
#include "engine/content/Content.h"
#include "support/Testing.h"

using namespace Engine;
using namespace Testing;

namespace {

// Records clip events by their number and moves by a count. The late and IK hooks run whatever
// function a test has put in.
class Puppeteer : public Component {
public:
    static void Describe(Type<Puppeteer>& type) { type.Method("Step", &Puppeteer::Step); }

    std::vector<int> steps;
    // Both start as empty lambdas because calling an empty std::function throws.
    std::function<void()> late = [] {}, ik = [] {};
    int moves = 0;

private:
    void Step(int foot) { steps.push_back(foot); }
    void OnCreate() override { WatchMoves(); }
    void OnMoved() override { ++moves; }
    void OnLateFrame() override { late(); }
    void OnAnimatorIK() override { ik(); }
};

void AddClip(const std::string& name, const std::string& json) {
    Content::AddFile("clips/puppet/" + name + ".json", json);
}

/// A clip that holds the hips at one offset.
void AddStill(const std::string& name, const std::string& move) {
    AddClip(name, R"({"length": 1, "loop": true, "keys": [{"bones": {"Hips": {"move": )" + move + "}}}]}");
}

class Puppet : public testing::Test {
protected:
    void SetUp() override {
        AddStill("Stand", "[0, 0, 0]");
        AddStill("Ahead", "[0, 0, 1]");
        AddStill("Right", "[1, 0, 0]");
        AddClip("Back", R"({"length": 1, "loop": true, "keys": [{"bones": {"Hips": {"move": [0, 0, -1]}}}]})");
        AddClip("Left", R"({"from": "puppet/Right", "mirror": true})");
        // Up by 1 at half time and down again at 1 s, while the root travels 2 ahead and Lift
        // climbs from 0 to 4. The events sit on the first and the last instant, where they are
        // easily lost.
        AddClip("Hop", R"({"keys": [{"bones": {"Hips": {"move": [0, 0, 0]}}, "travel": [0, 0, 0]},
                                    {"time": 0.5, "bones": {"Hips": {"move": [0, 1, 0]}}},
                                    {"time": 1, "bones": {"Hips": {"move": [0, 0, 0]}}, "travel": [0, 0, 2]}],
            "curves": {"Lift": [[0, 0], [1, 4]]},
            "events": [{"call": "Step", "with": 1}, {"time": 1, "call": "Step", "with": 2}]})");
        AddClip("March",
                R"({"from": "puppet/Hop", "loop": true, "events": [{"time": 0.5, "call": "Step", "with": 3}]})");
        AddClip("Nod", R"({"length": 9, "keys": [{"bones": {"Head": [40, 0, 0], "Grip": {"move": [0, 0.2, 0]}}}]})");
        // Hop waits on a trigger, which is used up, while March waits on Mode == 2, which stays
        // true. Hop is locked against other transitions and, being solo, silences the layer above.
        // March squeezes its 1 s clip into 0.5 s.
        Content::AddFile("animators/Puppet.json", R"({"clips": ["puppet"],
            "parameters": {"X": 0, "Z": 0, "Hop": "trigger", "Mode": -1, "Nod": false, "Lift": 0},
            "layers": {
              "Body": {"any": [{"to": "Hop", "when": "Hop", "fade": 0}, {"to": "March", "when": "Mode == 2", "fade": 0}],
                "states": {
                  "Walk": {"by": ["X", "Z"], "blend": {"Stand": 0, "Ahead": [0, 1], "Right": [1, 0], "Back": [0, -1], "Left": [-1, 0]}},
                  "Line": {"by": "X", "blend": {"Stand": 0, "Ahead": 1, "Right": 3}},
                  "Hop": {"solo": true, "locked": true, "next": "Walk"},
                  "March": {"seconds": 0.5}}},
              "Top": {"states": {"Still": {"clip": null, "exits": [{"to": "Nod", "when": "Nod", "fade": 0.5}]}, "Nod": {}}}}})");
    }

    // The fields are pasted after the graph's name within the Animator, so they must begin with a
    // comma. The arm has two lengths of 0.3 and is slightly bent at rest by the forearm's turn.
    void Build(const std::string& fields = "") {
        root = &Spawn(R"({"components": {"Animator": {"graph": "Puppet")" + fields + R"(}}, "children": [
            {"name": "Grip", "position": [0.1, 0, 0.4]}, {"name": "Pole", "position": [0, -5, 0]},
            {"name": "Hips", "children": [{"name": "Head", "position": [0, 1, 0]},
                {"name": "LeftUpperArm", "children": [{"name": "LeftForearm", "position": [0, -0.3, 0], "rotation": [-20, 0, 0],
                    "children": [{"name": "LeftHand", "position": [0, -0.3, 0]}]}]}]}]})");
        animator = root->Find<Animator>();
        puppeteer = &root->Add<Puppeteer>();
        hips = root->FindDescendant("Hips");
        head = root->FindDescendant("Head");
        hand = root->FindDescendant("LeftHand");
    }

    Object *root{}, *hips{}, *head{}, *hand{};
    Animator* animator{};
    Puppeteer* puppeteer{};
};

TEST_F(Puppet, BlendsByOneOrTwoParameters) {
    Build();
    // Weights add up to 1: at (-0.2, -0.3) Left gets 0.2, Back 0.3 and Stand the remaining 0.5. At
    // (2, 2), beyond the clips, Ahead and Right share evenly. On Line, 2 lies midway between Ahead
    // at 1 and Right at 3, while -1 and 7 stop at the end clips.
    const struct {
        const char* state;
        Vec2 values;
        Vec3 expected;
    } cases[] = {{"Walk", {0, 0}, {0, 0, 0}},
                 {"Walk", {0, 0.5f}, {0, 0, 0.5f}},
                 {"Walk", {-0.2f, -0.3f}, {-0.2f, 0, -0.3f}},
                 {"Walk", {2, 2}, {0.5f, 0, 0.5f}},
                 {"Line", {-1, 0}, {0, 0, 0}},
                 {"Line", {2, 0}, {0.5f, 0, 0.5f}},
                 {"Line", {7, 0}, {1, 0, 0}}};
    for (const auto& [state, values, expected] : cases) {
        animator->Play(state);
        animator->SetFloat("X", values.x);
        animator->SetFloat("Z", values.y);
        RunFrames();
        EXPECT_THAT(hips->Position(), IsNear(expected, 1e-5f)) << state << ' ' << values.x;
    }
    EXPECT_EQ(animator->CurrentClip()->AssetName(), "Right");
}

TEST_F(Puppet, ATriggerPlaysAStateOnceWithItsEventsCurvesAndTravel) {
    Build(R"(, "applyRootMotion": true)");
    // A quarter turn makes forward point along x, so the clip's travel of 2 along z must end at x
    // = 2.
    root->SetEulerAngles({0, 90, 0});
    animator->SetTrigger("Hop");
    RunSeconds(0.5);
    // Halfway through Hop the height peaks and Lift is 4 * 0.5 = 2. The trigger already reads
    // false, since taking the transition used it up.
    EXPECT_NEAR(hips->Position().y, 1, 0.01f);
    EXPECT_NEAR(animator->GetFloat("Lift"), 2, 0.1f);
    EXPECT_FALSE(animator->GetBool("Hop"));

    RunSeconds(0.6);
    EXPECT_TRUE(animator->IsInTransition());
    RunSeconds(1);
    EXPECT_EQ(animator->StateName(), "Walk");
    EXPECT_THAT(puppeteer->steps, testing::ElementsAre(1, 2));
    EXPECT_THAT(root->Position(), IsNear(Vec3(2, 0, 0), 1e-4f));
    EXPECT_EQ(animator->GetFloat("Lift"), 0);
}

TEST_F(Puppet, ALastingConditionWaitsForALockedStateAndThenLetsItsLoopRun) {
    Build(R"(, "applyRootMotion": true)");
    animator->Play("Hop");
    // Mode stays 2 throughout. Hop is locked, so March has to wait for its end; after that the
    // condition, still true, must not restart March in each frame.
    animator->SetInt("Mode", 2);
    RunSeconds(0.9);
    EXPECT_EQ(animator->StateName(), "Hop");

    ASSERT_TRUE(RunUntil([&] { return animator->StateName() == "March"; }));
    RunSeconds(1.5);
    // In 1.5 s March runs three rounds of 0.5 s, each with one event and 2 of travel; with Hop's
    // own 2 that makes z = 2 + 3 * 2 = 8.
    EXPECT_THAT(puppeteer->steps, testing::ElementsAre(1, 2, 3, 3, 3));
    EXPECT_NEAR(root->Position().z, 8, 0.05f);
}

TEST_F(Puppet, AnUpperLayerFadesInOverItsOwnBonesAndYieldsToASoloState) {
    Build();
    animator->SetFloat("Z", 1);
    animator->SetBool("Nod", true);
    RunSeconds(0.25);
    EXPECT_NEAR(head->EulerAngles().x, 20, 0.1f);
    RunSeconds(0.5);
    EXPECT_NEAR(head->EulerAngles().x, 40, 0.01f);
    EXPECT_EQ(hips->Position().z, 1);

    animator->SetTrigger("Hop");
    // Hop enters without a fade and is solo, so one frame is enough to take the nod away.
    RunFrames();
    EXPECT_EQ(head->EulerAngles().x, 0);
}

TEST_F(Puppet, ThePoseIsTheSameWheneverItIsReadAndLateWritesLastOneFrame) {
    Build();
    Puppeteer& watcher = head->Add<Puppeteer>();
    animator->SetFloat("Z", 1);
    RunFrames();
    animator->SetFloat("Z", -1);
    animator->Play("Hop");
    EXPECT_EQ(head->Position(), Vec3(0, 1, 1));

    watcher.moves = 0;
    // The turn is added in each late frame. If the animator did not set the hips anew each time,
    // the angle would grow by 30 a frame instead of staying at 30.
    puppeteer->late = [&] { hips->Rotate({0, 30, 0}); };
    RunSeconds(0.5);
    EXPECT_EQ(watcher.moves, 1);
    EXPECT_NEAR(head->EulerAngles().y, 30, 0.01f);
    EXPECT_NEAR(head->Position().y, 2, 0.01f);
}

TEST_F(Puppet, DisablingFreezesAndDeactivatingResets) {
    Build();
    animator->SetInt("Mode", 2);
    // March plays at double speed, so 0.25 s reaches the key at 0.5, with height 1.
    RunSeconds(0.25);
    animator->SetEnabled(false);
    RunSeconds(0.2);
    EXPECT_NEAR(hips->Position().y, 1, 0.01f);

    animator->SetEnabled(true);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(animator->GetInt("Mode"), -1);
    EXPECT_EQ(hips->Position().y, 0);

    animator->Play("Hop");
    RunSeconds(0.5);
    Destroy(*head);
    Destroy(*animator);
    RunFrames(2);
    EXPECT_NEAR(hips->Position().y, 1, 0.01f);
}

TEST_F(Puppet, ADampedValueArrives) {
    Build();
    animator->SetFloat("X", 3);
    // The call before set 3 at once; this one moves towards 2 with a damping time of 0.1 s and a
    // step of 0.02 s. After 60 more steps it must equal 2 exactly, not merely come close.
    animator->SetFloat("X", 2, 0.1f, 0.02f);
    EXPECT_GT(animator->GetFloat("X"), 2.5f);
    for (int frame = 0; frame < 60; ++frame) animator->SetFloat("X", 2, 0.1f, 0.02f);
    EXPECT_EQ(animator->GetFloat("X"), 2);
}

TEST_F(Puppet, ALimbFollowsItsGoalWithTheElbowTowardsThePole) {
    Build(R"(, "limbs": [{"end": "LeftHand", "goal": "Grip", "pole": "Pole"}])");
    root->SetPose({3, 0, 0}, Math::Euler(0, 70, 0));
    animator->Play("Nod");
    RunFrames();
    // Nod lifts Grip by 0.2 from (0.1, 0, 0.4). The check is made in the root's own space because
    // the root is moved and turned.
    EXPECT_THAT(root->PointToLocal(hand->Position()), IsNear(Vec3(0.1f, 0.2f, 0.4f), 1e-4f));
    EXPECT_LT(hand->Parent()->Position().y, 0);

    // With the hips 1 back the goal is about 1.42 away, beyond the arm's 0.3 + 0.3, so the arm
    // stretches to 0.6 and no further.
    animator->SetFloat("Z", -1);
    RunFrames();
    EXPECT_NEAR(Math::Distance(hand->Position(), hips->Position()), 0.6f, 1e-3f);
}

TEST_F(Puppet, TheIKPassReachesAndLooksByItsWeights) {
    Build(R"(, "ikPass": true)");
    const Vec3 rest = hand->Position(), goal{0.2f, -0.2f, 0.3f};
    for (const float weight : {1.0f, 0.5f, 0.0f}) {
        puppeteer->ik = [&] {
            animator->Goal(HumanBone::LeftHand) = {goal, Quat(), weight, 0};
            // The point lies 90 degrees to the right at head height, but the clamp lets the head
            // turn by 60 at full weight, and so by 30 at half.
            animator->Look() = {.position = {5, 1, 0}, .weight = weight, .clamp = 2.0f / 3};
        };
        RunFrames(3);
        EXPECT_THAT(hand->Position(), IsNear(Math::Lerp(rest, goal, weight), 1e-4f)) << weight;
        EXPECT_NEAR(head->EulerAngles().y, 60 * weight, 0.1f);
    }
}

TEST_F(Puppet, AnExtendedGraphTakesItsOwnClipsFirst) {
    // Both folders now have a Stand. The giant's, taken from Ahead, must win, which shows as z = 1
    // although X and Z are 0.
    Content::AddFile("clips/giant/Stand.json", R"({"from": "puppet/Ahead"})");
    Content::AddFile("animators/Giant.json", R"({"from": "Puppet", "clips": ["giant", "puppet"]})");
    const Object& giant = Spawn(R"({"components": {"Animator": {"graph": "Giant"}}, "children": [{"name": "Hips"}]})");
    EXPECT_EQ(giant.Child(0).Position().z, 1);
}

TEST_F(Puppet, FaultyGraphsAndClipsAreLoadErrors) {
    AddClip("Backwards", R"({"keys": [{"time": 1}, {"time": 0.5}]})");
    AddClip("Unposed", R"({"keys": [{"time": 1, "pose": "Bow"}]})");
    const std::pair<std::string, std::string> cases[] = {
        {R"({"next": "Fly"})", "no state Fly"},
        {R"({"clip": "Fly"})", "no clip Fly"},
        {R"({"exits": [{"to": "Walk", "when": "!Tired"}]})", "no parameter Tired"},
        {R"({"exits": [{"to": "Walk", "when": "X > far"}]})", "expected a number"},
        {R"({"clip": "Backwards"})", "rise in time"},
        {R"({"clip": "Unposed"})", "no pose Bow"}};
    for (int index = 0; const auto& [state, fault] : cases) {
        const std::string name = fmt::format("Faulty{}", index++);
        Content::AddFile("animators/" + name + ".json",
                         R"({"from": "Puppet", "layers.Body.states.Hop": )" + state + "}");
        EXPECT_THAT([&] { Content::Load<AnimatorGraph>(name); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault)));
    }
}

TEST_F(Puppet, TheClipPlayerPlaysOneClipToItsEndInUnscaledTime) {
    Object& object =
        Spawn(R"({"components": {"ClipPlayer": {"clips": ["puppet/Hop", "puppet/Right"], "clock": "Unscaled"}},
        "children": [{"name": "Hips", "position": [5, 0, 0]}]})");
    ClipPlayer& player = object.Require<ClipPlayer>();
    Time::SetScale(0);
    player.PlayDefault();
    RunSeconds(0.5);
    EXPECT_THAT(object.Child(0).Position(), IsNear(Vec3(5, 1, 0), 0.01f));
    RunSeconds(0.6);
    EXPECT_FALSE(player.IsPlaying());

    player.Play("Right");
    // Play poses at once, without a frame, and adds the clip's offset to the resting x = 5.
    EXPECT_EQ(object.Child(0).Position(), Vec3(6, 0, 0));
    EXPECT_THROW(player.Play("Left"), std::invalid_argument);
}

TEST(ClipPlayer, SlidesAndFadesACanvasElementFromItsAnchoredPlace) {
    const Object& canvas = Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"anchor": "top-right", "at": [-20, -30], "size": [100, 40], "components": {"ClipPlayer": {"playOnEnable": true,
            "clips": [{"keys": [{"bones": {".": {"move": [200, 0, 0], "alpha": 0}}},
                                {"time": 1, "bones": {".": {"move": 0, "alpha": 1}}}]}]}}}]})");
    const Object& element = canvas.Child(0);
    // From its place at x = -20 the element starts 200 to the right, at 180, and is halfway at 80.
    // Time runs on after the checks, so the rows stand for 0, 0.5 and 1 s.
    for (const auto& [x, alpha] : {std::pair{180.0f, 0.0f}, {80.0f, 0.5f}, {-20.0f, 1.0f}}) {
        EXPECT_THAT(element.Require<UIRect>().Position(), IsNear(Vec2(x, -30), 0.1f));
        EXPECT_NEAR(element.Require<UIGroup>().Alpha(), alpha, 0.01f);
        RunSeconds(0.5);
    }
}

TEST(Track, PassesItsKeysWithoutOvershootAndClosesALoop) {
    Track track;
    for (const auto& [time, height] : {std::pair{0.2f, 0.0f}, {0.4f, 0.0f}, {0.5f, 1.0f}, {0.9f, 0.5f}}) {
        track.Add(time, Vec3(height));
    }
    // The two equal keys and the steep rise to 1 are where a curve could dip below 0 or pass 1.
    // Closing over a length of 1 joins the key at 0.9 to the one at 0.2 of the next round.
    track.Smooth(1);
    EXPECT_EQ(track.Sample(0.5f).y, 1);
    EXPECT_NEAR(track.Sample(0).y, track.Sample(1).y, 1e-5f);
    for (float time = 0; time < 1; time += 0.01f) {
        EXPECT_THAT(track.Sample(time).y, testing::AllOf(testing::Ge(-1e-6f), testing::Le(1)));
    }
}

TEST(Track, ASearchFromAHintFindsTheSameKeysAsOneFromTheStart) {
    Track track;
    for (const auto& [time, height] : {std::pair{0.2f, 0.0f}, {0.4f, 0.3f}, {0.5f, 1.0f}, {0.9f, 0.5f}}) {
        track.Add(time, Vec3(height));
    }
    track.Smooth(1);
    // On, back, on a key, out of the span both ways, jumps, and no number at all.
    std::uint32_t hint = 0;
    for (const float time : {0.0f, 0.25f, 0.3f, std::nanf(""), 0.45f, 0.4f, 0.2f, 0.1f, 0.5f, 0.95f, 1.2f, 0.41f, -1.0f,
                             0.9f, 0.899f, Math::Infinity, 0.6f}) {
        const Vec3 plain = track.Sample(time), hinted = track.Sample(time, hint);
        // Bytes are compared because a NaN does not equal itself.
        EXPECT_EQ(std::memcmp(&plain, &hinted, sizeof(Vec3)), 0) << time;
    }
}

}  // namespace
