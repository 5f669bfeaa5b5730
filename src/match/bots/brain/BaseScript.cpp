/*
 * Runs a living bot. A repeating cycle lets the current behaviour set its `targetVector`, chooses
 * between striking, sprinting and an ordinary pace, and hands the point to navigation; each late
 * frame picks a behaviour if there is none and sees to links and dodges. Flags such as `engaging`,
 * `isMeleeing`, `isSprinting` and `usingDynamicObject` tie these together, since they decide when
 * pace and aim may change. StartEngage and EndEngage open and close a fight, and KillAI stops the
 * cycle and the behaviours.
 */
#include "match/bots/brain/BaseScript.h"

#include "engine/core/Random.h"
#include "match/bots/AIAgent.h"
#include "match/bots/brain/AnimationScript.h"
#include "match/bots/brain/CustomAIBehaviour.h"
#include "match/bots/brain/SoundScript.h"
#include "match/bots/brain/TargetScript.h"
#include "match/bots/combat/GunScript.h"
#include "match/bots/combat/RotateToAimGunScript.h"
#include "match/bots/cover/CoverFinderScript.h"
#include "match/bots/squads/SpawnerScript.h"

using namespace Engine;

namespace Ostrel {

REGISTER_TYPE(BaseScript);

void BaseScript::Describe(Type<BaseScript>& type) {
    type.Field("gunScript", &BaseScript::gunScript)
        .Field("audioScript", &BaseScript::audioScript)
        .Field("headLookScript", &BaseScript::headLookScript)
        .Field("animationScript", &BaseScript::animationScript)
        .Field("coverFinderScript", &BaseScript::coverFinderScript)
        .Field("navmeshInterfaceClass", &BaseScript::_navmeshInterfaceClass)
        .Field("myAIType", &BaseScript::_myAIType)
        .Field("myIdleBehaviour", &BaseScript::_myIdleBehaviour)
        .Field("sprintSpeed", &BaseScript::sprintSpeed)
        .Field("runSpeed", &BaseScript::runSpeed)
        .Field("alertSpeed", &BaseScript::alertSpeed)
        .Field("idleSpeed", &BaseScript::idleSpeed)
        .Field("cycleTime", &BaseScript::cycleTime)
        .Field("perfCycleTime", &BaseScript::_perfCycleTime)
        .Field("origAgentStoppingDist", &BaseScript::_origAgentStoppingDist)
        .Field("canSprint", &BaseScript::_canSprint)
        .Field("distFromTargetToSprint", &BaseScript::_distFromTargetToSprint)
        .Field("radiusToCallOffSearch", &BaseScript::radiusToCallOffSearch)
        .Field("patrolNodes", &BaseScript::patrolNodes)
        .Field("closeEnoughToPatrolNodeDist", &BaseScript::closeEnoughToPatrolNodeDist)
        .Field("wanderDiameter", &BaseScript::wanderDiameter)
        .Field("distToChooseNewWanderPoint", &BaseScript::distToChooseNewWanderPoint)
        .Field("keyTransform", &BaseScript::keyTransform)
        .Field("timeBetweenSafetyChecks", &BaseScript::timeBetweenSafetyChecks)
        .Field("maxTimeInCover", &BaseScript::maxTimeInCover)
        .Field("minTimeInCover", &BaseScript::minTimeInCover)
        .Field("shouldFireFromCover", &BaseScript::shouldFireFromCover)
        .Field("useAdvancedCover", &BaseScript::useAdvancedCover)
        .Field("minDistToTargetIfNotInCover", &BaseScript::minDistToTargetIfNotInCover)
        .Field("minSkirmishDistFromTarget", &BaseScript::minSkirmishDistFromTarget)
        .Field("maxSkirmishDistFromTarget", &BaseScript::maxSkirmishDistFromTarget)
        .Field("canCrossBehindTarget", &BaseScript::canCrossBehindTarget)
        .Field("maxTimeToWaitAtEachSkirmishPoint", &BaseScript::maxTimeToWaitAtEachSkirmishPoint)
        .Field("shouldTryAndDodge", &BaseScript::_shouldTryAndDodge)
        .Field("timeBetweenLoSDodges", &BaseScript::_timeBetweenLoSDodges)
        .Field("minDistToDodge", &BaseScript::_minDistToDodge)
        .Field("dodgingSpeed", &BaseScript::dodgingSpeed)
        .Field("dodgingTime", &BaseScript::dodgingTime)
        .Field("dodgingClearHeight", &BaseScript::dodgingClearHeight)
        .Field("canMelee", &BaseScript::_canMelee)
        .Field("meleeDamage", &BaseScript::_meleeDamage)
        .Field("timeBetweenMelees", &BaseScript::_timeBetweenMelees)
        .Field("meleeRange", &BaseScript::_meleeRange)
        .Field("timeUntilMeleeDamageIsDealt", &BaseScript::_timeUntilMeleeDamageIsDealt)
        .Field("shouldRunFromGrenades", &BaseScript::_shouldRunFromGrenades)
        .Field("distToRunFromGrenades", &BaseScript::distToRunFromGrenades)
        .Field("canUseDynamicObject", &BaseScript::_canUseDynamicObject)
        .Field("canParkour", &BaseScript::_canParkour)
        .Field("staggerSpeed", &BaseScript::_staggerSpeed)
        .Field("staggerTime", &BaseScript::staggerTime)
        .Field("minDistRequiredToStagger", &BaseScript::minDistRequiredToStagger)
        .Field("grenadeDelay", &BaseScript::grenadeDelay)
        .Field("remainingAnimDelay", &BaseScript::remainingAnimDelay)
        .Field("timeUntilBodyIsDestroyedAfterDeath", &BaseScript::_timeUntilBodyIsDestroyedAfterDeath)
        .Readout("engaging", &BaseScript::engaging)
        .Readout("inCover", &BaseScript::inCover)
        .Readout("foundDynamicCover", &BaseScript::foundDynamicCover)
        .Readout("currentBehaviour", &BaseScript::_currentBehaviour)
        .Readout("lastHeardNoisePos", &BaseScript::lastHeardNoisePos)
        .Method("SetWaveSpawner", &BaseScript::SetWaveSpawner);
}

AIAgent* BaseScript::Agent() {
    if (!_agent) _agent = Find<AIAgent>();
    return _agent;
}

// A second call finds the bot disabled and returns, so its death is announced, and reported to the
// spawner, just once.
void BaseScript::KillAI() {
    if (!IsEnabled()) return;

    // First, so that nothing below can put the corpse back to work.
    SetEnabled(false);
    // Ends the thinking cycle, and with it a blow from Melee() that is still waiting to land.
    StopAllSequences();
    for (CustomAIBehaviour* behaviour : Owner().FindAll<CustomAIBehaviour>()) behaviour->KillBehaviour();
    SetAiming(false);
    if (_myTargetScript) _myTargetScript->SetEnabled(false);

    Owner().Send("OnAIDeath");
    // The body goes its own way in the scene, and its parts hear it too, for their dismemberment.
    if (animationScript && animationScript->Body()) animationScript->Body()->Broadcast("OnAIDeath");
    OnAIDeath.Raise();
    if (_spawnerScript) _spawnerScript->AgentDied();
    if (animationScript) Destroy(animationScript->Body(), _timeUntilBodyIsDestroyedAfterDeath);
    navI->DisableAgent();
}

// `engaging` changes before ReselectBehaviour, here and in EndEngage, so that the choice is made
// in the new state. Aim stays off during a melee, which turns it on itself in StopMelee.
void BaseScript::StartEngage() {
    if (animationScript) animationScript->SetEngaging();
    if (audioScript) audioScript->PlaySpottedAudio();
    engaging = true;
    ReselectBehaviour();
    SetAlertSpeed();
    if (!usingDynamicObject && !isMeleeing) SetAiming(true);
}

void BaseScript::EndEngage() {
    SetAiming(false);
    engaging = false;
    ReselectBehaviour();
    if (gunScript) gunScript->EndEngage();
    SetSpeed(runSpeed);
}

void BaseScript::SetMyTarget(Object* target, Object* lineOfSightTarget) {
    targetTransform = target;
    if (headLookScript) headLookScript->SetTargetTransform(target);
    if (gunScript) gunScript->AssignTarget(target, lineOfSightTarget);
}

// Undoes what Melee() set up: the speed of 0, the flag and the lowered aim.
// AnimationScript::StartMelee calls it when the clip is over, or Melee() does if the bot has no
// animation script.
void BaseScript::StopMelee() {
    SetProperSpeed();
    isMeleeing = false;
    SetAiming(true);
}

void BaseScript::SetSpeed(float value) {
    // Any other pace ends a sprint, and with it the flag that holds its dodges back.
    if (isSprinting) StopSprinting();
    navI->SetSpeed(value);
}

void BaseScript::SetSprintSpeed() {
    // Goes straight to navigation, because SetSpeed would end a sprint already under way, and
    // ChooseMeleeOrSprint comes here again in each cycle of a long run.
    navI->SetSpeed(sprintSpeed);
    isSprinting = true;
}

void BaseScript::SetOrigStoppingDistance() {
    navI->SetStoppingDistance(_origAgentStoppingDist);
}

void BaseScript::SetAiming(bool aiming) {
    if (headLookScript) aiming ? headLookScript->Activate() : headLookScript->Deactivate();
}

void BaseScript::SetTargetObj(TargetScript& targetScript) {
    _myTargetScript = &targetScript;
}

void BaseScript::SetWaveSpawner(SpawnerScript* spawner) {
    _spawnerScript = spawner;
}

std::vector<int> BaseScript::GetEnemyTeamIDs() const {
    return _myTargetScript ? _myTargetScript->GetEnemyTeamIDs() : std::vector<int>();
}

Vec3 BaseScript::GetEyePos() const {
    return _myTargetScript && _myTargetScript->eyeTransform ? _myTargetScript->eyeTransform->Position()
                                                            : Owner().Position();
}

void BaseScript::OnCreate() {
    // Anywhere from 0 to the full interval, so that bots created together do not all dodge in
    // step.
    _timeUntilNextDodge = Random::Value() * _timeBetweenLoSDodges;
    dodgeClearHeightCheckPos = Axis::Up * dodgingClearHeight;
    // Has to be set here, since the rest of the class and AnimationScript use `navI` unchecked. An
    // interface assigned in the fields is taken before a newly added one.
    navI = _navmeshInterfaceClass ? _navmeshInterfaceClass.Get() : &Owner().Add<NavmeshInterface>();
    navI->Initialize(Owner());
    // An idle speed of 5 with a `runSpeed` of 3 becomes 3.
    idleSpeed = std::min(idleSpeed, runSpeed);
    SetAiming(false);
}

void BaseScript::OnFirstFrame() {
    // A custom behaviour may have put itself in already.
    if (CustomAIBehaviour* combat = GetCombatBehaviour()) SetCombatBehaviour(combat);
    if (CustomAIBehaviour* idle = GetIdleBehaviour()) SetIdleBehaviour(idle);
    if (!ControllerScript::currentController) return SetEnabled(false);

    // `pMode` is read just once here, so a later change does not move a running bot to the other
    // cycle.
    Start(ControllerScript::pMode ? PerformanceAICycle() : AICycle());
}

void BaseScript::OnLateFrame() {
    // A killed behaviour that is still set is neither run nor replaced here; an empty slot is what
    // brings in a new one.
    if (!_currentBehaviour) {
        _canOverrideBehaviour = true;
        SetBehaviour();
    } else if (!_currentBehaviour->IsKilled()) {
        _currentBehaviour->EachFrame();
    }

    // `inParkour` keeps one link from starting the crossing again in each frame spent on it.
    if (_canParkour && !inParkour && navI->OnNavmeshLink()) StartParkour();
    CountDownToDodge();
}

// The order matters: Think() may move the goal, the sprint is chosen by the distance to it, and
// Move() sends it off in the same cycle. Skirmish counts its waiting time in steps of `cycleTime`,
// which fits the wait at the end.
Sequence BaseScript::AICycle() {
    while (IsEnabled()) {
        Think();
        if (!isDodging) ChooseMeleeOrSprint();
        Move();
        SettleGait();
        co_await Seconds(cycleTime);
    }
}

// Leaves out ChooseMeleeOrSprint and SettleGait, so this cycle itself starts no melee and no
// sprint.
Sequence BaseScript::PerformanceAICycle() {
    while (IsEnabled()) {
        Think();
        SetAiming(targetTransform && engaging && !usingDynamicObject && !isMeleeing && !inParkour && isDodging);
        Move();
        co_await Seconds(_perfCycleTime);
    }
}

void BaseScript::Think() {
    CustomAIBehaviour* behaviour = _currentBehaviour;
    // A failing behaviour must not end the thinking for good.
    if (behaviour && !behaviour->IsKilled()) Guarded(behaviour, [behaviour] { behaviour->AICycle(); });
}

void BaseScript::ChooseMeleeOrSprint() {
    if (isMeleeing) return;

    if (_canMelee && IsInMeleeRange()) {
        StopSprinting();
        SetProperSpeed();
        Start(Melee());
    } else if (_canSprint && engaging &&
               SqrDistanceToDestination() > _distFromTargetToSprint * _distFromTargetToSprint) {
        if (animationScript) animationScript->StartSprinting();
        SetSprintSpeed();
        SetAiming(false);
    }
}

void BaseScript::Move() {
    // An unchanged point is not sent again, which spares navigation a repeated request in each
    // cycle. An empty `vectorLast` equals no point, so the first one is sent.
    if (!IsEnabled() || !_currentBehaviour || vectorLast == _currentBehaviour->targetVector) return;

    vectorLast = _currentBehaviour->targetVector;
    navI->SetDestination(*vectorLast);
}

void BaseScript::SettleGait() {
    if (!targetTransform && !engaging) return StopSprinting();
    // Beyond the limit the pace is left to ChooseMeleeOrSprint. Inside it, at 8 metres of 10 for
    // instance, the sprint ends, the pace is chosen anew, and aim comes back unless a melee, a
    // link or a dynamic object has the bot.
    if (!engaging || isDodging || SqrDistanceToDestination() >= _distFromTargetToSprint * _distFromTargetToSprint)
        return;

    StopSprinting();
    SetProperSpeed();
    if (!usingDynamicObject && !isMeleeing && !inParkour) SetAiming(true);
}

void BaseScript::StopSprinting() {
    isSprinting = false;
    if (animationScript) animationScript->StopSprinting();
}

// Gives 0 without a behaviour, which is never beyond the sprint limit.
float BaseScript::SqrDistanceToDestination() const {
    return _currentBehaviour ? Math::SqrDistance(Owner().Position(), _currentBehaviour->targetVector) : 0;
}

Sequence BaseScript::Melee() {
    isMeleeing = true;
    SetAiming(false);
    SetSpeed(0);
    // Started on the animation script, so that AnimationScript::OnAIDeath stops it along with that
    // script's other sequences.
    if (animationScript) animationScript->Start(animationScript->StartMelee());
    co_await Seconds(_timeUntilMeleeDamageIsDealt);

    TargetScript* victim = _myTargetScript ? _myTargetScript->CurrentEnemy() : nullptr;
    // Range is tested again after the wait, so a target that has stepped back in time is not hurt.
    if (victim && IsInMeleeRange()) victim->ApplyDamage(_meleeDamage);
    if (!animationScript) StopMelee();
}

bool BaseScript::IsInMeleeRange() const {
    return targetTransform && IsWithin(targetTransform->Position(), Owner().Position(), _meleeRange);
}

}  // namespace Ostrel
