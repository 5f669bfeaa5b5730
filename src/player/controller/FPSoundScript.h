#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// The player's cries of pain, which never overlap, and of death.
class FPSoundScript : public Engine::Component {
public:
    static void Describe(Engine::Type<FPSoundScript>& type);

    void PlayDamageClip();
    void PlayDeathClip() const;

private:
    std::vector<Engine::Ref<Engine::AudioClip>> _damageClips, _deathClips;
    double _nextDamageTime = 0;
};
