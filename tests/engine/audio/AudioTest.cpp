/*
 * Checks how sources keep time and how loud they are heard, and that clips turn into the right
 * samples. The playback tests open a recorder, start sources that share a short tone, run frames
 * and measure the peaks recorded, then close the device again. The recipe tests open no device:
 * they load a clip and examine the samples it synthesizes.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "support/Testing.h"

using namespace Engine;
using namespace Testing;

namespace {

/// A source whose clip is one second of 440 Hz.
AudioSource& ToneSource() {
    return Spawn(R"({"components": {"AudioSource": {"clip": {"layers": [{"length": 1}]}}}})").Require<AudioSource>();
}

/// Runs a frame and returns the peak of each ear over the next moment.
Vec2 Listen() {
    RunFrames();
    Audio::Record(0.05f);  // The device glides to new settings.
    Vec2 peak(0);
    for (const Vec2& sample : Audio::Record(0.05f)) peak = glm::max(peak, glm::abs(sample));
    return peak;
}

// A tone rises through zero once a cycle, so over one second the count is its frequency, about 440
// for A4. Silence counts none, since the earlier sample must lie below zero.
int CountRisingCrossings(std::span<const float> samples) {
    int crossings = 0;
    for (std::size_t index = 1; index < samples.size(); ++index)
        crossings += samples[index - 1] < 0 && samples[index] >= 0;
    return crossings;
}

}  // namespace

TEST(AudioSource, KeepsTimeWithoutADeviceAndAtTimeScaleZero) {
    // playsFor is in seconds of the audio clock. At pitch 2 the one-second clip lasts 0.5, a start
    // 2 seconds ahead ends at 3, and the loop is cut off in its third pass at 2.5.
    const struct {
        const char* what;
        std::function<void(AudioSource&)> begin;
        double playsFor;
    } cases[] = {
        {"plain", [](AudioSource& source) { source.Play(); }, 1},
        {"one-shot at double pitch", [](AudioSource& source) { source.PlayOneShot(source.clip), source.pitch = 2; },
         0.5},
        {"scheduled", [](AudioSource& source) { source.PlayAt(Audio::Clock() + 2); }, 3},
        {"loop with an end", [](AudioSource& s) { s.loop = true, s.Play(), s.StopAt(Audio::Clock() + 2.5); }, 2.5},
        {"deactivated", [](AudioSource& source) { source.Play(), source.Owner().SetActive(false); }, 0},
    };
    Time::SetScale(0);
    for (const auto& [what, begin, playsFor] : cases) {
        AudioSource& source = ToneSource();
        const double start = Audio::Clock();
        begin(source);
        ASSERT_TRUE(RunUntil([&] { return !source.IsPlaying(); })) << what;
        EXPECT_NEAR(Audio::Clock() - start, playsFor, 0.04) << what;
    }
}

TEST(AudioSource, IsHeardFromItsSideAndFollowsVolumeAndPause) {
    Audio::OpenRecorder();
    Object& ears = Spawn(R"({"rotation": [0, 90, 0], "components": {"AudioListener": {}}})");
    AudioSource& source = ToneSource();
    // The clip lasts one second, so it has to loop to be still sounding at each later Listen.
    source.loop = source.positional = true;
    source.Owner().SetPosition(ears.Right() * 4.0f);
    source.Play();

    const Vec2 near = Listen();
    EXPECT_GT(near.y, 0.3f);
    EXPECT_GT(near.y, near.x * 2);

    source.Owner().SetPosition(ears.Right() * 16.0f);
    // Four times as far, 16 against 4, leaves a quarter of the level. Half the volume on top of
    // that leaves the eighth expected below.
    EXPECT_NEAR(Listen().y, near.y / 4, 0.02f);
    source.Pause();
    EXPECT_LT(Listen().y, 0.001f);
    source.volume = 0.5f;
    source.Play();
    EXPECT_NEAR(Listen().y, near.y / 8, 0.02f);
    Audio::CloseDevice();
}

TEST(AudioSource, AnEssentialSourceSurvivesAFloodOfSounds) {
    Audio::OpenRecorder();
    AudioSource& music = ToneSource();
    music.essential = true;
    music.Play();
    for (int sound = 0; sound < 200; ++sound) Audio::Play(music.clip, 0);

    EXPECT_GT(Listen().x, 0.3f);
    Audio::CloseDevice();
}

TEST(Recipe, AScoreSoundsAtItsPitchesAndALoopTakesItsTailRound) {
    // A step is one second and the bar line takes none: A4 sounds in seconds 0 and 1, the dot
    // rests in 2, and A5 starts in 3. Its hold runs past the loop's end at 4, so it is heard in
    // second 0.
    Content::AddFile("sounds/Tune.json",
                     R"({"loop": 4, "layers": [{"notes": "A4 - | . A5 -", "step": 1, "length": 1}]})");
    Content::AddFile("sounds/Bad.json", R"({"layers": [{"notes": "A4 H2"}]})");

    const std::vector<float> samples = Content::Load<AudioClip>("Tune").Synthesize();
    const auto second = [&](int index) {
        return std::span(samples).subspan(index * Recipe::SampleRate, Recipe::SampleRate);
    };
    ASSERT_EQ(samples.size(), 4u * Recipe::SampleRate);
    EXPECT_GT(CountRisingCrossings(second(0)), 800) << "the last note rings into the first";
    EXPECT_NEAR(CountRisingCrossings(second(1)), 440, 2);
    EXPECT_EQ(CountRisingCrossings(second(2)), 0);
    EXPECT_NEAR(CountRisingCrossings(second(3)), 880, 2);
    EXPECT_THROW(Content::Load<AudioClip>("Bad"), ContentError);
}

TEST(Recipe, EveryShippedSoundIsAudibleAndEndsWithoutAClick) {
    for (const std::string& path : Content::List("sounds")) {
        if (Json::Parse(*Content::ReadText(path))["abstract"].AsBool()) continue;

        // A clip's name is its path without the folder and extension: sounds/ui/Tap.json would
        // load as ui/Tap.
        const auto& clip = Content::Load<AudioClip>(
            std::filesystem::path(path).lexically_relative("sounds").replace_extension().string());
        const std::vector<float> samples = clip.Synthesize();
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= 1.001f; })) << path;
        EXPECT_GT(std::ranges::max(samples), 0.02f) << path;
        // A loop goes from its last sample straight to its first, where a jump would be heard as a
        // click.
        EXPECT_NEAR(samples.back(), samples.front(), 0.05f) << path;
    }
}

TEST(Audio, LoudSoundsTogetherAreTurnedDownRatherThanClipped) {
    Audio::OpenRecorder();
    for (int voice = 0; voice < 6; ++voice) ToneSource().Play();
    RunFrames();

    float peak = 0;
    int runAtPeak = 0, longestRunAtPeak = 0;
    for (const Vec2& sample : Audio::Record(0.5f)) {
        const float level = std::abs(sample.x);
        peak = std::max(peak, level);
        // Levels of 0.9995, 1 and 0.9 give runs of 1, 2 and 0. A crest may touch full scale for a
        // sample or two, but a flat top makes a long run.
        runAtPeak = level >= 0.999f ? runAtPeak + 1 : 0;
        longestRunAtPeak = std::max(longestRunAtPeak, runAtPeak);
    }
    // Six tones at full volume sum to far more than full scale: clipped, they would sit flat at it for many samples.
    EXPECT_LE(peak, 1.01f);
    EXPECT_GT(peak, 0.5f);
    EXPECT_LT(longestRunAtPeak, 3);
    Audio::CloseDevice();
}
