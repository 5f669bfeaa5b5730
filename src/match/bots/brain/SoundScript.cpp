#include "match/bots/brain/SoundScript.h"

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "framework/audio/SoundManager.h"

using namespace Engine;

namespace Ostrel {

void SoundClip::Describe(Type<SoundClip>& type) {
    type.Field("audioClip", &SoundClip::audioClip).Field("oddsToPlay", &SoundClip::oddsToPlay);
}

void SoundScript::Lines::Describe(Type<Lines>& type) {
    type.Field("chance", &SoundScript::Lines::chance).Field("clips", &SoundScript::Lines::clips);
}

REGISTER_TYPE(SoundScript);

void SoundScript::Describe(Type<SoundScript>& type) {
    type.Field("audioEnabled", &SoundScript::_audioEnabled)
        .Field("damaged", &SoundScript::_damaged)
        .Field("death", &SoundScript::_death)
        .Field("spotted", &SoundScript::_spotted)
        .Field("suppressed", &SoundScript::_suppressed)
        .Field("cover", &SoundScript::_cover)
        .Field("reload", &SoundScript::_reload)
        .Method("OnAIDeath", &SoundScript::OnAIDeath);
}

void SoundScript::PlayAClip(const Lines& lines) const {
    if (!_audioEnabled || !_audioSource || lines.clips.empty() || Random::Value() >= lines.chance) return;

    std::int64_t total = 0;
    for (const SoundClip& clip : lines.clips) total += clip.oddsToPlay;

    std::int64_t draw = Random::Range(0, Math::Saturate(total));
    for (const SoundClip& clip : lines.clips) {
        if ((draw -= clip.oddsToPlay) <= 0) return Say(clip.audioClip.Get());
    }
}

void SoundScript::Say(const AudioClip* line) {
    constexpr float Volume = 0.5f;
    // Every bot is heard from anywhere, so without a pause between them a round would be a wall of shouts. The dice
    // are thrown all the same, so that how often bots speak changes nothing else in the round.
    static double quietUntil = -Math::Infinity;
    if (!line || Audio::Clock() < quietUntil) return;

    quietUntil = Audio::Clock() + QuietBetweenLines;
    QMFramework::SoundManager::Play(line, Volume);
}

}  // namespace Ostrel
