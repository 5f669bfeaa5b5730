// `Recipe::Synthesize`: the oscillators, filters, envelopes and reverb that turn a recipe into samples.

#include <map>

#include "engine/audio/Recipe.h"
#include "engine/core/Random.h"

namespace Engine {
namespace {

using Samples = std::vector<float>;
using Wave = SoundLayer::Wave;

constexpr float Rate = Recipe::SampleRate;
constexpr float Turn = 2 * Math::Pi;
/// Glides are followed this many samples at a time.
constexpr std::size_t ControlBlock = 32;

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::max(Math::RoundToInt(seconds * Rate), 0));
}

class Oscillator {
public:
    // The phase is counted in turns and moves on before it is read, wrapping to stay below 1.
    // `phaseShift` bends only this one reading and is not stored, so a modulated tone never drifts
    // from its pitch.
    float Next(Wave wave, float frequency, float phaseShift) {
        const float advance = frequency / Rate;
        _phase += advance;
        _phase -= std::floor(_phase);
        const float phase = Math::Repeat(_phase + phaseShift, 1);
        switch (wave) {
            // Runs from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then back down.
            case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
            case Wave::Saw: return Saw(phase, advance);
            // Two saws half a turn apart differ by a constant: at phase 0.25 that is -0.5 - 0.5 =
            // -1, at 0.75 it is 0.5 + 0.5 = 1.
            case Wave::Square: return Saw(phase, advance) - Saw(Math::Repeat(phase + 0.5f, 1), advance);
            default: return std::sin(phase * Turn);
        }
    }

private:
    /// The jump is rounded over the two samples around it, or it would alias into a harsh whine.
    static float Saw(float phase, float advance) {
        // `after` counts only within one sample past the jump and `before` only within one sample
        // ahead of it. Both pull the value to 0 at the jump itself, so the two sides meet.
        const float after = std::max(1 - phase / advance, 0.0f), before = std::max(1 - (1 - phase) / advance, 0.0f);
        return 2 * phase - 1 + after * after - before * before;
    }

    float _phase = 0;
};

Samples Oscillate(const SoundLayer& layer, float noteFrequency, std::size_t count, RandomStream& noise) {
    Samples samples(count);
    if (layer.wave == Wave::Noise) {
        for (float& sample : samples) sample = noise.Value() * 2 - 1;
        return samples;
    }

    Oscillator main, second, modulator;
    float frequency = 0;
    for (std::size_t index = 0; index < count; ++index) {
        if (index % ControlBlock == 0) {
            const float time = static_cast<float>(index) / Rate;
            // A note with a frequency overrides the layer's glide, which is read by the share of
            // the sound that has passed, from 0 to 1. Vibrato {5, 0.02} then sways the result by 2
            // percent, five times a second.
            frequency = noteFrequency > 0 ? noteFrequency : layer.pitch.At(time * Rate / static_cast<float>(count));
            frequency *= 1 + layer.vibrato.y * std::sin(layer.vibrato.x * time * Turn);
        }
        // `bell.y` is in radians, while the oscillators count in turns, hence the division.
        const float shift =
            layer.bell.y == 0 ? 0 : modulator.Next(Wave::Sine, frequency * layer.bell.x, 0) * layer.bell.y / Turn;
        samples[index] = main.Next(layer.wave, frequency, shift);
        // Halving the sum keeps the pair as loud as one oscillator. A detune of 0.01 sets 404 Hz
        // against 400 Hz, which beats four times a second.
        if (layer.detune != 0)
            samples[index] = (samples[index] + second.Next(layer.wave, frequency * (1 + layer.detune), shift)) / 2;
    }
    return samples;
}

enum class Pass { Low, High, Band };

/// A state-variable filter, which stays stable while its cutoff moves.
void Filter(Samples& samples, Pass pass, const Glide& cutoff, float resonance) {
    // An empty cutoff leaves the samples untouched, which lets `RenderNote` call all three passes
    // unconditionally.
    if (cutoff.IsEmpty()) return;

    const float damping = 1 / std::max(resonance, 0.1f);
    float gain = 0, bandState = 0, lowState = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        if (index % ControlBlock == 0) {
            const float frequency = cutoff.At(static_cast<float>(index) / static_cast<float>(samples.size()));
            // The tangent grows without bound towards half the sample rate, so the cutoff stops at
            // 0.45 of it.
            gain = std::tan(Math::Pi * std::min(frequency / Rate, 0.45f));
        }
        // Solved from the states of the previous sample so that high + damping * band + low equals
        // the input exactly. The states may move on only after all three outputs are known.
        const float high = (samples[index] - (damping + gain) * bandState - lowState) / (1 + gain * (gain + damping));
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = band + gain * high;
        lowState = low + gain * band;
        samples[index] = pass == Pass::Low ? low : pass == Pass::High ? high : band;
    }
}

void Shape(Samples& samples, const SoundLayer& layer) {
    // At least one sample each, which keeps the divisions below valid. The first and last samples
    // still come out as 0, so a note starts and ends without a click.
    const float attack = std::max(layer.attack * Rate, 1.0f), release = std::max(layer.release * Rate, 1.0f);
    // The level drops to about 37 percent in every `decay` seconds; without a decay it holds.
    const float fall = layer.decay > 0 ? std::exp(-1 / (layer.decay * Rate)) : 1;
    float level = 1;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const float risen = static_cast<float>(index) / attack;
        const float left = static_cast<float>(samples.size() - 1 - index) / release;
        if (risen >= 1) level *= fall;

        const float sample = samples[index] * level * std::min(risen, 1.0f);
        // Dividing by tanh(drive) keeps a full-scale sample at 1 while quieter ones rise: with
        // drive 2, 0.5 becomes about 0.79. Release and volume come afterwards, so they do not
        // alter the distortion.
        const float saturated = layer.drive > 0 ? std::tanh(sample * layer.drive) / std::tanh(layer.drive) : sample;
        samples[index] = saturated * std::min(left, 1.0f) * layer.volume;
    }
}

// Shaping comes last, as a filter run after it could ring on past the faded end.
Samples RenderNote(const SoundLayer& layer, const Score::Note& note, RandomStream& noise) {
    Samples samples = Oscillate(layer, note.frequency, SampleCount(layer.NoteLength(note)), noise);
    Filter(samples, Pass::High, layer.highpass, layer.resonance);
    Filter(samples, Pass::Band, layer.bandpass, layer.resonance);
    Filter(samples, Pass::Low, layer.lowpass, layer.resonance);
    Shape(samples, layer);
    return samples;
}

void AddLayer(Samples& mix, const SoundLayer& layer, RandomStream& noise) {
    const Score score = layer.notes.steps > 0 ? layer.notes : Score{{Score::Note()}, 1};
    // Notes alike in frequency and length are rendered once and reused, so in a noise layer they
    // repeat the very same noise.
    std::map<std::pair<float, int>, Samples> rendered;
    for (int round = 0; round < layer.repeat; ++round) {
        for (const Score::Note& note : score.notes) {
            Samples& samples = rendered[{note.frequency, note.steps}];
            if (samples.empty()) samples = RenderNote(layer, note, noise);

            // With 16 steps of 0.125 s, the note at step 4 of the second round starts (16 + 4) *
            // 0.125 = 2.5 s after `at`.
            const std::size_t start =
                SampleCount(layer.at + static_cast<float>(round * score.steps + note.step) * layer.step);
            mix.resize(std::max(mix.size(), start + samples.size()));
            for (std::size_t index = 0; index < samples.size(); ++index) mix[start + index] += samples[index];
        }
    }
}

/// Parallel damped echoes, smeared by all-pass delays.
void AddReverb(Samples& mix, float share, float time) {
    constexpr std::size_t EchoDelays[] = {1319, 1543, 1777, 2011, 2339, 2693}, SmearDelays[] = {557, 347, 113};
    constexpr float Inaudible = 0.001f, Dullness = 0.45f, Smear = 0.6f, WetLevel = 0.4f;

    // Room for the echoes to die away; `wet` must be sized after this.
    mix.resize(mix.size() + SampleCount(time));
    Samples wet(mix.size());
    for (const std::size_t delay : EchoDelays) {
        // Chosen so that the passes made in `time` seconds multiply to `Inaudible`. A delay of a
        // tenth of that time gets a feedback of about 0.5.
        const float feedback = std::pow(Inaudible, static_cast<float>(delay) / (time * Rate));
        Samples line(delay);
        float dulled = 0;
        for (std::size_t index = 0; index < mix.size(); ++index) {
            float& held = line[index % delay];
            // `held` still has the value from `delay` samples ago and must be read before it is
            // overwritten. Averaging with the previous output takes more treble away on each pass.
            dulled = Math::Lerp(held, dulled, Dullness) * feedback;
            wet[index] += dulled;
            held = mix[index] + dulled;
        }
    }
    for (const std::size_t delay : SmearDelays) {
        Samples line(delay);
        for (std::size_t index = 0; index < wet.size(); ++index) {
            float& held = line[index % delay];
            const float fed = wet[index] + held * Smear;
            wet[index] = held - fed * Smear;
            held = fed;
        }
    }
    for (std::size_t index = 0; index < mix.size(); ++index) mix[index] += wet[index] * share * WetLevel;
}

void ScaleToPeak(Samples& samples, float peak) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // Silence has no peak to scale by.
    if (loudest == 0) return;

    for (float& sample : samples) sample *= peak / loudest;
}

}  // namespace

std::vector<float> Recipe::Synthesize() const {
    Samples mix;
    RandomStream noise;
    for (const SoundLayer& layer : layers) AddLayer(mix, layer, noise);
    if (reverb > 0) AddReverb(mix, reverb, reverbTime);

    const std::size_t count = std::max<std::size_t>(SampleCount(Length()), 1);
    // In a loop, whatever rings past the end is folded onto the start, so the seam keeps its tail:
    // with a count of 1000, sample 2300 is added to sample 300. Otherwise the resize cuts it off.
    for (std::size_t index = count; loop > 0 && index < mix.size(); ++index) mix[index % count] += mix[index];
    mix.resize(count);
    // Scaling waits until layers, reverb and folding have all been summed, as each can raise the
    // peak.
    ScaleToPeak(mix, volume);
    return mix;
}

}  // namespace Engine
