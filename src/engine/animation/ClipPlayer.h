#pragma once

#include "engine/animation/Performer.h"

namespace Engine {

/// Plays one clip at a time, with no blending. A clip that has ended leaves its last pose.
class ClipPlayer : public Performer {
public:
    static void Describe(Type<ClipPlayer>& type);

    /// Plays the first of its clips from the start.
    void PlayDefault();
    /// By the last step of the clip's path. Throws when it has none of that name.
    void Play(std::string_view clipName);
    void Stop() { _playing.reset(); }

    bool IsPlaying() const { return _playing.has_value(); }
    float Length(std::string_view clipName) const { return _clips[IndexOf(clipName)]->Length(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Advance(float seconds) override;

    int IndexOf(std::string_view clipName) const;
    void Begin(int clip);
    void Show();

    std::vector<Ref<Clip>> _clips;
    bool _playOnEnable = false;

    std::optional<int> _playing;
    double _elapsed = 0;
};

}  // namespace Engine
