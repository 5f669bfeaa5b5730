/*
 * Offers PlaySound by name to the type system and plays the given clip on the source found at the
 * first frame.
 */
#include "player/weapons/AudioEvent.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(AudioEvent);

void AudioEvent::Describe(Type<AudioEvent>& type) {
    type.Method("PlaySound", &AudioEvent::PlaySound);
}

void AudioEvent::PlaySound(AudioClip* clip) {
    // Without a source the call does nothing.
    if (!_audioSource) return;

    _audioSource->clip = clip;
    _audioSource->Play();
}

}  // namespace Trivex
