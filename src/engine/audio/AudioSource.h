#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip and any number of one-shots, at its object's position if it is positional. Changes of volume and
/// pitch reach what is already playing. Disabling it stops everything.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Starts the clip from its beginning, or resumes it when paused.
    void Play();
    /// Starts the clip at a time of the audio clock. It counts as playing from now.
    void PlayAt(double clockTime);
    /// Makes the clip that is playing or scheduled end at a time of the audio clock.
    void StopAt(double clockTime);
    /// Plays a clip once, on top of whatever else is playing. Null plays nothing.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
    /// Stops the clip and the one-shots.
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;

    Ref<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    bool essential = false;  ///< Keeps its channel when the device runs out of them.
    bool positional = false;
    float range = 4;  ///< Metres within which a positional sound has its full volume.

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The ears. Of those enabled, the latest one hears; with none, positional sounds play as plain ones.
class AudioListener : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
