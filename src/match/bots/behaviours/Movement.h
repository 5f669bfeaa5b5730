#pragma once

#include "match/bots/brain/CustomAIBehaviour.h"

// The behaviours that only walk somewhere.
namespace Ostrel {

/// Runs at the target until it is close and in its line of fire, or to the key place if there is one.
class ChargeTarget : public CustomAIBehaviour {
public:
    void AICycle() override;

private:
    /// Whether it may stand and fire from where it is.
    bool HasClearShot(Engine::Vec3 target) const;
};

/// Goes to the key place.
class MoveToTransform : public CustomAIBehaviour {
public:
    void AICycle() override;
};

/// Goes to where the target is, and from there to where it is by then.
class Search : public CustomAIBehaviour {
public:
    void AICycle() override;
};

/// Goes to where a sound came from, unless a fight begins.
class InvestigateSound : public CustomAIBehaviour {
public:
    void AICycle() override;
    void OnEndBehaviour() override { KillBehaviour(); }
};

/// Goes from one random point to the next, around the key place or itself.
class Wander : public CustomAIBehaviour {
public:
    void AICycle() override;

private:
    bool _haveCurrentWanderPoint = false;
};

/// Walks the brain's patrol nodes round and round.
class Patrol : public CustomAIBehaviour {
public:
    void AICycle() override;

private:
    bool _haveAPatrolTarget = false;
    std::size_t _currentPatrolIndex = 0;
};

}  // namespace Ostrel
