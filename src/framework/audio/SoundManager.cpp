/*
 * Sends menu music to Music and plays effects through pooled copies of one template source. An
 * effect is first checked for a clip, a volume and the effects switch, then SpawnSource lends it a
 * copy, which ReturnWhenSilent later hands back to the pool. Effects at a point in the world go
 * straight to the engine and use no pooled source.
 */
#include "framework/audio/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/canvas/controls/Control.h"
#include "engine/scene/Pool.h"
#include "framework/app/App.h"
#include "framework/audio/AudioSourceExtension.h"
#include "framework/audio/Music.h"

using namespace Engine;

namespace QMFramework {
namespace {

constexpr float MusicFade = 2, QuickMusicFade = 0.5f;

/// Gives a pooled source back a while after it has fallen silent.
class ReturnWhenSilent : public Component {
    void OnFirstFrame() override { _source = &Owner().FindOrAdd<AudioSource>(); }
    void OnSpawned() override { _inUse = true; }

    void OnFrame() override {
        // Clearing _inUse below makes one use order one return, though this runs on each frame of
        // the delay. The template itself is not spawned, so its flag stays false and it is left
        // alone.
        if (!_inUse || _source->IsPlaying()) return;

        Pool::Despawn(&Owner(), ReturnDelay);
        _inUse = false;
    }

    static constexpr float ReturnDelay = 1;

    Ref<AudioSource> _source;
    bool _inUse = false;
};

}  // namespace

REGISTER_TYPE(SoundManager);

void SoundManager::Describe(Type<SoundManager>& type) {
    type.Field("musicClip", &SoundManager::_musicClip)
        .Field("clickClip", &SoundManager::_clickClip)
        .Field("popupShowClip", &SoundManager::_popupShowClip)
        .Field("popupCloseClip", &SoundManager::_popupCloseClip)
        .Field("isPlaying", &SoundManager::_isPlaying);
}

void SoundManager::PlayMusic() {
    if (App::State() == AppState::Menus && Instance()) Instance()->PlayMenuMusic();
}

void SoundManager::StopMusic() {
    // Once a fade to 0 has run out, Music drops the clips, so this ends the track where PauseMusic
    // only holds it.
    Music::FadeVolume(0, MusicFade);
}

void SoundManager::StopMusicImmediately() {
    Music::FadeVolume(0, QuickMusicFade);
}

void SoundManager::PauseMusic() {
    Music::SetPause(true);
}

void SoundManager::UnPauseMusic() {
    Music::SetPause(false);
}

void SoundManager::PlayClickClip() {
    if (SoundManager* manager = Instance()) manager->_PlayClickClip();
}

void SoundManager::PlayDialogOpenClip() {
    if (SoundManager* manager = Instance()) manager->PlayDialogOpen();
}

void SoundManager::PlayDialogCloseClip() {
    if (SoundManager* manager = Instance()) manager->PlayDialogClose();
}

void SoundManager::PlayClip(const AudioClipInfo& clip) {
    if (SoundManager* manager = Instance()) manager->Play(clip);
}

void SoundManager::Play(const AudioClip* clip, float volume) {
    // Tested before SpawnSource, so that a sound nobody would hear takes no copy from the pool.
    if (!clip || volume <= 0 || !Instance() || !AudioSourceExtension::AudioEnabled()) return;
    Instance()->SpawnSource().PlayOneShot(clip, volume);
}

void SoundManager::PlayClipAt(const AudioClipInfo& clip, Vec3 position) {
    PlayClipAt(clip.Clip(), position, clip.Volume());
}

void SoundManager::PlayClipAt(const AudioClip* clip, Vec3 position, float volume) {
    if (AudioSourceExtension::AudioEnabled()) Audio::PlayAt(clip, position, volume);
}

void SoundManager::PlayMenuMusic() {
    // The first call starts the track in any case, since _currentAudio is still null. Later calls
    // start it again unless _isPlaying is set.
    if (!_isPlaying || _currentAudio != &_musicClip) {
        Music::Stop(0);
        _currentAudio = &_musicClip;
        Music::Play(_musicClip);
    }
    Music::UnPause();
    // Takes over from the one-second fade that Play orders above, and brings the music to the
    // clip's volume in two seconds.
    Music::FadeVolume(_currentAudio->Volume(), MusicFade);
}

void SoundManager::Play(const AudioClipInfo& clip) {
    if (!clip.Clip() || clip.Volume() <= 0 || !AudioSourceExtension::AudioEnabled()) return;
    AudioSourceExtension::PlayOneShot(&SpawnSource(), clip);
}

AudioSource& SoundManager::SoundSource() {
    // Made on demand, because an effect may be asked for before OnFirstFrame has run.
    if (!_soundSource) {
        Object& holder = Object::Create("SoundSource", &Owner());
        _soundSource = &holder.Add<AudioSource>();
        holder.Add<ReturnWhenSilent>();
    }
    return *_soundSource;
}

void SoundManager::OnFirstFrame() {
    SoundSource();
    // The handler captures nothing and Play looks up the manager on each call, so a control's
    // sound is dropped if the manager is gone.
    Control::RouteSounds([](const AudioClip& clip) { Play(&clip, 1); });
}

AudioSource& SoundManager::SpawnSource() {
    // Below the manager, so that the click that starts a scene load is not cut off by it.
    AudioSource& source = Pool::Spawn(SoundSource().Owner(), {}, {}, &Owner()).Require<AudioSource>();
    // A reused copy still has the pitch of its last record, and Play with a bare clip sets none of
    // its own.
    source.pitch = 1;
    return source;
}

}  // namespace QMFramework
