/*
 * Names a sound's content fields, and checks its timing and works out its length when it is
 * enabled.
 */
#include "engine/audio/AudioClip.h"

namespace Engine {

REGISTER_TYPE(AudioClip);

void AudioClip::Describe(Type<AudioClip>& type) {
    type.StoredIn("sounds")
        .Field("layers", &AudioClip::layers)
        .Field("volume", &AudioClip::volume)
        .Field("reverb", &AudioClip::reverb)
        .Field("reverbTime", &AudioClip::reverbTime)
        .Field("loop", &AudioClip::loop);
}

void AudioClip::OnEnable() {
    constexpr float LongestSound = 120;
    const auto isTimed = [](const SoundLayer& layer) {
        return layer.at >= 0 && layer.length > 0 && layer.step > 0 && layer.repeat > 0 && layer.End() <= LongestSound;
    };
    if (layers.empty() || !std::ranges::all_of(layers, isTimed) || reverbTime <= 0) {
        throw std::invalid_argument("a sound needs layers with positive times, and lasts two minutes at most");
    }
    // Kept because the mixer compares against it for each playing voice in each update, while the
    // recipe's own Length walks all layers and notes.
    _length = Recipe::Length();
}

}  // namespace Engine
