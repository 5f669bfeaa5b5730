#pragma once

#include "match/bots/brain/CustomAIBehaviour.h"

namespace Engine {
class RigidBody;
}

namespace Ostrel {

/// Walks to an object, uses it, and ends.
class DynamicObject : public CustomAIBehaviour {
public:
    void StartDynamicObject(const DynamicObjectRequest& request);
    /// The moment of the use: the object gets its message.
    void AffectDynamicObject();

    void AICycle() override;
    void OnEndBehaviour() override { EndDynamicObjectUsage(); }

private:
    void UseDynamicObject();
    void EndDynamicObjectUsage();

    DynamicObjectRequest _request;
};

/// A door, switch or table that now and then asks the bots around it to use it.
class DynamicObjectScript : public Engine::Component {
public:
    static void Describe(Engine::Type<DynamicObjectScript>& type);

    void EnableDynamicObject() { _currentlyEnabled = true; }
    void DisableDynamicObject() { _currentlyEnabled = false; }

private:
    void OnFirstFrame() override;
    void LookForUsers();

    std::vector<int> _teamsToAlert;
    float _lookForTeamsRadius = 20;  ///< Metres.
    float _timeBetweenChecks = 1;    ///< Seconds.
    float _oddsToLookEachCycle = 0.1f;
    Engine::Ref<Engine::Object>
        _dynamicObjectTransform;  ///< Where a bot stands and which way it faces; it gets the message.
    std::string _dynamicObjectAnimationClipKey = "DynamicObject";
    std::string _dynamicObjectMethod = "UseDynamicObject";
    bool _requireEngaging = true;
    bool _currentlyEnabled = true;
    float _timeToWait = 1;  ///< Seconds that the use takes.
};

/// A usable object that is pushed over, which may open a new cover spot.
class DynamicObjectAddForceScript : public Engine::Component {
public:
    static void Describe(Engine::Type<DynamicObjectAddForceScript>& type);

    void UseDynamicObject();

private:
    void OnCreate() override;

    Engine::Ref<Engine::RigidBody> _rigidBodyToAddForceTo;
    float _forceToAdd = 100;
    Engine::Vec3 _relativeVectorToAddForceIn = Engine::Axis::Forward;
    bool _shouldResetKinematic = false;
    float _timeUntilIsKinematicAgain = 2;  ///< Seconds.
    Engine::Ref<CoverNodeScript> _coverNodeToActivate;
};

}  // namespace Ostrel
