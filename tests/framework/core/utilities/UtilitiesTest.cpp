/*
 * Exercises the small helpers for files, JSON values, weighted picks, splines, random numbers and
 * sequences that end with a result. The file test writes below the temporary folder and builds on
 * what its earlier steps left there, so the order of its steps matters. The sequence test starts
 * WaitThenEnd through a Runner, lets frames pass and then compares how the runs ended. The other
 * tests work on values in memory alone.
 */
#include <set>

#include "engine/render/Texture.h"
#include "framework/core/JsonHelper.h"
#include "framework/core/utilities/Collections.h"
#include "framework/core/utilities/FileUtil.h"
#include "framework/core/utilities/RandomGenerator.h"
#include "framework/core/utilities/ResultSequence.h"
#include "framework/core/utilities/SplineUtilities.h"
#include "support/Testing.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;
using testing::ElementsAre;

namespace {

// An empty component, there only so that the sequences have something to run on.
struct Runner : Component {};

enum class Ending { Result, Nothing, Error };

// Waits the given number of frames and then ends in one of three ways. The parameters are taken by
// value because the coroutine keeps its own copies across the waits. With 0 frames it reaches its
// end without waiting for a frame.
Sequence WaitThenEnd(ResultSequence<int> result, int frames, Ending ending) {
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    if (ending == Ending::Error) throw std::range_error("broken");
    if (ending == Ending::Nothing) co_return;

    // Yielding the result must be the last thing that runs; being resumed after it is a failure.
    co_await result.Yield(6);
    ADD_FAILURE() << "went on after its result";
}

}  // namespace

TEST(FileUtil, PicturesAreEncodedByExtensionAndBadFilesGiveNone) {
    const Texture texture(Image(4, 2, {255, 0, 0, 255}));
    // The last extension decides, in either case of letters: a.b.JPG gives the JPEG signature, and
    // a name without an extension gives PNG.
    for (const auto& [name, magic] : {std::pair("new/a.b.JPG", "\xFF\xD8"), {"new/plain", "\x89PNG"}}) {
        FileUtil::SaveTo(&texture, TempFolder() / name);
        EXPECT_THAT(FileUtil::GetBinary(TempFolder() / name).value(), testing::StartsWith(magic));
        EXPECT_EQ(FileUtil::GetTexture(TempFolder() / name)->Size(), Vec2(4, 2));
    }

    // Overwrites the PNG with text, so the same path now holds something that cannot be decoded.
    FileUtil::SaveTo("short", TempFolder() / "new/plain");
    EXPECT_EQ(FileUtil::GetBinary(TempFolder() / "new/plain"), "short");
    {
        // The failed read moves the file away, which is why the same path has no bytes afterwards.
        // The braces end this capture before the next one begins.
        const LogCapture log;
        EXPECT_FALSE(FileUtil::GetTexture(TempFolder() / "new/plain"));
        EXPECT_THAT(log.warnings, ElementsAre(testing::HasSubstr("set aside as")));
        EXPECT_FALSE(FileUtil::GetBinary(TempFolder() / "new/plain")) << "a bad picture is not read at every start";
    }
    EXPECT_FALSE(FileUtil::GetTexture(""));

    // The earlier file was set aside, so it has to be written again. A path below a plain file
    // cannot be created, and SaveTo logs that instead of throwing.
    FileUtil::SaveTo("short", TempFolder() / "new/plain");
    const LogCapture log;
    FileUtil::SaveTo("bytes", TempFolder() / "new/plain/below a file");
    EXPECT_THAT(log.errors, ElementsAre(testing::StartsWith("Save file exception:")));
}

TEST(Collections, FetchingGoesByTheTextForm) {
    const Json values =
        JsonHelper::DictionaryFromJson(R"({"a": 7, "b": "7", "c": 7.0, "d": "7x", "e": 7.5, "f": null})");
    // A number, a string and 7.0 all read as 7, whereas trailing letters, a fraction, null and a
    // missing key fall back to the given default.
    for (const char* key : {"a", "b", "c"}) EXPECT_EQ(DictionaryExtension::FetchInt(values, key, -1), 7) << key;
    for (const char* key : {"d", "e", "f", "g"}) EXPECT_EQ(DictionaryExtension::FetchInt(values, key, -1), -1) << key;
    EXPECT_EQ(DictionaryExtension::FetchString(JsonHelper::DictionaryFromJson("{broken"), "a", "none"), "none");
}

TEST(Collections, WeightedPicksFollowTheirWeights) {
    std::map<int, int> picks;
    // Weights 1, 0 and 3 give index 0 a quarter of 4000 draws, about 1000. The standard deviation
    // is about 27, so a margin of 100 leaves room for chance.
    for (int draw = 0; draw < 4000; ++draw) ++picks[ArrayExtension::SampleIndex(std::array{1.0f, 0.0f, 3.0f})];
    EXPECT_NEAR(picks[0], 1000, 100);
    // The two counts must make up the whole, so neither the index of weight 0 nor -1 was ever
    // drawn. With no weight at all the answer is -1.
    EXPECT_EQ(picks[0] + picks[2], 4000);
    EXPECT_EQ(ArrayExtension::SampleIndex(std::array{0.0f}), -1);
}

TEST(Splines, UniformPointsLieAStepApartAndCarryARibbon) {
    const std::vector<Vec3> controls{{0, 0, 0}, {0, 0, 4}, {3, 0, 6}};
    const std::vector<Vec3> points = SplineUtilities::GenerateSplinePoints(controls, 0.1f, true);
    EXPECT_EQ(points.front(), controls.front());
    EXPECT_EQ(points.back(), controls.back());
    // Stops before the last pair, since the final stretch ends at the last control point and need
    // not be a full step long.
    for (std::size_t index = 1; index + 1 < points.size(); ++index)
        EXPECT_NEAR(Math::Distance(points[index - 1], points[index]), 0.1f, 0.01f);

    Mesh ribbon;
    EXPECT_EQ(SplineUtilities::GenerateGeometry(controls, ribbon, Axis::Up, 2).front(), Vec4(0, 0, 1, 0));
    // Each of the 3 points gives two vertices, and each pair of neighbouring points two triangles:
    // 0 to 3 form the first quad, 2 to 5 the second. At width 2 the first vertex lies 1 to the
    // side of the path.
    EXPECT_THAT(ribbon.indices, ElementsAre(0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4));
    EXPECT_EQ(ribbon.vertices[0].position, Vec3(-1, 0, 0));
    // Compared without its sign, so the ribbon may face up or down.
    EXPECT_THAT(glm::abs(ribbon.vertices[0].normal), IsNear(Axis::Up, 1e-5f));
}

TEST(Splines, ARepeatedPointDoesNotSwallowTheRest) {
    // The first stretch has no length. The 10 units after it take about 20 steps of 0.5, so 15
    // points can only be reached if that stretch is still walked.
    const std::vector<Vec3> controls{{0, 0, 0}, {0, 0, 0}, {0, 0, 10}};
    EXPECT_GE(SplineUtilities::GenerateSplinePoints(controls, 0.5f, true).size(), 15u);
}

TEST(RandomGenerator, GivesTheXorshiftStream) {
    RandomGenerator::XorShift words(1);
    EXPECT_THAT((std::array{words.Get(), words.Get(), words.Get()}),
                ElementsAre(3690984874u, 2346916618u, 2899782266u));

    RandomGenerator random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Seed(), 1u) << "an empty range draws nothing";

    std::set<int> upwards, downwards;
    for (int draw = 0; draw < 100; ++draw) {
        // The first bound can be drawn and the second cannot, whichever is larger: 2 to 5 gives 2,
        // 3, 4 and 5 to 2 gives 5, 4, 3.
        upwards.insert(random.Range(2, 5));
        downwards.insert(random.Range(5, 2));
        // This span is wider than an int can hold, so a plain int subtraction of the bounds would
        // overflow.
        EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
    }
    EXPECT_THAT(upwards, ElementsAre(2, 3, 4));
    EXPECT_THAT(downwards, ElementsAre(3, 4, 5));
}

TEST(ResultSequence, EndsOnceWithAResultNothingAnErrorOrACancellation) {
    Runner& runner = Object::Create("Runner").Add<Runner>();
    int finishes = 0;
    const auto start = [&](int frames, Ending ending) {
        const auto run =
            StartResultSequence<int>(runner, [=](auto result) { return WaitThenEnd(result, frames, ending); });
        run.Finished().Subscribe(&runner, [&] { ++finishes; });
        return run;
    };
    const auto atOnce = start(0, Ending::Result), later = start(2, Ending::Result), empty = start(2, Ending::Nothing),
               broken = start(2, Ending::Error), cancelled = start(2, Ending::Error);
    EXPECT_EQ(atOnce.Value(), 6);
    EXPECT_FALSE(later.HasValue());
    // Cancelled before its two frames are over, so its Value throws SequenceCancelled and not the
    // range_error it would have ended with.
    cancelled.Cancle();
    RunFrames(5);
    // Cancelling a run that has already ended changes nothing: its value stays 6, it does not
    // count as cancelled, and no further finish is reported.
    later.Cancle();

    EXPECT_EQ(finishes, 4);
    EXPECT_EQ(later.Value(), 6);
    EXPECT_THROW(empty.Value(), std::logic_error);
    EXPECT_THROW(broken.Value(), std::range_error);
    EXPECT_THROW(cancelled.Value(), SequenceCancelled);
    for (const auto& run : {atOnce, later, empty, broken})
        EXPECT_FALSE(run.IsCancelled() || run.InternalSequence().IsRunning());
}
