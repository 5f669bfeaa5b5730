#pragma once

#include "engine/canvas/UIGroup.h"

/// Keeps the controls below it out of sight for a player with keys and mouse. They still answer a finger, and show from
/// its first touch until the player walks by key again.
class TouchOnly : public Engine::Component {
public:
    static void Describe(Engine::Type<TouchOnly>& type);

private:
    void OnEnable() override;
    void OnFrame() override;

    /// Outlives the player's body, which is made anew at each spawn.
    static inline bool _isTouched = false;

    bool _reversed = false;  ///< For a hint that names a key.
    Engine::Ref<Engine::UIGroup> _group;
};
