#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioClipInfo.h"
#include "framework/core/Singleton.h"

namespace QMFramework {

/// Plays the menu music and the sound effects that belong to no object. While effects are switched off, none plays.
class SoundManager : public Manager<SoundManager> {
public:
    static void Describe(Engine::Type<SoundManager>& type);

    /// Starts the menu music, if the application is in its menus.
    static void PlayMusic();
    static void StopMusic();
    static void StopMusicImmediately();
    static void PauseMusic();
    static void UnPauseMusic();

    static void PlayClickClip();
    static void PlayDialogOpenClip();
    static void PlayDialogCloseClip();
    static void PlayClip(const AudioClipInfo& clip);
    static void Play(const Engine::AudioClip* clip, float volume);
    static void PlayClipAt(const AudioClipInfo& clip, Engine::Vec3 position);
    static void PlayClipAt(const Engine::AudioClip* clip, Engine::Vec3 position, float volume);

    void PlayMenuMusic();
    void PlayDialogOpen() { Play(_popupShowClip); }
    void PlayDialogClose() { Play(_popupCloseClip); }
    void Play(const AudioClipInfo& clip);

    /// The source of which each effect gets a pooled copy.
    Engine::AudioSource& SoundSource();

private:
    void OnFirstFrame() override;
    void _PlayClickClip() { Play(_clickClip); }
    Engine::AudioSource& SpawnSource();

    AudioClipInfo _musicClip, _clickClip, _popupShowClip, _popupCloseClip;
    bool _isPlaying = false;  ///< Set in content to let the menu music go on rather than start again.

    Engine::Ref<Engine::AudioSource> _soundSource;
    const AudioClipInfo* _currentAudio = nullptr;
};

}  // namespace QMFramework
