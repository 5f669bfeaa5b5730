/*
 * Lets bots use objects in the level, from both sides. `DynamicObjectScript` looks for bots near
 * its object at intervals and sends them a request; `DynamicObject` is the behaviour that carries
 * such a request out by walking there, playing a clip and sending the object the requested
 * message. `DynamicObjectAddForceScript` has a method of the default message name, and answers it
 * by pushing a body over. The brain's `usingDynamicObject` flag separates walking from using.
 */
#include "match/bots/behaviours/DynamicObject.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "match/bots/brain/AnimationScript.h"
#include "match/bots/brain/TargetScript.h"
#include "match/bots/combat/GunScript.h"
#include "match/bots/cover/CoverNodeScript.h"

using namespace Engine;

namespace Ostrel {

void DynamicObject::StartDynamicObject(const DynamicObjectRequest& request) {
    _request = request;
    // `AICycle` does nothing while this flag is set, so a new request has to clear it before the
    // bot can set off.
    baseScript->usingDynamicObject = false;
}

void DynamicObject::AffectDynamicObject() {
    if (_request.movementTargetTransform) _request.movementTargetTransform->Send(_request.methodToCall);
}

// Walks until the object is reached, and ends early if the object is gone or the path only leads
// part of the way. The order matters: arrival is tested before the partial path, so a bot that is
// already close enough still uses the object.
void DynamicObject::AICycle() {
    if (baseScript->usingDynamicObject) return;
    if (!_request.movementTargetTransform) return KillBehaviour();

    targetVector = _request.movementTargetTransform->Position();
    if (ReachedDestination()) return UseDynamicObject();
    if (IsUnderWay() && navI->PathPartial()) KillBehaviour();
}

// Aim and fire are held for as long as the use lasts; `EndDynamicObjectUsage` gives both back.
void DynamicObject::UseDynamicObject() {
    baseScript->SetAiming(false);
    baseScript->usingDynamicObject = true;
    if (gunScript) gunScript->SetCanCurrentlyFire(false);
    // Without an animation script there is no clip to wait for, so the message is sent and the
    // behaviour ends in the same cycle. Otherwise the clip is started and `usingDynamicObject`
    // keeps later cycles idle.
    if (!animationScript) {
        AffectDynamicObject();
        return KillBehaviour();
    }
    animationScript->Start(animationScript->DynamicObjectAnimation(
        _request.dynamicObjectAnimation, _request.movementTargetTransform->Forward(), this, _request.timeToWait));
}

// Runs whenever the behaviour ends, also when the object was never reached, so it sets every value
// outright instead of relying on `UseDynamicObject` having run.
void DynamicObject::EndDynamicObjectUsage() {
    baseScript->SetProperSpeed();
    baseScript->SetOrigStoppingDistance();
    baseScript->usingDynamicObject = false;
    // Aiming comes back only for a bot that is in a fight at this moment.
    baseScript->SetAiming(baseScript->engaging);
    if (gunScript) gunScript->SetCanCurrentlyFire(true);
    // Without a target, any further `AICycle` ends the behaviour instead of walking back to the
    // object.
    _request.movementTargetTransform = nullptr;
}

REGISTER_TYPE(DynamicObjectScript);

void DynamicObjectScript::Describe(Type<DynamicObjectScript>& type) {
    type.Field("teamsToAlert", &DynamicObjectScript::_teamsToAlert)
        .Field("lookForTeamsRadius", &DynamicObjectScript::_lookForTeamsRadius)
        .Field("timeBetweenChecks", &DynamicObjectScript::_timeBetweenChecks)
        .Field("oddsToLookEachCycle", &DynamicObjectScript::_oddsToLookEachCycle)
        .Field("dynamicObjectTransform", &DynamicObjectScript::_dynamicObjectTransform)
        .Field("dynamicObjectAnimationClipKey", &DynamicObjectScript::_dynamicObjectAnimationClipKey)
        .Field("dynamicObjectMethod", &DynamicObjectScript::_dynamicObjectMethod)
        .Field("requireEngaging", &DynamicObjectScript::_requireEngaging)
        .Field("currentlyEnabled", &DynamicObjectScript::_currentlyEnabled)
        .Field("timeToWait", &DynamicObjectScript::_timeToWait)
        .Method("EnableDynamicObject", &DynamicObjectScript::EnableDynamicObject)
        .Method("DisableDynamicObject", &DynamicObjectScript::DisableDynamicObject);
}

void DynamicObjectScript::OnFirstFrame() {
    // If no object is set by the first frame, the timer is never started, and
    // `EnableDynamicObject` has no effect.
    if (!_dynamicObjectTransform) return Log::Info("No Dynamic Object Transform found!");
    Every(_timeBetweenChecks, 0, [this] { LookForUsers(); });
}

void DynamicObjectScript::LookForUsers() {
    const ControllerScript* registry = ControllerScript::currentController;
    // Tested at every tick, because the timer keeps its rhythm while the object is switched off
    // and the target may be destroyed in the meantime.
    if (!IsActiveAndEnabled() || !_currentlyEnabled || !registry || !_dynamicObjectTransform) return;
    // With the defaults, one check a second at odds of 0.1, about one check in ten goes on to ask,
    // or one every ten seconds on average.
    if (Random::Value() >= _oddsToLookEachCycle) return;

    const DynamicObjectRequest request{_dynamicObjectTransform, _dynamicObjectMethod, _dynamicObjectAnimationClipKey,
                                       _requireEngaging, _timeToWait};
    // All bots of the listed teams within the radius are asked, not just the nearest.
    for (const Target& user :
         registry->GetCurrentAIsWithinRadius(_teamsToAlert, _lookForTeamsRadius, _dynamicObjectTransform->Position())) {
        user.targetScript->UseDynamicObject(request);
    }
}

REGISTER_TYPE(DynamicObjectAddForceScript);

void DynamicObjectAddForceScript::Describe(Type<DynamicObjectAddForceScript>& type) {
    type.Field("rigidBodyToAddForceTo", &DynamicObjectAddForceScript::_rigidBodyToAddForceTo)
        .Field("forceToAdd", &DynamicObjectAddForceScript::_forceToAdd)
        .Field("relativeVectorToAddForceIn", &DynamicObjectAddForceScript::_relativeVectorToAddForceIn)
        .Field("shouldResetKinematic", &DynamicObjectAddForceScript::_shouldResetKinematic)
        .Field("timeUntilIsKinematicAgain", &DynamicObjectAddForceScript::_timeUntilIsKinematicAgain)
        .Field("coverNodeToActivate", &DynamicObjectAddForceScript::_coverNodeToActivate)
        .Method("UseDynamicObject", &DynamicObjectAddForceScript::UseDynamicObject);
}

void DynamicObjectAddForceScript::UseDynamicObject() {
    // Comes before the test for a body, so an object that has none can still open its cover spot.
    if (_coverNodeToActivate) _coverNodeToActivate->Start(_coverNodeToActivate->ActivateNode(0));
    if (!_rigidBodyToAddForceTo) return;

    // A kinematic body ignores forces, so it has to be released before the push.
    _rigidBodyToAddForceTo->SetKinematic(false);
    // The direction is given in the object's own space: the default pushes with 100 along wherever
    // the object faces.
    _rigidBodyToAddForceTo->AddForce(Owner().DirectionToWorld(_relativeVectorToAddForceIn) * _forceToAdd);
    if (!_shouldResetKinematic) return;

    // The callback holds its own reference and tests it, because the body may be destroyed during
    // the wait.
    After(_timeUntilIsKinematicAgain, [body = _rigidBodyToAddForceTo] {
        if (body) body->SetKinematic(true);
    });
}

void DynamicObjectAddForceScript::OnCreate() {
    // The spot stays where it is when the object moves.
    if (_coverNodeToActivate) _coverNodeToActivate->Owner().SetParent(nullptr);
}

}  // namespace Ostrel
