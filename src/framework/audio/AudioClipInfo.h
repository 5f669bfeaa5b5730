#pragma once

#include "engine/audio/AudioClip.h"

namespace QMFramework {

/// A clip with the volume to play it at.
class IAudioClipInfo {
public:
    virtual ~IAudioClipInfo() = default;

    virtual float Volume() const = 0;
    virtual Engine::AudioClip* Clip() const = 0;
};

/// A sound as content sets it: `{"clip": "ui/Click", "volume": 0.8, "pitch": 1}`.
class AudioClipInfo : public IAudioClipInfo {
public:
    static void Describe(Engine::Type<AudioClipInfo>& type);

    float Volume() const override { return _volume; }
    Engine::AudioClip* Clip() const override { return _clip; }
    float Pitch() const { return _pitch; }

private:
    Engine::Ref<Engine::AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
};

}  // namespace QMFramework
