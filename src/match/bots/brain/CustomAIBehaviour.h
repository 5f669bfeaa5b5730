#pragma once

#include "match/bots/brain/BaseScript.h"
#include "match/bots/brain/ControllerScript.h"
#include "match/bots/brain/NavmeshInterface.h"

namespace Ostrel {

enum class BehaviourLevel { None, Idle, Combat };

/// One thing that a bot can be doing. It chooses where to go, in `targetVector`, and the brain hands that to
/// navigation. Placed on a bot with a level, it becomes the bot's idle or combat behaviour.
class CustomAIBehaviour : public Engine::Component {
public:
    static void Describe(Engine::Type<CustomAIBehaviour>& type);

    virtual void Initiate();
    /// In each thinking cycle while it is current.
    virtual void AICycle() {}
    /// In each frame while it is current.
    virtual void EachFrame() {}
    /// Whenever it stops being current; that can be told more than once.
    virtual void OnEndBehaviour() {}

    /// Ends it and destroys the component.
    void KillBehaviour();
    bool IsKilled() const { return _isKilled; }

    Engine::Vec3 targetVector;

protected:
    void OnFirstFrame() override { ApplyBehaviour(); }

    Engine::Vec3 Position() const { return Owner().Position(); }
    /// Whether navigation's answers are about this behaviour's destination yet, and not about an earlier one.
    bool IsUnderWay() const { return baseScript->vectorLast == targetVector; }
    bool IsNearDestination(float distance) const;
    bool ReachedDestination() const { return IsUnderWay() && navI->ReachedDestination(); }

    Engine::Ref<BaseScript> baseScript;
    Engine::Ref<GunScript> gunScript;
    Engine::Ref<SoundScript> soundScript;
    Engine::Ref<RotateToAimGunScript> rotateToAimGunScript;
    Engine::Ref<AnimationScript> animationScript;
    Engine::Ref<CoverFinderScript> coverFinderScript;
    Engine::Ref<NavmeshInterface> navI;

private:
    void ApplyBehaviour();

    BehaviourLevel _behaveLevel = BehaviourLevel::None;
    bool _isKilled = false;
};

/// A behaviour that stands still: the starting point for a scene's own.
class CustomAIBehaviourTemplate : public CustomAIBehaviour {};

/// A random point at the centre's height, in a square of this width around it.
Engine::Vec3 RandomPointAround(Engine::Vec3 center, float width);

}  // namespace Ostrel
