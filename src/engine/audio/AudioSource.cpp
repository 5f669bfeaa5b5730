/*
 * Lets scene objects play sounds and listen. A source keeps no playing state of its own: its
 * voices live in the Mixer, which finds them by the source's address and reads volume, pitch and
 * the like from it as they play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"

namespace Engine {

REGISTER_TYPE(AudioSource);
REGISTER_TYPE(AudioListener);

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("essential", &AudioSource::essential)
        .Field("positional", &AudioSource::positional)
        .Field("range", &AudioSource::range)
        .Readout("playing", &AudioSource::IsPlaying)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    const Mixer::Voice* current = Mixer::Get().ClipVoiceOf(*this);
    // Resumes only if the clip is still the one that was paused; after a change of clip the new
    // one starts afresh. Resume also lets paused one-shots go on.
    if (current && current->paused && current->clip == clip) return Resume();
    PlayAt(Mixer::Get().Clock());
}

void AudioSource::PlayAt(double clockTime) {
    Mixer& mixer = Mixer::Get();
    // Keeps a source to one clip voice at a time. The old one stops even if the checks below let
    // no new one start.
    if (Mixer::Voice* current = mixer.ClipVoiceOf(*this)) mixer.Stop(*current);
    if (clip && Owner().IsActiveInScene() && IsEnabled()) {
        mixer.Add({.clip = clip.Get(), .source = this, .isOneShot = false, .start = clockTime});
    }
}

void AudioSource::StopAt(double clockTime) {
    // One-shots are left to ring out.
    if (Mixer::Voice* current = Mixer::Get().ClipVoiceOf(*this)) current->end = clockTime;
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !Owner().IsActiveInScene() || !IsEnabled()) return;
    Mixer::Get().Add({.clip = oneShot, .source = this, .volume = volumeScale});
}

void AudioSource::Stop() {
    for (Mixer::Voice& voice : Mixer::Get().VoicesOf(*this)) Mixer::Get().Stop(voice);
}

void AudioSource::Pause() {
    for (Mixer::Voice& voice : Mixer::Get().VoicesOf(*this)) voice.paused = true;
}

void AudioSource::Resume() {
    for (Mixer::Voice& voice : Mixer::Get().VoicesOf(*this)) voice.paused = false;
}

bool AudioSource::IsPlaying() const {
    // A voice scheduled for later counts as well, since it is in the list from the moment it is
    // added.
    return std::ranges::any_of(Mixer::Get().VoicesOf(*this), [](const Mixer::Voice& voice) { return !voice.paused; });
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioListener::OnEnable() {
    // The mixer listens through the last entry, so when this one is disabled, the one enabled
    // before it takes over again.
    Mixer::Get().listeners.push_back(&Owner());
}

void AudioListener::OnDisable() {
    std::erase(Mixer::Get().listeners, &Owner());
}

}  // namespace Engine
