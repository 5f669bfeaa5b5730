#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioClipInfo.h"
#include "framework/core/Singleton.h"

namespace QMFramework {

/// Background music on two sources, so that one track fades in while the other fades out. Times are seconds of the
/// audio clock. The static operations make the player at first use, and do nothing once it is gone at quit.
class Music : public AutoCreateManager<Music> {
public:
    static constexpr int NumSources = 2;
    static constexpr double MinDelay = 0.25;  ///< A track is scheduled at least this far ahead.

    static void Play(Engine::AudioClip* clip, float volume, float fadeDuration, float delay);
    static void Play(Engine::AudioClip* clip) { Play(clip, 1, 1, 0); }
    static void Play(Engine::AudioClip* clip, float volume, float duration = 1);
    static void Play(const IAudioClipInfo& clipInfo, float duration = 1);
    static void Play(const IAudioClipInfo& clipInfo, float duration, float delay);
    static void Stop(float fadeDuration, float delay = 0);
    static void UnPause();
    /// Fades both sources. A fade to silence stops them.
    static void FadeVolume(float volume, float duration);

    static float Volume();
    static bool Mute();
    static bool Pause();
    static void SetVolume(float value);
    static void SetMute(bool value);
    static void SetPause(bool value);

    Engine::AudioSource& CurrentSource() const { return *_sources[_currentSource].audio; }

private:
    struct Source {
        Engine::Ref<Engine::AudioSource> audio;
        bool runningFade = false;
        bool cancelingFade = false;  ///< A newer fade waits for the running one to give up.
    };

    static constexpr float _volumeAdjust = 1.3f;

    void OnCreate() override;

    void PlayInternal(Engine::AudioClip* clip, float volume, double fadeDuration, double delay);
    void StopInternal(double fadeDuration, double delay);
    Engine::Sequence Fade(Source* source, float targetVolume, double duration, double delay, bool stopAtEnd);

    std::array<Source, NumSources> _sources;
    int _currentSource = 0;
    float _volume = 1;
    bool _mute = false;
    bool _pause = false;
};

}  // namespace QMFramework
