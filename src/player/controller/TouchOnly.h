#pragma once

#include "engine/canvas/UIGroup.h"

/// Keeps the controls below it out of sight for a player with keys and mouse. They still answer a finger, and show from
/// its first touch until the player walks by key again.
class TouchOnly : public Engine::Component {
private:
    void OnEnable() override;
    void OnFrame() override;

    /// Outlives the player's body, which is made anew at each spawn.
    static inline bool _isTouched = false;

    Engine::Ref<Engine::UIGroup> _group;
};
