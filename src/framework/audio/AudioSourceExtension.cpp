/*
 * Gates playback on two conditions, a source to play from and the application's switch for sound
 * effects, before handing the clip to the engine. The overload for a single AudioClipInfo also
 * sets the source's pitch, which then stays on the source for whatever plays next.
 */
#include "framework/audio/AudioSourceExtension.h"

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "framework/app/App.h"

using namespace Engine;
using namespace QMFramework;

namespace AudioSourceExtension {

bool AudioEnabled() {
    return App::AudioEnabled();
}

void PlayExt(AudioSource* source) {
    if (source && AudioEnabled()) source->Play();
}

void PlayOneShotExt(AudioSource* source, const AudioClip* clip, float volume) {
    if (source && AudioEnabled()) source->PlayOneShot(clip, volume);
}

void PlayClipAtPointEx(const AudioSource* source, const AudioClip* clip, Vec3 position) {
    if (source && AudioEnabled()) Audio::PlayAt(clip, position);
}

void PlayOneShot(AudioSource* source, const AudioClipInfo& clipInfo) {
    if (!source || !clipInfo.Clip() || !AudioEnabled()) return;

    source->pitch = clipInfo.Pitch();
    source->PlayOneShot(clipInfo.Clip(), clipInfo.Volume());
}

// The static type picks the overload: a record passed as IAudioClipInfo lands here, where no pitch
// is known, so the source keeps the one it has.
void PlayOneShot(AudioSource* source, const IAudioClipInfo& clipInfo) {
    PlayOneShotExt(source, clipInfo.Clip(), clipInfo.Volume());
}

void PlayOneShot(AudioSource* source, const std::vector<AudioClipInfo>& clipInfo, float pitch) {
    if (!source || clipInfo.empty() || !AudioEnabled()) return;

    const AudioClipInfo drawn = Random::Pick(clipInfo);
    source->PlayOneShot(drawn.Clip(), drawn.Volume());
    source->pitch = pitch;
}

}  // namespace AudioSourceExtension
