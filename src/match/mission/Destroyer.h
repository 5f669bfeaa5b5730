#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Component.h"

/// Removes its object after a delay, back to the pool or for good.
class Destroyer : public Engine::Component {
public:
    static void Describe(Engine::Type<Destroyer>& type);

    /// Cancels a pending removal and removes the object now, or after `t` seconds when it is pooled.
    void Destroy(float t);

private:
    void OnEnable() override;
    void OnDisable() override { StopAllSequences(); }

    float _delay = 0;  ///< Seconds of game time; 0 removes it at once.
    bool _pooling = false;
    Engine::Action _destroyCallback;
    Engine::SequenceHandle _pending;
};

/// Marks a point of a level.
class KeyPoint : public Engine::Component {
public:
    static void Describe(Engine::Type<KeyPoint>&) {}
};
