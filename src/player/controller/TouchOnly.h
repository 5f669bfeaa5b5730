#pragma once

#include "engine/canvas/UIGroup.h"

/// Keeps the controls below it out of sight for a player with keys and mouse. They still answer a finger, and show from
/// its first touch until the player walks by key again.
class TouchOnly : public Engine::Component {
public:
    /// Whether the player plays by finger: since the first touch, or throughout with `--touch`.
    static bool IsTouchPlayer();

private:
    void OnEnable() override;
    void OnFrame() override;

    /// Outlives the player's body, which is made anew at each spawn.
    static inline bool _isTouched = false;

    Engine::Ref<Engine::UIGroup> _group;
};

/// Shows a hint of a key, such as the key badge of a prompt that a finger taps instead, only to a player with keys.
class KeysOnly : public Engine::Component {
public:
    static void Describe(Engine::Type<KeysOnly>& type);

private:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

    Engine::Ref<Engine::Object> _hint;  ///< Below this object, so that it can be switched off and on.
};
