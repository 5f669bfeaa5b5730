/*
 * Registers a combatant with the controller and, if it has a brain, runs two repeating sequences:
 * one looks for enemies, the other chooses whom to fight. Noticing somebody starts a fight, and
 * having nobody left on the noticed list ends it. Many methods begin with `RefreshEnemies`, which
 * can itself look round and choose a target when the registry's lists have changed. The methods
 * therefore re-enter one another, and the enemy and noticed lists may be different after such a
 * call.
 */
#include "match/bots/brain/TargetScript.h"

#include "engine/Application.h"
#include "engine/core/Random.h"
#include "match/bots/brain/BaseScript.h"

using namespace Engine;

namespace Ostrel {

REGISTER_TYPE(TargetScript);

void TargetScript::Describe(Type<TargetScript>& type) {
    type.Field("targetObjectTransform", &TargetScript::targetObjectTransform)
        .Field("myLOSTarget", &TargetScript::myLOSTarget)
        .Field("eyeTransform", &TargetScript::eyeTransform)
        .Field("targetPriority", &TargetScript::targetPriority)
        .Field("myTeamID", &TargetScript::myTeamID)
        .Field("alliedTeamsIDs", &TargetScript::alliedTeamsIDs)
        .Field("enemyTeamsIDs", &TargetScript::enemyTeamsIDs)
        .Field("myAIBaseScript", &TargetScript::_myAIBaseScript)
        .Field("healthScriptHolder", &TargetScript::_healthScriptHolder)
        .Field("timeBetweenTargetChecksIfEngaging", &TargetScript::_timeBetweenTargetChecksIfEngaging)
        .Field("timeBetweenTargetChecksIfNotEngaging", &TargetScript::_timeBetweenTargetChecksIfNotEngaging)
        .Field("timeBetweenLOSChecks", &TargetScript::_timeBetweenLOSChecks)
        .Field("timeBetweenReactingToSounds", &TargetScript::_timeBetweenReactingToSounds)
        .Field("shoutDist", &TargetScript::_shoutDist)
        .Field("myFieldOfView", &TargetScript::_myFieldOfView)
        .Field("maxDistToNoticeTarget", &TargetScript::_maxDistToNoticeTarget)
        .Field("distToLoseAwareness", &TargetScript::_distToLoseAwareness)
        .Field("canAcceptDynamicObjectRequests", &TargetScript::_canAcceptDynamicObjectRequests);
}

// Changes only the team number, here and in the registry. `alliedTeamsIDs` and `enemyTeamsIDs`
// stay as they are.
void TargetScript::SetNewTeam(int team) {
    if (ControllerScript* registry = ControllerScript::currentController) registry->ChangeAgentsTeam(_myUniqueID, team);
    myTeamID = team;
}

// Allies are not stored: a shout reaches them by `alliedTeamsIDs`, through the registry.
void TargetScript::UpdateEnemyAndAllyLists(const std::vector<Target>&, std::vector<Target> enemies) {
    if (!HasLivingBrain()) return;

    _freshEnemies = std::move(enemies);
    TakeFreshEnemies();
}

void TargetScript::RefreshEnemies() {
    ControllerScript* registry = ControllerScript::currentController;
    if (!registry || _listsVersion == registry->ListsVersion() || !HasLivingBrain()) return;

    // Recorded before the list is taken, because `TakeFreshEnemies` leads back here. The nested
    // calls then find the version up to date and return, where otherwise they would recurse.
    _listsVersion = registry->ListsVersion();
    registry->FindEnemiesOnTeams(enemyTeamsIDs, _freshEnemies);
    const auto same = [](const Target& a, const Target& b) { return a.uniqueIdentifier == b.uniqueIdentifier; };
    // Compares identifiers in order, so 3, 5 against 5, 3 counts as a change. When nothing
    // differs, the bot does not look round or choose again just because some other team's list
    // changed.
    if (!std::ranges::equal(_freshEnemies, _enemyTargets, same)) TakeFreshEnemies();
}

void TargetScript::TakeFreshEnemies() {
    std::swap(_enemyTargets, _freshEnemies);
    // `EndEngage` uses the brain untested; both callers of this method have checked
    // `HasLivingBrain` by now.
    if (_enemyTargets.empty()) EndEngage();

    // Those noticed before who are still enemies stay noticed, where they were last seen.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < _listOfCurrentlyNoticedTargets.size(); ++index) {
        const Noticed& noticed = _listOfCurrentlyNoticedTargets[index];
        const auto enemy = std::ranges::find(_enemyTargets, noticed.target.uniqueIdentifier, &Target::uniqueIdentifier);
        // Closes the gaps in place. `kept` never passes `index`, so no entry is overwritten before
        // it is read: if the second of three is no longer an enemy, the third moves into its slot
        // and the resize leaves two. `isInSight` goes back to false until awareness is next
        // checked.
        if (enemy != _enemyTargets.end()) _listOfCurrentlyNoticedTargets[kept++] = {*enemy, noticed.lastKnownPosition};
    }
    _listOfCurrentlyNoticedTargets.resize(kept);
    // A bot that is already fighting looks all round; any other sees only within its field of
    // view.
    CheckForLOSAwareness(_engaging);
    ChooseTarget();
}

void TargetScript::CheckForLOSAwareness(bool ignoreFieldOfView) {
    RefreshEnemies();
    if (!HasLivingBrain() || !eyeTransform) return;

    // By number and by value: noticing someone may bring the list up to date.
    for (std::size_t index = 0; index < _enemyTargets.size(); ++index) {
        const Target enemy = _enemyTargets[index];
        if (!enemy.transform || std::ranges::count(_targetIDs, enemy.uniqueIdentifier) > 0) continue;

        const Vec3 eye = eyeTransform->Position(), position = enemy.transform->Position();
        // The field of view is the whole angle, so half of it lies on either side of straight
        // ahead: with 130 degrees, an enemy 60 degrees to the left is in view and one at 70 is
        // not.
        const bool isInView =
            ignoreFieldOfView || Math::Angle(eyeTransform->Forward(), position - eye) < _myFieldOfView / 2;
        // The line of sight is tested last, and so only for enemies who passed the angle and the
        // distance.
        if (isInView && IsWithin(eye, position, _maxDistToNoticeTarget) && Sees(enemy)) NoticeATarget(enemy);
    }
}

void TargetScript::NoticeATarget(const Target& target) {
    RefreshEnemies();
    // The identifiers must be searched after `RefreshEnemies`, which may have noticed this very
    // target on the way. Otherwise it would be listed twice.
    if (!HasLivingBrain() || !target.transform || std::ranges::count(_targetIDs, target.uniqueIdentifier) > 0) return;

    _listOfCurrentlyNoticedTargets.push_back({target, target.transform->Position()});
    _targetIDs.push_back(target.uniqueIdentifier);
    // The target has to be in the list by now to be considered. It is chosen before `StartEngage`,
    // so the brain has been given its target when the fight begins.
    ChooseTarget();
    // Later enemies join the fight that is under way, so `StartEngage` is not repeated for each of
    // them.
    if (_engaging) return;

    _myAIBaseScript->StartEngage();
    _engaging = true;
}

void TargetScript::ChooseTarget() {
    RefreshEnemies();
    if (!HasLivingBrain() || !eyeTransform) return;

    // Has to come before `BestNoticedTarget`, which relies on the `isInSight` flags set here.
    CheckIfWeStillHaveAwareness();
    _currentEnemyTarget = BestNoticedTarget();
    if (_currentEnemyTarget) {
        AlertAlliesOfEnemy_Shout();
    } else if (!_enemyTargets.empty()) {
        // Someone to look for. The last of several is never drawn.
        _currentEnemyTarget = _enemyTargets[Random::Range(0, static_cast<int>(_enemyTargets.size()) - 1)];
    }

    if (!_currentEnemyTarget || !_currentEnemyTarget->targetScript) return _myAIBaseScript->RemoveMyTarget();
    _myAIBaseScript->SetMyTarget(_currentEnemyTarget->transform, _currentEnemyTarget->targetScript->myLOSTarget);
}

// Needs a brain, because an empty list leads to `EndEngage`; `ChooseTarget` makes sure of that
// before calling.
void TargetScript::CheckIfWeStillHaveAwareness() {
    RefreshEnemies();
    for (auto& [target, lastKnownPosition, isInSight] : _listOfCurrentlyNoticedTargets) {
        isInSight = Sees(target);
        // For an enemy in sight, this makes the distance measured below 0, so only hidden ones can
        // be forgotten. With the default of 35, one last seen at x = 0 is dropped once it is at x
        // = 36, though the bot cannot see it there.
        if (isInSight) lastKnownPosition = target.transform->Position();
    }
    std::erase_if(_listOfCurrentlyNoticedTargets, [this](const Noticed& noticed) {
        const Object* transform = noticed.target.transform;
        return transform && Math::Distance(transform->Position(), noticed.lastKnownPosition) > _distToLoseAwareness;
    });
    if (!_listOfCurrentlyNoticedTargets.empty()) return;

    EndEngage();
    // Until nobody is left, the identifiers of forgotten enemies stay, which keeps
    // `CheckForLOSAwareness` from noticing them again. Clearing them lets the next fight begin
    // afresh.
    _targetIDs.clear();
}

void TargetScript::AlertAlliesOfEnemy_Shout() {
    ControllerScript* registry = ControllerScript::currentController;
    if (!registry || !_currentEnemyTarget || !_currentEnemyTarget->transform) return;

    // The sound is placed at the enemy and not at the bot that shouts, so the radius is measured
    // from the enemy and listeners are drawn there.
    registry->CreateSound(_currentEnemyTarget->transform->Position(), alliedTeamsIDs, _shoutDist);
}

void TargetScript::HearSound(Vec3 position) {
    if (!HasLivingBrain() || !_shouldReactToNewSound || _myAIBaseScript->IsEnaging()) return;

    // First: looking round may end in a shout, which this bot hears too.
    _shouldReactToNewSound = false;
    // With the default of 15 seconds, a bot that reacts at second 0 ignores a sound at second 10
    // and can react again at second 16.
    After(_timeBetweenReactingToSounds, [this] { _shouldReactToNewSound = true; });
    CheckForLOSAwareness(true);
    _myAIBaseScript->Start(_myAIBaseScript->HearSound(position));
    _myAIBaseScript->SetAlertSpeed();
}

void TargetScript::WarnOfGrenade(Object& grenade, float distance) {
    if (HasLivingBrain() && _myAIBaseScript->inCover) _myAIBaseScript->WarnOfGrenade(grenade, distance);
}

bool TargetScript::UseDynamicObject(const DynamicObjectRequest& request) {
    return _canAcceptDynamicObjectRequests && HasLivingBrain() && _myAIBaseScript->SetDynamicObject(request);
}

void TargetScript::ApplyDamage(float amount) {
    if (_healthScriptHolder) _healthScriptHolder->Send("Damage", amount);
}

void TargetScript::OnCreate() {
    if (!_healthScriptHolder) _healthScriptHolder = &Owner();
    // Settled before the two below, which fall back on it.
    if (!targetObjectTransform) targetObjectTransform = &Owner();
    if (!myLOSTarget) myLOSTarget = targetObjectTransform;
    if (!eyeTransform) eyeTransform = targetObjectTransform;
    if (_myAIBaseScript) _myAIBaseScript->SetTargetObj(*this);
}

void TargetScript::OnEnable() {
    ControllerScript* registry = ControllerScript::currentController;
    if (!registry) return Log::Warning("No AI Controller Found!");

    // Needs the `targetObjectTransform` that `OnCreate` fills in. The number returned here is the
    // one by which the registry later changes the team or removes the entry.
    _myUniqueID = registry->AddTarget(myTeamID, targetObjectTransform, *this);
}

void TargetScript::OnFirstFrame() {
    // Without a brain it stays a registered target, and neither loop runs.
    if (!_myAIBaseScript) return;

    Start(SightLoop());
    Start(ChoiceLoop());
}

void TargetScript::OnDisable() {
    ControllerScript* registry = ControllerScript::currentController;
    if (registry && !Application::IsQuitting()) registry->RemoveTargetFromTargetList(_myUniqueID);
}

Sequence TargetScript::SightLoop() {
    // Bots that spawn together should not all look in the same frame.
    co_await Seconds(Random::Value());
    while (HasLivingBrain()) {
        CheckForLOSAwareness(false);
        co_await Seconds(_timeBetweenLOSChecks);
    }
}

Sequence TargetScript::ChoiceLoop() {
    co_await Seconds(Random::Value());
    while (HasLivingBrain()) {
        // The wait is fixed when it starts, so a fight that begins during the longer one does not
        // shorten it. `NoticeATarget` chooses at once, so the bot need not wait for this loop.
        co_await Seconds(_engaging ? _timeBetweenTargetChecksIfEngaging : _timeBetweenTargetChecksIfNotEngaging);
        ChooseTarget();
    }
}

bool TargetScript::HasLivingBrain() const {
    return _myAIBaseScript && _myAIBaseScript->isCurrentlyActive();
}

// Tests only whether the line from the eye to the target is free. Direction and range are left to
// `CheckForLOSAwareness`, so an enemy already noticed stays in sight behind the bot's back.
bool TargetScript::Sees(const Target& target) const {
    if (!eyeTransform || !target.transform) return false;

    const Vec3 eye = eyeTransform->Position(), there = target.transform->Position();
    ControllerScript* registry = ControllerScript::currentController;
    return registry ? registry->IsSightClear(eye, there) : IsClear(eye, there);
}

std::optional<Target> TargetScript::BestNoticedTarget() const {
    std::optional<Target> chosen;
    std::optional<float> best;  // Set once one in sight has been chosen; until then a hidden one will do.
    for (const auto& [target, lastKnownPosition, isInSight] : _listOfCurrentlyNoticedTargets) {
        if (!target.transform || !target.targetScript) continue;

        if (isInSight) {
            const float distance = Math::SqrDistance(target.transform->Position(), targetObjectTransform->Position());
            // The lowest score wins. An enemy 10 away with priority 1 scores 100 / 1 = 100, while
            // one 14 away with priority 4 scores 196 / 4 = 49 and is preferred. As the distance is
            // squared, a priority of 4 makes a target seem half as far away.
            const float score = distance / target.targetScript->targetPriority;
            if (best && *best != 0 && !(score < *best)) continue;

            best = score;
            chosen = target;
        } else if (!best) {
            // While nobody in sight has been found, each hidden enemy replaces the one before, so
            // the last in the list remains. The first one in sight then replaces it, whatever its
            // score.
            chosen = target;
        }
    }
    return chosen;
}

void TargetScript::EndEngage() {
    _myAIBaseScript->EndEngage();
    _engaging = false;
}

}  // namespace Ostrel
