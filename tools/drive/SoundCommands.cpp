#include <fstream>

#include "drive/Driver.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/content/Content.h"

using namespace Engine;

namespace Drive {
namespace {

/// Little-endian, as a WAV file holds its numbers.
template <class Number>
void Put(std::ostream& out, Number value) {
    static_assert(std::endian::native == std::endian::little);
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

/// A WAV file of 32-bit float stereo samples.
void WriteWav(const std::string& path, const std::vector<Vec2>& samples) {
    constexpr std::uint16_t FloatFormat = 3, Channels = 2, Bits = 32;
    constexpr std::uint32_t FrameBytes = Channels * Bits / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * FrameBytes);

    std::ofstream file(path, std::ios::binary);
    file.write("RIFF", 4);
    Put<std::uint32_t>(file, 38 + dataBytes);
    file.write("WAVEfmt ", 8);
    Put<std::uint32_t>(file, 18);
    Put(file, FloatFormat);
    Put(file, Channels);
    Put<std::uint32_t>(file, Recipe::SampleRate);
    Put<std::uint32_t>(file, Recipe::SampleRate * FrameBytes);
    Put<std::uint16_t>(file, FrameBytes);
    Put(file, Bits);
    Put<std::uint16_t>(file, 0);  // No more to the format.
    file.write("data", 4);
    Put(file, dataBytes);
    for (const Vec2& sample : samples) {
        Put(file, sample.x);
        Put(file, sample.y);
    }
    if (!(file << std::flush)) throw Failure("cannot write " + path);
}

/// Plays a sound once, from no direction.
void PlaySound(Driver&, const Arguments& arguments) {
    const auto* clip = Content::Find<AudioClip>(arguments[0]);
    if (!clip) throw Failure("there is no sound " + arguments[0]);
    Audio::Play(clip, static_cast<float>(arguments.Number(1, 1)));
}

/// Runs S seconds and writes what the speakers would have played. The driver has no device, so only sounds that start
/// meanwhile are heard.
void Record(Driver& driver, const Arguments& arguments) {
    Audio::OpenRecorder();
    if (!Mixer::Get().Device()) throw Failure("the sound library offers no recorder");

    std::vector<Vec2> samples;
    const double start = Audio::Clock();
    const auto catchUp = [&] {
        const auto due = static_cast<std::size_t>(std::llround((Audio::Clock() - start) * Recipe::SampleRate));
        if (due <= samples.size()) return;
        const std::vector<Vec2> more = Audio::Record(static_cast<float>(due - samples.size()) / Recipe::SampleRate);
        samples.insert(samples.end(), more.begin(), more.end());
    };
    // Never met, so that it runs the whole time and takes the samples of each frame as it goes.
    std::ignore = driver.WaitUntil([&] { return catchUp(), false; }, arguments.Seconds(0));
    Audio::CloseDevice();
    WriteWav(arguments[1], samples);
}

}  // namespace

DRIVE_COMMAND(PlaySound, "sound NAME [VOLUME]");
DRIVE_COMMAND(Record, "record S FILE");

}  // namespace Drive
