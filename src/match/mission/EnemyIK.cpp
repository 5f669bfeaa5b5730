/*
 * Pins the left hand to a target object in the animator's IK pass by writing the hand's goal and
 * its weights.
 */
#include "match/mission/EnemyIK.h"

#include "engine/animation/Animator.h"
#include "match/bots/brain/BaseScript.h"
#include "match/bots/combat/GunScript.h"

using namespace Engine;

REGISTER_TYPE(EnemyIK);

void EnemyIK::Describe(Type<EnemyIK>& type) {
    type.Field("leftHandIk", &EnemyIK::_leftHandIk)
        .Field("baseScript", &EnemyIK::_baseScript)
        .Field("animator", &EnemyIK::_animator);
}

void EnemyIK::OnCreate() {
    if (!_animator) _animator = Find<Animator>();
}

void EnemyIK::OnAnimatorIK() {
    if (!_leftHandIk || !_animator) return;

    ReachGoal& hand = _animator->Goal(HumanBone::LeftHand);
    const Ostrel::GunScript* gun = _baseScript ? _baseScript->Find<Ostrel::GunScript>() : nullptr;
    const bool reloading = gun && gun->IsReloading();
    // At weight 0 the clip moves the hand freely for the reload. An enemy without a script or a
    // gun counts as not reloading, so its hand stays pinned.
    hand.positionWeight = hand.rotationWeight = reloading ? 0.0f : 1.0f;
    if (reloading) return;

    hand.position = _leftHandIk->Position();
    hand.rotation = _leftHandIk->Rotation();
}
