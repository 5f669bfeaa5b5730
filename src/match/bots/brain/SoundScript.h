#pragma once

#include "engine/audio/AudioSource.h"

namespace Ostrel {

struct SoundClip {
    static void Describe(Engine::Type<SoundClip>& type);

    Engine::Ref<Engine::AudioClip> audioClip;
    int oddsToPlay = 1;
};

/// A bot's voice lines.
class SoundScript : public Engine::Component {
public:
    /// What a bot may say on one kind of occasion.
    struct Lines {
        static void Describe(Engine::Type<Lines>& type);

        float chance = 0.5f;
        std::vector<SoundClip> clips;
    };

    static void Describe(Engine::Type<SoundScript>& type);

    /// Seconds from the start of one bot's line to the start of the next. Every bot is heard from anywhere.
    static constexpr double QuietBetweenLines = 4;

    void PlayDamagedAudio() const { PlayAClip(_damaged); }
    void PlaySpottedAudio() const { PlayAClip(_spotted); }
    void PlaySuppressedAudio() const { PlayAClip(_suppressed); }
    void PlayCoverAudio() const { PlayAClip(_cover); }
    void PlayReloadAudio() const { PlayAClip(_reload); }
    void PlayDeathAudio() const { PlayAClip(_death); }

private:
    void OnFirstFrame() override { _audioSource = Find<Engine::AudioSource>(); }
    void OnAIDeath() const { PlayDeathAudio(); }
    void PlayAClip(const Lines& lines) const;
    /// Plays a line unless another bot's has only just begun.
    static void Say(const Engine::AudioClip* line);

    bool _audioEnabled = true;
    Lines _damaged, _death, _spotted, _suppressed, _cover, _reload;
    Engine::Ref<Engine::AudioSource> _audioSource;
};

}  // namespace Ostrel
