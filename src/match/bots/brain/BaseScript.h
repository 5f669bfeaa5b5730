#pragma once

#include "engine/scene/Component.h"

class AIAgent;

namespace Ostrel {

class AnimationScript;
class CoverFinderScript;
class CoverNodeScript;
class CustomAIBehaviour;
class GunScript;
class NavmeshInterface;
class RotateToAimGunScript;
class SoundScript;
class SpawnerScript;
class TargetScript;

/// Asks a bot to walk to an object and use it.
struct DynamicObjectRequest {
    Engine::Ref<Engine::Object> movementTargetTransform;
    std::string methodToCall;            ///< The message that the object gets.
    std::string dynamicObjectAnimation;  ///< The animator's trigger.
    bool requireEngaging = true;
    float timeToWait = 1;  ///< Seconds that the use takes.
};

/// A bot's brain. A few times a second it lets its current behaviour think and hands the result to navigation. That
/// behaviour is a squad order if there is one, else its way of fighting or of idling; reflexes override all three.
///
/// Its behaviours read their settings and keep their shared state here. Distances are metres, times seconds.
class BaseScript : public Engine::Component {
public:
    enum class AIType { Berserker, Tactical, Custom, Skirmish };
    enum class IdleBehaviour { Search = 1, Patrol, Wander, MoveToTransform, Custom, WanderWayPoint };
    enum class AIBehaviour {
        GoToMoveTarget,
        Cover,
        Search,
        Dodging,
        Patrolling,
        Wander,
        UseDynamicObject,
        InvestigateSound,
        Custom,
        MoveToTransform,
        RunFromGrenade,
        Skirmish,
        Parkour,
        Stagger,
        ThrowGrenade,
        WanderWayPoint
    };

    static void Describe(Engine::Type<BaseScript>& type);

    Engine::Event<> OnAIDeath;

    /// Its link to a team match, if it has one.
    AIAgent* Agent();
    bool isCurrentlyActive() const { return IsEnabled(); }
    Engine::Object& GetTranform() const { return Owner(); }
    bool IsEnaging() const { return engaging; }
    void KillAI();

    // What its senses tell it.
    void StartEngage();
    void EndEngage();
    void SetMyTarget(Engine::Object* target, Engine::Object* lineOfSightTarget);
    void RemoveMyTarget() { targetTransform = nullptr; }
    Engine::Sequence HearSound(Engine::Vec3 position);

    // Reflexes. Each is ignored when the bot is busy with another.
    void CheckToSeeIfWeShouldDodge();
    void WarnOfGrenade(Engine::Object& grenade, float distance);
    bool SetDynamicObject(const DynamicObjectRequest& request);
    void StartParkour();
    void StaggerAgent();
    void ThrowGrenade(Engine::Object* grenade, Engine::Vec3 targetPosition, Engine::Object* spawn);
    void StopMelee();
    bool CanStartCommand() const { return !isStaggered && !isDodging && !inParkour && !usingDynamicObject; }

    /// Adds a behaviour to the bot and initiates it. Null for `Custom`.
    CustomAIBehaviour* GetNewBehaviour(AIBehaviour kind);
    CustomAIBehaviour* GetIdleBehaviour() { return GetIdleBehaviour(_myIdleBehaviour); }
    CustomAIBehaviour* GetIdleBehaviour(IdleBehaviour kind);
    CustomAIBehaviour* GetCombatBehaviour() { return GetCombatBehaviour(_myAIType); }
    CustomAIBehaviour* GetCombatBehaviour(AIType type);

    void SetIdleBehaviour(CustomAIBehaviour* behaviour);
    void SetCombatBehaviour(CustomAIBehaviour* behaviour);
    void SetTacticalBehaviour(CustomAIBehaviour* behaviour);
    // These two matter only before its first frame.
    void SetIdleBehaviour(IdleBehaviour kind) { _myIdleBehaviour = kind; }
    void SetCombatBehaviour(AIType type) { _myAIType = type; }

    /// Goes over to the order, the fight or idling, whichever applies first.
    void SetBehaviour();
    void SetCurrentBehaviour(CustomAIBehaviour* behaviour);
    /// With `lock`, nothing replaces it until it ends. One that is refused is destroyed.
    void SetOverrideBehaviour(CustomAIBehaviour* behaviour, bool lock);
    void KillOverrideBehaviour();
    bool hasOverrideBehaviour() const { return !_canOverrideBehaviour; }
    CustomAIBehaviour* CurrentBehaviour() const { return _currentBehaviour; }

    void SetSpeed(float value);
    void SetAlertSpeed() { SetSpeed(alertSpeed); }
    void SetSprintSpeed();
    void SetProperSpeed() { SetSpeed(engaging ? runSpeed : idleSpeed); }
    float MaxSpeed() const { return runSpeed; }
    void SetOrigStoppingDistance();
    /// Turns the spine's aiming on or off, if it has any.
    void SetAiming(bool aiming);

    bool HaveCover() const { return currentCoverNodeScript || foundDynamicCover; }
    void ShouldFireFromCover(bool fire) { shouldFireFromCover = fire; }
    void SetTargetObj(TargetScript& targetScript);
    void SetWaveSpawner(SpawnerScript* spawner);
    std::vector<int> GetEnemyTeamIDs() const;
    Engine::Vec3 GetEyePos() const;

    Engine::Ref<GunScript> gunScript;
    Engine::Ref<SoundScript> audioScript;
    Engine::Ref<RotateToAimGunScript> headLookScript;
    Engine::Ref<AnimationScript> animationScript;
    Engine::Ref<CoverFinderScript> coverFinderScript;
    Engine::Ref<NavmeshInterface> navI;

    // Moving and idling.
    float sprintSpeed = 6, runSpeed = 5, alertSpeed = 4, idleSpeed = 3;
    float cycleTime = 0.2f;
    float radiusToCallOffSearch = 5;
    std::vector<Engine::Ref<Engine::Object>> patrolNodes;
    float closeEnoughToPatrolNodeDist = 5;
    float wanderDiameter = 50, distToChooseNewWanderPoint = 4;
    Engine::Ref<Engine::Object> keyTransform;  ///< A place that it charges to, defends or wanders around.

    // Fighting.
    float timeBetweenSafetyChecks = 1;
    float maxTimeInCover = 10, minTimeInCover = 5;
    bool shouldFireFromCover = true;
    bool useAdvancedCover = false;
    float minDistToTargetIfNotInCover = 5;
    float minSkirmishDistFromTarget = 7, maxSkirmishDistFromTarget = 20;
    bool canCrossBehindTarget = true;
    float maxTimeToWaitAtEachSkirmishPoint = 3;

    // Reflexes.
    float dodgingSpeed = 6, dodgingTime = 0.5f, dodgingClearHeight = 1;
    Engine::Vec3 dodgeClearHeightCheckPos{0};  ///< Above its feet, where a dodge's way must be clear.
    float distToRunFromGrenades = 10;
    float staggerTime = 1.5f, minDistRequiredToStagger = 2;
    float grenadeDelay = 0.25f, remainingAnimDelay = 0.25f;

    // State.
    Engine::Ref<Engine::Object> targetTransform;
    std::optional<Engine::Vec3> vectorLast;  ///< The destination that navigation has.
    bool engaging = false, inCover = false, foundDynamicCover = false;
    bool isDodging = false, isMeleeing = false, isSprinting = false, inParkour = false, usingDynamicObject = false;
    bool isStaggered = false;  ///< Also while it throws.
    Engine::Ref<CoverNodeScript> currentCoverNodeScript;
    Engine::Vec3 currentCoverNodePos, currentCoverNodeFiringPos;
    Engine::Vec3 lastHeardNoisePos;
    Engine::Ref<Engine::Object> transformToRunFrom;
    Engine::Ref<Engine::Object> grenadePrefab, grenadeSpawn;
    Engine::Vec3 targetPos;  ///< Of the grenade.

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    Engine::Sequence AICycle();
    Engine::Sequence PerformanceAICycle();
    void Think();
    void ChooseMeleeOrSprint();
    void Move();
    void SettleGait();
    void StopSprinting();
    float SqrDistanceToDestination() const;
    Engine::Sequence Melee();
    bool IsInMeleeRange() const;
    void CountDownToDodge();
    bool CanBeInterrupted() const;
    void ReselectBehaviour();

    Engine::Ref<NavmeshInterface> _navmeshInterfaceClass;
    AIType _myAIType = AIType::Tactical;
    IdleBehaviour _myIdleBehaviour = IdleBehaviour::Wander;
    float _perfCycleTime = 1;
    float _origAgentStoppingDist = 0;
    bool _canSprint = false;
    float _distFromTargetToSprint = 25;
    bool _shouldTryAndDodge = true;
    float _timeBetweenLoSDodges = 4, _minDistToDodge = 5;
    bool _canMelee = false;
    float _meleeDamage = 100, _meleeRange = 2, _timeUntilMeleeDamageIsDealt = 0.2f;
    bool _shouldRunFromGrenades = true, _canUseDynamicObject = true, _canParkour = false;
    float _timeUntilBodyIsDestroyedAfterDeath = 60;
    // Kept for templates that set them; a melee waits for its clip, and a stagger for its own time.
    float _timeBetweenMelees = 2, _staggerSpeed = 4;

    Engine::Ref<AIAgent> _agent;
    Engine::Ref<TargetScript> _myTargetScript;
    Engine::Ref<SpawnerScript> _spawnerScript;
    Engine::Ref<CustomAIBehaviour> _currentBehaviour, _idleBehaviour, _combatBehaviour, _tacticalBehaviour;
    bool _canOverrideBehaviour = true, _usingOverrideBehaviour = false;
    float _timeUntilNextDodge = 0;
};

}  // namespace Ostrel
