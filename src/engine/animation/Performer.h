#pragma once

#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class AnimationClock { Game, Unscaled };

/// What `Animator` and `ClipPlayer` share: a rig, a clock, a turn in each frame, and the calling of clip events.
/// Disabling one freezes its pose.
class Performer : public Component {
public:
    static void Describe(Type<Performer>& type);

    /// A factor on its time, from 0 up.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Moves all that are enabled on by this frame.
    static void AdvanceAll();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Advance(float seconds) = 0;

    std::optional<Rig> _rig;
    std::vector<const Clip::Cue*> _dueCues;  ///< Called once `Advance` has returned.

private:
    void CallCues();

    AnimationClock _clock = AnimationClock::Game;
    float _speed = 1;
    bool _isListed = false;
};

}  // namespace Engine
