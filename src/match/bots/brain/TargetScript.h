#pragma once

#include "match/bots/brain/ControllerScript.h"

namespace Ostrel {

class BaseScript;
struct DynamicObjectRequest;

/// Makes its object a combatant. With a brain it also sees, hears and remembers enemies, and chooses whom to fight;
/// without one, as on the player, it is only a target.
class TargetScript : public Engine::Component {
public:
    static void Describe(Engine::Type<TargetScript>& type);

    int GetUniqueID() const { return _myUniqueID; }
    const std::vector<int>& GetEnemyTeamIDs() const { return enemyTeamsIDs; }
    TargetScript* CurrentEnemy() {
        RefreshEnemies();
        return _currentEnemyTarget ? _currentEnemyTarget->targetScript.Get() : nullptr;
    }
    /// Set the enemy teams first: this makes everyone look for enemies anew.
    void SetNewTeam(int team);
    void UpdateEnemyAndAllyLists(const std::vector<Target>& allies, std::vector<Target> enemies);
    /// Takes the registry's latest list of its enemies, and reacts as to `UpdateEnemyAndAllyLists` if it differs from
    /// the one it has.
    void RefreshEnemies();

    void CheckForLOSAwareness(bool ignoreFieldOfView);
    void NoticeATarget(const Target& target);
    void ChooseTarget();
    /// Forgets those who have got far from where they were last seen, and ends the fight when nobody is left.
    void CheckIfWeStillHaveAwareness();
    void AlertAlliesOfEnemy_Shout();

    void HearSound(Engine::Vec3 position);
    /// Only a bot in cover runs from it.
    void WarnOfGrenade(Engine::Object& grenade, float distance);
    bool UseDynamicObject(const DynamicObjectRequest& request);
    /// A melee blow.
    void ApplyDamage(float amount);

    Engine::Ref<Engine::Object> targetObjectTransform;  ///< What enemies track; chest-high.
    Engine::Ref<Engine::Object> myLOSTarget;            ///< What enemies test their line of fire against.
    Engine::Ref<Engine::Object> eyeTransform;
    float targetPriority = 1;  ///< Divides its distance when enemies choose; below 0 it is nobody's enemy.
    int myTeamID = 0;
    std::vector<int> alliedTeamsIDs, enemyTeamsIDs;

private:
    struct Noticed {
        Target target;
        Engine::Vec3 lastKnownPosition;
        bool isInSight = false;  ///< At the last check of awareness, which is also the last choice of target.
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    Engine::Sequence SightLoop();
    Engine::Sequence ChoiceLoop();
    bool HasLivingBrain() const;
    /// Takes `_freshEnemies` as its enemies.
    void TakeFreshEnemies();
    bool Sees(const Target& target) const;
    /// By what the check of awareness that precedes it saw.
    std::optional<Target> BestNoticedTarget() const;
    void EndEngage();

    Engine::Ref<BaseScript> _myAIBaseScript;
    Engine::Ref<Engine::Object> _healthScriptHolder;
    float _timeBetweenTargetChecksIfEngaging = 7;      ///< Seconds.
    float _timeBetweenTargetChecksIfNotEngaging = 12;  ///< Seconds.
    float _timeBetweenLOSChecks = 0.5f;                ///< Seconds.
    float _timeBetweenReactingToSounds = 15;           ///< Seconds.
    float _shoutDist = 50;                             ///< Metres.
    float _myFieldOfView = 130;                        ///< Degrees from side to side.
    float _maxDistToNoticeTarget = 9999;               ///< Metres.
    float _distToLoseAwareness = 35;                   ///< Metres from where a hidden enemy was last seen.
    bool _canAcceptDynamicObjectRequests = false;

    int _myUniqueID = 0;
    std::vector<Target> _enemyTargets;
    std::vector<Target> _freshEnemies;  ///< Kept for its room.
    std::uint64_t _listsVersion = 0;    ///< The registry's, when the enemies were last taken.
    std::vector<Noticed> _listOfCurrentlyNoticedTargets;
    std::vector<int> _targetIDs;  ///< Noticed in this fight; one who was forgotten is not noticed again before it ends.
    std::optional<Target> _currentEnemyTarget;
    bool _engaging = false;
    bool _shouldReactToNewSound = true;
};

}  // namespace Ostrel
