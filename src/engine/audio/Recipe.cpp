/*
 * Reads glides and scores from content and works out how long layers and whole recipes last.
 */
#include "engine/audio/Recipe.h"

#include <fmt/format.h>

#include <ranges>
#include <sstream>

namespace Engine {
namespace {

/// "C4", "F#3" or "Bb2".
float ReadFrequency(std::string_view name, const Reader& in) {
    // A letter's index is its semitone above C, with spaces for the black keys: A is at 9, so A4
    // is 4 * 12 + 9 = 57. F#3 is 36 + 5 + 1 = 42, which gives about 185 hertz.
    constexpr std::string_view Semitones = "C D EF G A B";
    constexpr int SemitoneOfA4 = 57;

    const std::size_t letter = name.size() < 2 ? std::string_view::npos : Semitones.find(name.front());
    // The "?" matches no accidental, so a name that is too short fails before name.back() is read.
    // That covers the empty name after the plus in "A3+".
    const std::string_view accidental = letter == std::string_view::npos ? "?" : name.substr(1, name.size() - 2);
    if ((accidental != "" && accidental != "#" && accidental != "b") || name.back() < '0' || name.back() > '9') {
        in.Fail(fmt::format("\"{}\" is no note", name));
    }
    const int semitone =
        (name.back() - '0') * 12 + static_cast<int>(letter) + (accidental == "#") - (accidental == "b");
    return 440 * std::exp2(static_cast<float>(semitone - SemitoneOfA4) / 12);
}

}  // namespace

// Needs at least one point, and points above 0, as it works by ratios: halfway from 100 to 400 is
// 100 * 4^0.5 = 200.
float Glide::At(float fraction) const {
    if (points.size() == 1) return points.front();

    const float place = Math::Clamp01(fraction) * static_cast<float>(points.size() - 1);
    // Held to the last pair, so that from + 1 exists at fraction 1: of three points, place 2 gives
    // from 1 and the full ratio to the last point.
    const std::size_t from = std::min(static_cast<std::size_t>(place), points.size() - 2);
    return points[from] * std::pow(points[from + 1] / points[from], place - static_cast<float>(from));
}

void SoundLayer::Describe(Type<SoundLayer>& type) {
    type.Field("wave", &SoundLayer::wave)
        .Field("volume", &SoundLayer::volume)
        .Field("at", &SoundLayer::at)
        .Field("length", &SoundLayer::length)
        .Field("attack", &SoundLayer::attack)
        .Field("decay", &SoundLayer::decay)
        .Field("release", &SoundLayer::release)
        .Field("pitch", &SoundLayer::pitch)
        .Field("vibrato", &SoundLayer::vibrato)
        .Field("bell", &SoundLayer::bell)
        .Field("detune", &SoundLayer::detune)
        .Field("lowpass", &SoundLayer::lowpass)
        .Field("highpass", &SoundLayer::highpass)
        .Field("bandpass", &SoundLayer::bandpass)
        .Field("resonance", &SoundLayer::resonance)
        .Field("drive", &SoundLayer::drive)
        .Field("notes", &SoundLayer::notes)
        .Field("step", &SoundLayer::step)
        .Field("repeat", &SoundLayer::repeat);
}

float SoundLayer::End() const {
    float firstRound = notes.notes.empty() ? length : 0;
    for (const Score::Note& note : notes.notes) {
        firstRound = std::max(firstRound, static_cast<float>(note.step) * step + NoteLength(note));
    }
    // Rounds start a whole score apart, rests included. "A3 . C4" with step 0.25, length 0.1 and
    // repeat 2 ends its first round at 0.6 and its second at 0.6 + 0.75 = 1.35. Without a score a
    // round takes one step.
    return at + firstRound + static_cast<float>(repeat - 1) * static_cast<float>(std::max(notes.steps, 1)) * step;
}

float SoundLayer::NoteLength(const Score::Note& note) const {
    return length + static_cast<float>(note.steps - 1) * step;
}

float Recipe::Length() const {
    // A loop's length stands by itself; neither the layers nor the reverb extend it.
    if (loop > 0) return loop;

    float end = 0;
    for (const SoundLayer& layer : layers) end = std::max(end, layer.End());
    return reverb > 0 ? end + reverbTime : end;
}

void Codec<Glide>::Read(const Reader& in, Glide& glide) {
    glide.points = in.Value().IsNumber() ? std::vector{in.As<float>()} : in.As<std::vector<float>>();
    // Emptiness is tested first, because std::ranges::min needs an element.
    if (glide.IsEmpty() || std::ranges::min(glide.points) <= 0) in.Fail("expected frequencies above 0");
}

void Codec<Score>::Read(const Reader& in, Score& score) {
    score = {};
    std::istringstream words(in.AsString());
    for (std::string word; words >> word;) {
        if (word == "|") continue;

        if (word == "-") {
            // Lengthens the notes that last right up to this step. In "C4+E4 -" both grow to two
            // steps; in "A3 . -" none does, as A3 ended before the rest.
            for (Score::Note& note : score.notes) note.steps += note.step + note.steps == score.steps;
        } else if (word != ".") {
            for (const auto part : std::views::split(word, '+')) {
                const std::string_view name(part.begin(), part.end());
                score.notes.push_back({.step = score.steps, .frequency = name == "x" ? 0 : ReadFrequency(name, in)});
            }
        }
        ++score.steps;
    }
}

}  // namespace Engine
