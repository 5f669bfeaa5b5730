/*
 * Each behaviour here picks a destination in its `AICycle` and writes it to `targetVector`; none
 * of them drives the agent itself. `ChargeTarget` and `MoveToTransform` follow a moving goal every
 * cycle, while `Search`, `Wander` and `Patrol` keep a point until the bot is near it. With nothing
 * to go to, most leave the old destination in place.
 */
#include "match/bots/behaviours/Movement.h"

#include "match/bots/combat/GunScript.h"

using namespace Engine;

namespace Ostrel {

REGISTER_TYPE(ChargeTarget);
REGISTER_TYPE(MoveToTransform);
REGISTER_TYPE(Search);
REGISTER_TYPE(Wander);
REGISTER_TYPE(Patrol);

void ChargeTarget::AICycle() {
    if (baseScript->keyTransform) {
        targetVector = baseScript->keyTransform->Position();
    } else if (baseScript->targetTransform) {
        const Vec3 target = baseScript->targetTransform->Position();
        const bool isFar = Math::Distance(Position(), target) > baseScript->minDistToTargetIfNotInCover;
        // Its own position as destination makes the bot stand. It does so only when it is both
        // close enough and has a clear shot; otherwise it keeps closing in.
        targetVector = isFar || !HasClearShot(target) ? target : Position();
    }
}

bool ChargeTarget::HasClearShot(Vec3 target) const {
    // The eye may see past a corner that the gun, lower and to the side, would only hit.
    const Object* muzzle = gunScript ? gunScript->BulletSpawn() : nullptr;
    // Without a muzzle to test, the view from the eye decides alone.
    return IsClear(baseScript->GetEyePos(), target) && (!muzzle || IsClear(muzzle->Position(), target));
}

void MoveToTransform::AICycle() {
    if (baseScript->keyTransform) targetVector = baseScript->keyTransform->Position();
}

void Search::AICycle() {
    if (!baseScript->targetTransform) {
        targetVector = Position();
    } else if (navI->GetRemainingDistance() < baseScript->radiusToCallOffSearch) {
        targetVector = baseScript->targetTransform->Position();
    }
}

void InvestigateSound::AICycle() {
    targetVector = baseScript->lastHeardNoisePos;
    if (baseScript->IsEnaging() || IsNearDestination(baseScript->radiusToCallOffSearch)) KillBehaviour();
}

void Wander::AICycle() {
    if (_haveCurrentWanderPoint) {
        // Arrival only clears the flag; the next point is chosen one cycle later.
        _haveCurrentWanderPoint = !IsNearDestination(baseScript->distToChooseNewWanderPoint);
        return;
    }

    const Object* center = baseScript->keyTransform;
    targetVector = RandomPointAround(center ? center->Position() : Position(), baseScript->wanderDiameter);
    _haveCurrentWanderPoint = true;
}

void Patrol::AICycle() {
    const std::vector<Ref<Object>>& nodes = baseScript->patrolNodes;
    if (nodes.empty()) {
        return Log::Error(
            "No patrol nodes set!  Please set the array in the inspector, via script, or change the AI's non-engaging "
            "behavior");
    }
    // Near the node it heads for, it takes the next one at once.
    const float closeEnough = baseScript->closeEnoughToPatrolNodeDist;
    // The flag guards `targetVector`, which holds no patrol node before the first pick.
    if (_haveAPatrolTarget) _haveAPatrolTarget = !IsWithin(targetVector, Position(), closeEnough);
    if (_haveAPatrolTarget) return;

    // Three nodes give 0, 1, 2, 0. The index is wrapped here as well, in case the list has become
    // shorter since the last pick.
    const Object* node = nodes[_currentPatrolIndex % nodes.size()];
    _currentPatrolIndex = (_currentPatrolIndex + 1) % nodes.size();
    // An empty entry leaves the flag unset, so the next cycle moves on to the following node.
    _haveAPatrolTarget = node != nullptr;
    if (node) targetVector = node->Position();
}

}  // namespace Ostrel
