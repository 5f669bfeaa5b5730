#pragma once

#include <ranges>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"

namespace Engine {

/// Keeps the time of everything that plays, and has the device, if there is one, follow. Others use Audio and
/// AudioSource.
class Mixer {
public:
    struct Voice {
        Ref<const AudioClip> clip;  ///< None once it has ended.
        Ref<const AudioSource> source;
        bool isOneShot = true;
        float volume = 1, pitch = 1;   ///< On top of the source's.
        std::optional<Vec3> position;  ///< For a voice with no source.
        double start = 0, end = Math::Infinity;
        bool paused = false;

        bool started = false;
        double played = 0;  ///< Seconds of the clip.
        SoundDevice::Ticket ticket = 0;
    };

    static Mixer& Get() { return Global<Mixer>(); }

    void Add(const Voice& voice) { _voices.push_back(voice); }
    void Stop(Voice& voice);

    auto VoicesOf(const AudioSource& source) {
        return _voices |
               std::views::filter([&source](const Voice& voice) { return voice.source == &source && voice.clip; });
    }
    Voice* ClipVoiceOf(const AudioSource& source);

    double Clock() const { return _clock; }
    void SetSuspended(bool suspended);
    SoundDevice* Device() const { return _device.get(); }
    void SetDevice(std::unique_ptr<SoundDevice> device);
    void Update(double realSeconds);

    std::vector<Ref<Object>> listeners;

private:
    void Advance(Voice& voice, double seconds);
    SoundDevice::Settings SettingsOf(const Voice& voice) const;

    std::vector<Voice> _voices;
    std::unique_ptr<SoundDevice> _device;
    double _clock = 0;
    bool _suspended = false;
};

}  // namespace Engine
