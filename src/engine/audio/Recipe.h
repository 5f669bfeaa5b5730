#pragma once

#include <vector>

#include "engine/content/Type.h"

namespace Engine {

/// A value that glides through evenly spaced points over a note, by equal ratios. In content a number or a list.
struct Glide {
    std::vector<float> points;

    bool IsEmpty() const { return points.empty(); }
    float At(float fraction) const;
};

/// A line of music: "A3 . C4+E4 - x". Each word takes one step: a note or a chord, "x" for the layer's own pitch, "."
/// for a rest, and "-" to hold the word before. "|" is only for the eye.
struct Score {
    struct Note {
        int step = 0, steps = 1;
        float frequency = 0;  ///< Hertz; 0 for the layer's own pitch.
    };

    std::vector<Note> notes;
    int steps = 0;
};

/// One voice of a sound: an oscillator or noise, through filters and an envelope. Times are seconds, pitches hertz.
struct SoundLayer {
    enum class Wave { Sine, Triangle, Saw, Square, Noise };

    static void Describe(Type<SoundLayer>& type);

    /// When its last note has died away.
    float End() const;
    float NoteLength(const Score::Note& note) const;

    Wave wave = Wave::Sine;
    float volume = 1;
    float at = 0;
    float length = 0.1f;  ///< With a score, of a one-step note; each held step adds `step`.
    float attack = 0.002f;
    float decay = 0;  ///< The time in which it falls to a third; 0 sustains.
    float release = 0.01f;

    Glide pitch{{440}};
    Vec2 vibrato;      ///< Rate, and depth as a share of the pitch.
    Vec2 bell;         ///< Frequency modulation: the modulator's ratio to the pitch, and its strength.
    float detune = 0;  ///< Adds a second oscillator this share higher.
    Glide lowpass, highpass, bandpass;
    float resonance = 0.7f;
    float drive = 0;  ///< Saturation; about 3 is gritty.

    Score notes;
    float step = 0.25f;
    int repeat = 1;  ///< How often the score, or else the one note, plays, a step apart.
};

/// How a sound is made.
struct Recipe {
    static constexpr int SampleRate = 44100;

    float Length() const;
    /// Mono, at `SampleRate`. The same recipe always gives the same samples.
    std::vector<float> Synthesize() const;

    std::vector<SoundLayer> layers;
    float volume = 0.8f;  ///< The peak of the finished sound.
    float reverb = 0;     ///< The share of room sound.
    float reverbTime = 0.6f;
    float loop = 0;  ///< The length of a seamless loop: what rings past it comes in at the start.
};

template <>
struct Codec<Glide> {
    static void Read(const Reader& in, Glide& glide);
    static Json Write(const Glide& glide) { return Codec<std::vector<float>>::Write(glide.points); }
};

template <>
struct Codec<Score> {
    static void Read(const Reader& in, Score& score);
    static Json Write(const Score& score) { return score.notes.size(); }
};

}  // namespace Engine
