#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "match/bots/squads/PatrolSystem.h"
#include "match/kit/AIAttackSystem.h"
#include "match/kit/AIFieldOfView.h"
#include "player/controller/FootstepProperties.h"
#include "player/controller/IController.h"
#include "player/controller/IHealth.h"

namespace Trivex {

/// A kit bot's mind: it patrols, or follows its target, until it sees an enemy, whom it fights from a distance with
/// side steps and crouches until the enemy is dead.
class AIController : public Engine::Component, public IController {
public:
    static void Describe(Engine::Type<AIController>& type);

    Engine::Vec3 GetVelocity() const override;
    /// Together with its field of view, gun and magazine.
    void ControllerEnabled(bool enabled) override;

    float GetWalkSpeed() const { return walkSpeed; }
    void SetWalkSpeed(float value) { walkSpeed = value; }
    float GetWalkStepLength() const { return walkStepLength; }
    void SetWalkStepLength(float value) { walkStepLength = value; }
    float GetRunSpeed() const { return runSpeed; }
    void SetRunSpeed(float value) { runSpeed = value; }
    float GetRunStepLength() const { return runStepLength; }
    void SetRunStepLength(float value) { runStepLength = value; }
    float GetSprintSpeed() const { return sprintSpeed; }
    void SetSprintSpeed(float value) { sprintSpeed = value; }
    float GetSprintStepLength() const { return sprintStepLength; }
    void SetSprintStepLength(float value) { sprintStepLength = value; }
    float GetStepInterval() const { return stepInterval; }
    void SetStepInterval(float value) { stepInterval = value; }
    float GetRotateSpeed() const { return rotateSpeed; }
    void SetRotateSpeed(float value) { rotateSpeed = value; }
    bool CanCrouch() const { return canCrouch; }
    void CanCrouch(bool value) { canCrouch = value; }
    float GetCrouchSpeed() const { return crouchSpeed; }
    void SetCrouchSpeed(float value) { crouchSpeed = value; }
    float GetCrouchStepLength() const { return crouchStepLength; }
    void SetCrouchStepLength(float value) { crouchStepLength = value; }
    float GetChangePositionDelay() const { return changePositionDelay; }
    void SetChangePositionDelay(float value) { changePositionDelay = value; }
    FootstepProperties* GetFootstepProperties() const { return footstepProperties; }
    void SetFootstepProperties(FootstepProperties* value) { footstepProperties = value; }
    float GetStoppingFollowDistance() const { return stoppingFollowDistance; }
    void SetStoppingFollowDistance(float value) { stoppingFollowDistance = value; }
    float GetFollowWalkDistance() const { return followWalkDistance; }
    void SetFollowWalkDistance(float value) { followWalkDistance = value; }
    float GetFollowRunDistance() const { return followRunDistance; }
    void SetFollowRunDistance(float value) { followRunDistance = value; }
    float GetFollowSprintDistance() const { return followSprintDistance; }
    void SetFollowSprintDistance(float value) { followSprintDistance = value; }
    float GetMaxShoothingDistance() const { return maxShoothingDistance; }
    void SetMaxShoothingDistance(float value) { maxShoothingDistance = value; }
    float GetMinShoothingDistance() const { return minShoothingDistance; }
    void SetMinShoothingDistance(float value) { minShoothingDistance = value; }
    float GetSpeed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    Engine::Object* GetTarget() const { return target; }
    void SetTarget(Engine::Object* value) { target = value; }
    bool IsCrouch() const { return isCrouch; }
    AIAttackSystem* GetAIAttackSystem() const { return attackSystem; }
    PatrolSystem& GetPatrolSystem() { return patrolSystem; }
    Engine::Object* GetEnemy() const { return enemyTarget; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    virtual void UpdateAIStates();
    virtual void UpdateFollow();
    virtual void UpdateAttack();
    virtual void ProgressStepCycle(float pace);
    virtual Engine::AudioClip* GetStepSound() const;
    virtual float GetStepLength() const;

private:
    void TurnTowards(const Engine::Object& object);
    /// Fires while backing away from an enemy within the least shooting distance.
    void BackAway();
    /// Holds fire and runs at an enemy beyond the shooting distance.
    void CloseIn();
    /// Fires from spot to spot at random within the shooting band, crouching at some of them.
    void FightFromSpots(float distance);

    float walkSpeed = 3, walkStepLength = 1.5f, runSpeed = 5, runStepLength = 1.2f, sprintSpeed = 7,
          sprintStepLength = 1;
    float stepInterval = 5, rotateSpeed = 5;
    bool canCrouch = true;
    float crouchSpeed = 1.5f, crouchStepLength = 2;
    float changePositionDelay = 3;  ///< Seconds between side steps.
    Engine::Ref<FootstepProperties> footstepProperties;
    float stoppingFollowDistance = 3, followWalkDistance = 5, followRunDistance = 7, followSprintDistance = 11;
    float maxShoothingDistance = 10, minShoothingDistance = 3;
    Engine::Ref<Engine::Object> target;  ///< Whom to follow while there is no enemy.
    PatrolSystem patrolSystem;

    Engine::Ref<AIAttackSystem> attackSystem;
    Engine::Ref<AIFieldOfView> fieldOfView;
    Engine::Ref<Engine::NavAgent> navMeshAgent;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Engine::Object> enemyTarget;
    Engine::Ref<IHealth> enemyHealth;
    float speed = 0;  ///< Only `SetSpeed` changes it.
    bool isCrouch = false;
    float stepCycle = 0, nextStep = 0;
    Engine::Vec3 chPosition{0};  ///< The spot of the current side step.
    bool nextCrouch = false;
    float cacheChangePositionDelay = 0;
};

}  // namespace Trivex
