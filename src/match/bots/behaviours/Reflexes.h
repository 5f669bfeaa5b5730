#pragma once

#include "match/bots/brain/CustomAIBehaviour.h"

// The short behaviours that interrupt a bot and then end themselves.
namespace Ostrel {

/// A quick step to one side.
class Dodge : public CustomAIBehaviour {
public:
    void Initiate() override;
    void AICycle() override;
    void OnEndBehaviour() override;

private:
    Engine::Sequence Sidestep(bool dodgeRight);

    float _myOrigStoppingDist = 0, _origAcceleration = 0;
};

/// A move in which a clip has the body while navigation and aim rest.
class BodyMove : public CustomAIBehaviour {
public:
    void OnEndBehaviour() override { baseScript->isStaggered = false; }

protected:
    void OnDestroy() override { Release(); }

    void Hold();
    /// Gives the bot back to navigation, where the body has ended up.
    void Release();

private:
    bool _isHolding = false;
};

/// Reels back from a hit, if there is room.
class Stagger : public BodyMove {
public:
    void Initiate() override;

private:
    Engine::Sequence Reel();
};

/// Throws the brain's grenade at its grenade target. Interrupted, it drops it.
class ThrowGrenade : public BodyMove {
public:
    void Initiate() override;
    void OnEndBehaviour() override;

private:
    Engine::Sequence Throw();
    Engine::Object* LetGo();

    Engine::Ref<Engine::Object> _currentGrenade;
};

/// Leaves cover for a point beyond a grenade's blast, away from it, or as nearly away as the ground allows.
class RunAwayFromGrenade : public CustomAIBehaviour {
public:
    void Initiate() override;
    void AICycle() override;

private:
    std::optional<Engine::Vec3> FindRefuge(Engine::Vec3 grenade, float blastRadius) const;

    float _timeToGiveUp = 3;  ///< Counted down by one frame's length in each cycle.
};

}  // namespace Ostrel
