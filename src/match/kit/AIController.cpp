/*
 * Decides each frame what a bot does. `UpdateAIStates` reads the targets that `AIFieldOfView`
 * lists and chooses to patrol, follow or attack; `ProgressStepCycle` then times the footsteps. The
 * enemy is remembered between frames, which keeps the bot from patrol and follow even while nobody
 * is in sight. An attack picks `BackAway`, `CloseIn` or `FightFromSpots` by distance, and these
 * steer the shared agent and switch the gun.
 */
#include "match/kit/AIController.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "player/controller/UMathf.h"

using namespace Engine;

namespace Trivex {
namespace {

constexpr float BackStep = 2;        ///< Metres backed away from an enemy too near.
constexpr float SpotReached = 0.5f;  ///< Metres from a side step's spot that count as there.

}  // namespace

REGISTER_TYPE(AIController);

void AIController::Describe(Type<AIController>& type) {
    type.Field("walkSpeed", &AIController::walkSpeed)
        .Field("walkStepLength", &AIController::walkStepLength)
        .Field("runSpeed", &AIController::runSpeed)
        .Field("runStepLength", &AIController::runStepLength)
        .Field("sprintSpeed", &AIController::sprintSpeed)
        .Field("sprintStepLength", &AIController::sprintStepLength)
        .Field("stepInterval", &AIController::stepInterval)
        .Field("rotateSpeed", &AIController::rotateSpeed)
        .Field("canCrouch", &AIController::canCrouch)
        .Field("crouchSpeed", &AIController::crouchSpeed)
        .Field("crouchStepLength", &AIController::crouchStepLength)
        .Field("changePositionDelay", &AIController::changePositionDelay)
        .Field("footstepProperties", &AIController::footstepProperties)
        .Field("stoppingFollowDistance", &AIController::stoppingFollowDistance)
        .Field("followWalkDistance", &AIController::followWalkDistance)
        .Field("followRunDistance", &AIController::followRunDistance)
        .Field("followSprintDistance", &AIController::followSprintDistance)
        .Field("maxShoothingDistance", &AIController::maxShoothingDistance)
        .Field("minShoothingDistance", &AIController::minShoothingDistance)
        .Field("target", &AIController::target)
        .Field("patrolSystem", &AIController::patrolSystem)
        .Field("speed", &AIController::speed)
        .Readout("enemy", [](const AIController& bot) { return bot.enemyTarget ? bot.enemyTarget->Name() : ""; })
        .Readout("isCrouch", &AIController::isCrouch)
        .Readout("patrolPoint", [](const AIController& bot) { return bot.patrolSystem.GetCurrectPointIndex(); });
}

void AIController::OnCreate() {
    attackSystem = Find<AIAttackSystem>();
    fieldOfView = Find<AIFieldOfView>();
    navMeshAgent = Find<NavAgent>();
    audioSource = Find<AudioSource>();
    // The countdown starts full, so with the default of 3 the first side step comes after three
    // seconds spent inside the shooting band.
    cacheChangePositionDelay = changePositionDelay;
}

void AIController::OnFirstFrame() {
    if (navMeshAgent) patrolSystem.Initialize(Owner(), *navMeshAgent);
}

Vec3 AIController::GetVelocity() const {
    return navMeshAgent ? navMeshAgent->Velocity() : Vec3{0};
}

void AIController::ControllerEnabled(bool enabled) {
    SetEnabled(enabled);
    if (fieldOfView) fieldOfView->SetEnabled(enabled);
    if (attackSystem) {
        // Its shots run on by themselves, and a body on the ground must not fire.
        if (!enabled) attackSystem->StopShooting();
        attackSystem->SetEnabled(enabled);
        // The magazine is reached through the gun, so it is switched only if the bot has a gun
        // that refers to it.
        if (AIReloadSystem* reload = attackSystem->GetReloadSystem()) reload->SetEnabled(enabled);
    }
    // The capsule goes with the controller, as the limbs take over from it.
    for (Collider* collider : Owner().FindAll<Collider>()) collider->SetEnabled(enabled);
    if (!navMeshAgent) return;
    if (enabled) {
        // It stands up where the body lay, which the agent does not follow by itself.
        navMeshAgent->Warp(Owner().Position());
    } else {
        navMeshAgent->ClearPath();
    }
}

void AIController::OnFrame() {
    UpdateAIStates();
    ProgressStepCycle(speed);
}

void AIController::UpdateAIStates() {
    const bool seesSomeone = fieldOfView && fieldOfView->GetVisibleTargetsCount() > 0;
    // With an enemy remembered but out of sight neither branch runs: the agent keeps its last
    // destination and the gun its last order.
    if (!seesSomeone && !enemyTarget) {
        if (attackSystem) attackSystem->StopShooting();
        isCrouch = false;
        // A side step may have halted the agent, and only the next side step would let it go again.
        if (navMeshAgent) navMeshAgent->isStopped = false;
        if (target) {
            UpdateFollow();
        } else {
            if (navMeshAgent) navMeshAgent->speed = runSpeed;
            patrolSystem.Update();
        }
    } else if (seesSomeone) {
        enemyTarget = fieldOfView->GetVisibleTarget(0);
        UpdateAttack();
    }

    // The health is looked up once and kept, so the check for death below begins a frame after the
    // lookup.
    if (!enemyHealth && enemyTarget) {
        enemyHealth = enemyTarget->Find<IHealth>();
        return;
    }
    if (enemyHealth && !enemyHealth->IsAlive()) {
        // Forgetting both opens the way back to following or patrolling, as soon as the field of
        // view lists nobody either.
        enemyTarget = nullptr;
        enemyHealth = nullptr;
    }
}

void AIController::TurnTowards(const Object& object) {
    Vec3 direction = object.Position() - Owner().Position();
    // Dropping the height keeps the body upright, as it then turns about the vertical axis only.
    direction.y = 0;
    // An object straight above or below leaves no direction to look in.
    if (Math::SqrLength(direction) == 0) return;

    const Quat look = Math::LookRotation(direction);
    // Turns by a share of the angle that is left, so the turn slows as it nears its end. At 0.02
    // seconds a frame and a `rotateSpeed` of 5 the share is 0.1: of 90 degrees the first frame
    // covers 9.
    Owner().SetRotation(Math::Slerp(Owner().Rotation(), look, Time::Delta() * rotateSpeed));
}

void AIController::UpdateFollow() {
    if (!navMeshAgent) return;
    if (!target) {
        navMeshAgent->isStopped = true;
        return;
    }

    TurnTowards(*target);
    navMeshAgent->SetDestination(target->Position());
    navMeshAgent->stoppingDistance = stoppingFollowDistance;
    const float distance = Math::Distance(Owner().Position(), target->Position());
    // The bands are tested from near to far, so their limits must rise. With the defaults a target
    // 4 metres off is walked after at 3, one at 6 run after at 5, and one at 9 sprinted after at
    // 7.
    if (distance <= followWalkDistance) {
        navMeshAgent->speed = walkSpeed;
    } else if (distance <= followRunDistance) {
        navMeshAgent->speed = runSpeed;
    } else if (distance <= followSprintDistance) {
        navMeshAgent->speed = sprintSpeed;
    }
}

void AIController::UpdateAttack() {
    // The three manoeuvres use the enemy, the agent and the gun unchecked, so they rely on this
    // test.
    if (!enemyTarget || !navMeshAgent || !attackSystem) return;

    const float distance = Math::Distance(Owner().Position(), enemyTarget->Position());
    // Both limits belong to the outer cases: with the defaults exactly 3 metres backs away and
    // exactly 10 closes in, so `FightFromSpots` gets only what lies between.
    if (distance <= minShoothingDistance) return BackAway();
    if (distance >= maxShoothingDistance) return CloseIn();
    FightFromSpots(distance);
}

void AIController::BackAway() {
    attackSystem->StartShooting(enemyTarget);
    TurnTowards(*enemyTarget);
    // Set anew each frame from where the bot now stands, so the goal keeps its lead. Behind the
    // bot means away from the enemy only as far as the turn above has brought it round.
    navMeshAgent->SetDestination(Owner().Position() - Owner().Forward() * BackStep);
    isCrouch = false;
    navMeshAgent->speed = runSpeed;
}

void AIController::CloseIn() {
    attackSystem->StopShooting();
    navMeshAgent->SetDestination(enemyTarget->Position());
    isCrouch = false;
    navMeshAgent->speed = runSpeed;
}

void AIController::FightFromSpots(float distance) {
    attackSystem->StartShooting(enemyTarget);
    const Vec3 position = Owner().Position();
    // Runs down only in this band; backing away or closing in leaves it where it was.
    cacheChangePositionDelay -= Time::Delta();
    if (cacheChangePositionDelay > 0) {
        if (Math::Distance(position, chPosition) <= SpotReached) {
            // The stance was drawn together with the spot and is taken up only on arrival, so the
            // bot does not crouch on the way.
            isCrouch = nextCrouch;
            if (isCrouch) navMeshAgent->speed = crouchSpeed;
            navMeshAgent->isStopped = true;
        } else {
            TurnTowards(*enemyTarget);
        }
        return;
    }

    // The last spot may have halted the agent, which would otherwise not set off for the new one.
    navMeshAgent->isStopped = false;
    nextCrouch = canCrouch && Random::Range(0, 2) == 1;
    // The radius is the room left to the outer limit: 6 metres from the enemy, with a limit of 10,
    // it is 4.
    chPosition = UMathf::RandomPositionInCircle(position, std::abs(distance - maxShoothingDistance));
    navMeshAgent->SetDestination(chPosition);
    cacheChangePositionDelay = changePositionDelay;
}

float AIController::GetStepLength() const {
    // Compared for exact equality, so `speed` must hold the very value of one of these fields.
    // Anything else, such as the initial 0, gives 1; where two fields are equal the earlier test
    // wins.
    if (speed == crouchSpeed) return crouchStepLength;
    if (speed == walkSpeed) return walkStepLength;
    if (speed == runSpeed) return runStepLength;
    if (speed == sprintSpeed) return sprintStepLength;
    return 1;
}

void AIController::ProgressStepCycle(float pace) {
    const Vec3 velocity = GetVelocity();
    if (velocity == Vec3{0} || !(velocity.x > 0 || velocity.z > 0)) return;

    stepCycle += Time::FixedDelta * (Math::Length(velocity) + GetStepLength() * pace);
    if (stepCycle <= nextStep) return;

    // Counts from the current cycle, not from the old mark: a step at 5.3 with an interval of 5
    // puts the next one past 10.3. As both start at 0, the first movement that counts sounds at
    // once.
    nextStep = stepCycle + stepInterval;
    if (AudioClip* step = GetStepSound(); step && audioSource) audioSource->PlayOneShot(step);
}

AudioClip* AIController::GetStepSound() const {
    if (!footstepProperties || footstepProperties->GetProperties().empty()) return nullptr;
    return footstepProperties->SoundBelow(Owner().Position(), &FootstepProperty::stepSounds);
}

}  // namespace Trivex
