/*
 * Crossfades tracks by switching between two sources: each new track takes the source that was not
 * current, while the other fades out. The static calls find the player and pass on to
 * PlayInternal, StopInternal or Fade, and the fades run as sequences over many frames. Two flags
 * on each source let a newer fade take over from a running one.
 */
#include "framework/audio/Music.h"

#include "engine/audio/Audio.h"

using namespace Engine;

namespace QMFramework {
namespace {

// Serves as a duration in seconds and as a volume: below it a fade out becomes a cut, and a target
// counts as silence.
constexpr float Negligible = 0.001f;

void Unload(AudioSource& source) {
    source.Stop();
    source.clip = nullptr;
}

}  // namespace

void Music::Play(AudioClip* clip, float volume, float fadeDuration, float delay) {
    if (Music* music = Instance()) music->PlayInternal(clip, volume, fadeDuration, delay);
}

void Music::Play(AudioClip* clip, float volume, float duration) {
    Play(clip, volume * _volumeAdjust, duration, 0);
}

void Music::Play(const IAudioClipInfo& clipInfo, float duration) {
    Play(clipInfo.Clip(), clipInfo.Volume() * _volumeAdjust, duration);
}

void Music::Play(const IAudioClipInfo& clipInfo, float duration, float delay) {
    Play(clipInfo.Clip(), clipInfo.Volume() * _volumeAdjust, duration, delay);
}

void Music::Stop(float fadeDuration, float delay) {
    if (Music* music = Instance()) music->StopInternal(fadeDuration, delay);
}

void Music::UnPause() {
    Music* music = Instance();
    if (!music) return;

    for (const Source& source : music->_sources) source.audio->Resume();
}

void Music::FadeVolume(float volume, float duration) {
    Music* music = Instance();
    if (!music) return;

    for (Source& source : music->_sources)
        music->Start(music->Fade(&source, Math::Clamp01(volume), duration, 0, false));
}

float Music::Volume() {
    return Instance() ? Instance()->_volume : 0;
}

bool Music::Mute() {
    return Instance() && Instance()->_mute;
}

bool Music::Pause() {
    return Instance() && Instance()->_pause;
}

void Music::SetVolume(float value) {
    Music* music = Instance();
    if (!music) return;

    value = Math::Clamp01(value);
    // Scales the sources in proportion: going from 0.5 to 0.25 gives a ratio of 0.5, which takes a
    // source at 0.4 to 0.2. From 0 there is nothing to divide by, so the new value itself stands
    // in for the ratio.
    const float ratio = Math::Approximately(music->_volume, 0) ? value : value / music->_volume;
    for (const Source& source : music->_sources) {
        float& volume = source.audio->volume;
        volume = Math::Approximately(volume, 0) ? ratio : volume * ratio;
    }
    music->_volume = value;
}

void Music::SetMute(bool value) {
    Music* music = Instance();
    if (!music) return;

    music->_mute = value;
    for (const Source& source : music->_sources) source.audio->mute = value;
}

void Music::SetPause(bool value) {
    Music* music = Instance();
    if (!music) return;

    music->_pause = value;
    value ? music->CurrentSource().Pause() : music->CurrentSource().Play();
}

void Music::OnCreate() {
    AutoCreateManager::OnCreate();
    for (Source& source : _sources) {
        source.audio = &Owner().Add<AudioSource>();
        source.audio->essential = true;
        source.audio->loop = true;
    }
}

void Music::PlayInternal(AudioClip* clip, float volume, double fadeDuration, double delay) {
    // A delay of 0 becomes 0.25 and one of 1 stays 1. StopInternal gets the raised value too, so
    // the old track starts to fade out as the new one starts.
    delay = std::max(delay, MinDelay);
    _currentSource = (_currentSource + 1) % NumSources;

    AudioSource& next = CurrentSource();
    next.volume = 0;
    // Stopped before StopInternal, which then finds only the outgoing source playing and gives
    // this one no fade out.
    next.Stop();
    StopInternal(fadeDuration, delay);

    next.clip = clip;
    next.PlayAt(Audio::Clock() + delay);
    if (fadeDuration > 0) {
        // Must come after StopInternal, whose StopAllSequences would end this fade as well.
        Start(Fade(&_sources[_currentSource], volume, fadeDuration, delay, false));
    } else {
        next.volume = _volume * volume;
    }
}

void Music::StopInternal(double fadeDuration, double delay) {
    StopAllSequences();
    for (Source& source : _sources) {
        // No fade is left to clear these, and the next one would wait for ever.
        source.runningFade = source.cancelingFade = false;
        if (!source.audio->IsPlaying()) continue;

        // A cut happens at once, whatever the delay. Otherwise, with a delay of 0.25 and a fade of
        // 1, the source stops 1.25 seconds from now.
        if (std::abs(fadeDuration) < Negligible) {
            Unload(*source.audio);
        } else {
            Start(Fade(&source, 0, fadeDuration, delay, true));
            source.audio->StopAt(Audio::Clock() + delay + fadeDuration);
        }
    }
}

Sequence Music::Fade(Source* source, float targetVolume, double duration, double delay, bool stopAtEnd) {
    // Asks a running fade to give up, then waits until it has cleared cancelingFade, so that the
    // two do not write the volume in turn.
    if (std::exchange(source->runningFade, false)) source->cancelingFade = true;
    while (source->cancelingFade) co_await NextFrame();

    source->runningFade = true;
    for (const double end = Audio::Clock() + delay; Audio::Clock() < end;) co_await NextFrame();

    const double start = Audio::Clock();
    // Read only after the delay, since the volume may have changed during the wait.
    const float initialVolume = source->audio->volume;
    // A duration of 0 skips the loop, so the division below never meets it. With _volume at 1, a
    // fade from 0.8 to 0 over 2 seconds stands at 0.6 after half a second.
    while (source->runningFade && Audio::Clock() - start < duration) {
        const auto fraction = static_cast<float>((Audio::Clock() - start) / duration);
        source->audio->volume = Math::Lerp(initialVolume, targetVolume, fraction) * _volume;
        co_await NextFrame();
    }

    source->runningFade = false;
    // A cancelled fade leaves without setting the target or unloading the clip, because the source
    // now belongs to the newer fade.
    if (std::exchange(source->cancelingFade, false)) co_return;

    source->audio->volume = _volume * targetVolume;
    if (stopAtEnd || std::abs(targetVolume) < Negligible) Unload(*source->audio);
}

}  // namespace QMFramework
