#pragma once

#include "engine/audio/AudioSource.h"

namespace Trivex {

/// Lets a clip's events play sounds on the object's source, even while sound effects are switched off.
class AudioEvent : public Engine::Component {
public:
    static void Describe(Engine::Type<AudioEvent>& type);

    void PlaySound(Engine::AudioClip* clip);

private:
    void OnFirstFrame() override { _audioSource = Find<Engine::AudioSource>(); }

    Engine::Ref<Engine::AudioSource> _audioSource;
};

}  // namespace Trivex
