#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioClipInfo.h"

/// Playing on any source, unless sound effects are switched off. A missing source or clip plays nothing.
namespace AudioSourceExtension {

bool AudioEnabled();

void PlayExt(Engine::AudioSource* source);
void PlayOneShotExt(Engine::AudioSource* source, const Engine::AudioClip* clip, float volume = 1);
/// Plays from a point in the world; the source itself stays silent.
void PlayClipAtPointEx(const Engine::AudioSource* source, const Engine::AudioClip* clip, Engine::Vec3 position);

/// Leaves the source at the record's pitch.
void PlayOneShot(Engine::AudioSource* source, const QMFramework::AudioClipInfo& clipInfo);
void PlayOneShot(Engine::AudioSource* source, const QMFramework::IAudioClipInfo& clipInfo);
/// Plays a random one of the records, and leaves the source at this pitch.
void PlayOneShot(Engine::AudioSource* source, const std::vector<QMFramework::AudioClipInfo>& clipInfo, float pitch);

}  // namespace AudioSourceExtension
