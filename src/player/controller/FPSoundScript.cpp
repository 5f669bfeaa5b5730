/*
 * Plays random cries at full volume, and drops a request for a cry of pain while the last one
 * would still be sounding.
 */
#include "player/controller/FPSoundScript.h"

#include "engine/core/Random.h"
#include "framework/audio/SoundManager.h"

using namespace Engine;
using QMFramework::SoundManager;

REGISTER_TYPE(FPSoundScript);

void FPSoundScript::Describe(Type<FPSoundScript>& type) {
    type.Field("damageClips", &FPSoundScript::_damageClips).Field("deathClips", &FPSoundScript::_deathClips);
}

void FPSoundScript::PlayDamageClip() {
    if (Time::Now() < _nextDamageTime) return;

    const AudioClip* clip = Random::Pick(_damageClips);
    // With no clip the time stays unchanged, so the next call may try again.
    if (!clip) return;

    SoundManager::Play(clip, 1);
    _nextDamageTime = Time::Now() + clip->Length();
}

void FPSoundScript::PlayDeathClip() const {
    SoundManager::Play(Random::Pick(_deathClips), 1);
}
