// How the brain picks its behaviour, and its reflexes.

#include "engine/core/Random.h"
#include "match/bots/behaviours/DynamicObject.h"
#include "match/bots/behaviours/Movement.h"
#include "match/bots/behaviours/Parkour.h"
#include "match/bots/behaviours/Reflexes.h"
#include "match/bots/behaviours/Skirmish.h"
#include "match/bots/combat/GunScript.h"
#include "match/bots/cover/Cover.h"
#include "match/bots/squads/WanderWayPoint.h"

using namespace Engine;

namespace Ostrel {
namespace {

using Kind = BaseScript::AIBehaviour;

// Only adds the component; GetNewBehaviour initiates it. Besides `Custom`, a value outside the
// enumeration also gives null, after its number is logged.
CustomAIBehaviour* AddBehaviour(Object& bot, Kind kind) {
    switch (kind) {
        case Kind::GoToMoveTarget: return &bot.Add<ChargeTarget>();
        case Kind::Cover: return &bot.Add<Cover>();
        case Kind::Search: return &bot.Add<Search>();
        case Kind::Dodging: return &bot.Add<Dodge>();
        case Kind::Patrolling: return &bot.Add<Patrol>();
        case Kind::Wander: return &bot.Add<Wander>();
        case Kind::UseDynamicObject: return &bot.Add<DynamicObject>();
        case Kind::InvestigateSound: return &bot.Add<InvestigateSound>();
        case Kind::MoveToTransform: return &bot.Add<MoveToTransform>();
        case Kind::RunFromGrenade: return &bot.Add<RunAwayFromGrenade>();
        case Kind::Skirmish: return &bot.Add<Skirmish>();
        case Kind::Parkour: return &bot.Add<Parkour>();
        case Kind::Stagger: return &bot.Add<Stagger>();
        case Kind::ThrowGrenade: return &bot.Add<ThrowGrenade>();
        case Kind::WanderWayPoint: return &bot.Add<WanderWayPoint>();
        case Kind::Custom: return nullptr;
    }
    Log::Debug("{}", static_cast<int>(kind));
    return nullptr;
}

}  // namespace

// Adds another component on each call, so the caller must pass the result on to a setter. Initiate
// runs before this returns, which means whatever the new behaviour reads from the brain has to be
// stored before the call.
CustomAIBehaviour* BaseScript::GetNewBehaviour(AIBehaviour kind) {
    CustomAIBehaviour* behaviour = AddBehaviour(Owner(), kind);
    if (behaviour) behaviour->Initiate();
    return behaviour;
}

CustomAIBehaviour* BaseScript::GetIdleBehaviour(IdleBehaviour kind) {
    switch (kind) {
        case IdleBehaviour::Search: return GetNewBehaviour(Kind::Search);
        case IdleBehaviour::Patrol: return GetNewBehaviour(Kind::Patrolling);
        case IdleBehaviour::Wander: return GetNewBehaviour(Kind::Wander);
        case IdleBehaviour::MoveToTransform: return GetNewBehaviour(Kind::MoveToTransform);
        case IdleBehaviour::WanderWayPoint: return GetNewBehaviour(Kind::WanderWayPoint);
        default: return nullptr;
    }
}

CustomAIBehaviour* BaseScript::GetCombatBehaviour(AIType type) {
    switch (type) {
        case AIType::Berserker: return GetNewBehaviour(Kind::GoToMoveTarget);
        case AIType::Tactical: return GetNewBehaviour(Kind::Cover);
        case AIType::Skirmish: return GetNewBehaviour(Kind::Skirmish);
        default: return nullptr;
    }
}

void BaseScript::SetIdleBehaviour(CustomAIBehaviour* behaviour) {
    _idleBehaviour = behaviour;
    ReselectBehaviour();
}

void BaseScript::SetCombatBehaviour(CustomAIBehaviour* behaviour) {
    _combatBehaviour = behaviour;
    ReselectBehaviour();
}

// An order given to a bot that is not engaging starts the engagement first, because SetBehaviour
// picks the speed from `engaging`. Under a lock the order is only stored, and the next
// SetBehaviour takes it up.
void BaseScript::SetTacticalBehaviour(CustomAIBehaviour* behaviour) {
    _tacticalBehaviour = behaviour;
    if (!engaging) StartEngage();
    ReselectBehaviour();
}

void BaseScript::SetBehaviour() {
    SetProperSpeed();
    if (_currentBehaviour) _currentBehaviour->OnEndBehaviour();

    // An order wins even over a fight. An engaging bot without a combat behaviour falls through to
    // idling.
    CustomAIBehaviour* next = _tacticalBehaviour             ? _tacticalBehaviour
                              : engaging && _combatBehaviour ? _combatBehaviour
                                                             : _idleBehaviour;
    if (!next) return;

    // From here on a standing behaviour is current, so KillOverrideBehaviour must not destroy it.
    _usingOverrideBehaviour = false;
    SetCurrentBehaviour(next);
}

// Ends the old behaviour but does not itself destroy it, so an idle or combat behaviour can be
// taken up again later. While a lock holds, the end call is skipped.
void BaseScript::SetCurrentBehaviour(CustomAIBehaviour* behaviour) {
    if (_currentBehaviour && _canOverrideBehaviour) _currentBehaviour->OnEndBehaviour();
    _currentBehaviour = behaviour;
}

void BaseScript::SetOverrideBehaviour(CustomAIBehaviour* behaviour, bool lock) {
    if (!behaviour) return;
    // The refused behaviour is already a component of the bot, so it has to be killed or it would
    // stay there unused.
    if (!_canOverrideBehaviour || !IsEnabled()) return behaviour->KillBehaviour();

    _usingOverrideBehaviour = true;
    SetCurrentBehaviour(behaviour);
    // Set last, because SetCurrentBehaviour ends the old behaviour only while there is no lock.
    _canOverrideBehaviour = !lock;
}

void BaseScript::KillOverrideBehaviour() {
    if (_usingOverrideBehaviour && _currentBehaviour) _currentBehaviour->KillBehaviour();
}

// During a lock, or while the brain is disabled, the setters only store their behaviour. It then
// waits for the next SetBehaviour.
void BaseScript::ReselectBehaviour() {
    if (_canOverrideBehaviour && IsEnabled()) SetBehaviour();
}

Sequence BaseScript::HearSound(Vec3 position) {
    constexpr float ReactionTime = 0.1f;
    co_await Seconds(ReactionTime);
    // Stored before the behaviour is made, since its Initiate runs inside GetNewBehaviour. The
    // override takes no lock, so later behaviours may replace it; if another one holds the lock by
    // now, this one is refused.
    lastHeardNoisePos = position;
    SetOverrideBehaviour(GetNewBehaviour(Kind::InvestigateSound), false);
}

// The countdown stands still while the bot is busy, idle or without a target. It starts at 0,
// which is not below 0, so the first call that counts only subtracts and a later one checks.
void BaseScript::CountDownToDodge() {
    const bool isBusy = inCover || inParkour || isDodging || isMeleeing || isStaggered || navI->OnNavmeshLink();
    if (!engaging || !targetTransform || !_shouldTryAndDodge || isBusy || ControllerScript::pMode) return;

    if (_timeUntilNextDodge < 0) {
        CheckToSeeIfWeShouldDodge();
        // Drawn anew whether or not a dodge began. With the default of 4 seconds, a random value
        // of 0.5 means 2 seconds until the next check.
        _timeUntilNextDodge = Random::Value() * _timeBetweenLoSDodges;
    } else {
        _timeUntilNextDodge -= Time::Delta();
    }
}

void BaseScript::CheckToSeeIfWeShouldDodge() {
    const bool isBusy = inCover || isDodging || isSprinting || isStaggered || (gunScript && gunScript->IsFiring());
    if (!IsEnabled() || !_shouldTryAndDodge || !targetTransform || !_canOverrideBehaviour || isBusy) return;

    const Vec3 here = Owner().Position(), there = targetTransform->Position();
    // No dodge at exactly the minimum distance or closer, nor when the level hides the target. The
    // line starts slightly above the floor so that the floor does not block it.
    if (Math::Distance(here, there) <= _minDistToDodge || !IsClear(Raised(here), there)) return;

    SetOverrideBehaviour(GetNewBehaviour(Kind::Dodging), true);
    _shouldTryAndDodge = false;
    // Counted from the start of the dodge, hence the added dodging time: 4 + 0.5 = 4.5 seconds by
    // default. A bot whose setting forbids dodging never gets here, so this cannot switch dodging
    // on for it.
    After(_timeBetweenLoSDodges + dodgingTime, [this] { _shouldTryAndDodge = true; });
}

void BaseScript::WarnOfGrenade(Object& grenade, float distance) {
    if (!_canOverrideBehaviour || !_shouldRunFromGrenades) return;

    transformToRunFrom = &grenade;
    // Replaces the configured distance for good, not just for this grenade.
    distToRunFromGrenades = distance;
    SetOverrideBehaviour(GetNewBehaviour(Kind::RunFromGrenade), true);
}

bool BaseScript::SetDynamicObject(const DynamicObjectRequest& request) {
    if (isDodging || (request.requireEngaging && !engaging) || !_canOverrideBehaviour || !_canUseDynamicObject)
        return false;

    // The cast holds because AddBehaviour makes a DynamicObject for this kind. The request is
    // handed over only after the override is in place, so the previous behaviour has ended before
    // the use starts.
    auto& behaviour = static_cast<DynamicObject&>(*GetNewBehaviour(Kind::UseDynamicObject));
    SetOverrideBehaviour(&behaviour, true);
    behaviour.StartDynamicObject(request);
    return true;
}

void BaseScript::StartParkour() {
    if (isDodging) {
        KillOverrideBehaviour();
        // A dodge holds the lock, so it is released here to let parkour in. Other locked
        // behaviours, such as running from a grenade, still make the next check refuse.
        _canOverrideBehaviour = true;
    }
    if (!_canOverrideBehaviour) return;

    inParkour = true;
    SetOverrideBehaviour(GetNewBehaviour(Kind::Parkour), true);
}

void BaseScript::StaggerAgent() {
    if (!CanBeInterrupted()) return;

    // Set after the check, which would otherwise refuse. The override itself is not locked; while
    // this flag stands, CanBeInterrupted keeps out a second stagger or a throw.
    isStaggered = true;
    SetOverrideBehaviour(GetNewBehaviour(Kind::Stagger), false);
}

void BaseScript::ThrowGrenade(Object* grenade, Vec3 targetPosition, Object* spawn) {
    if (!grenade || !spawn || !CanBeInterrupted()) return;

    grenadePrefab = grenade;
    targetPos = targetPosition;
    grenadeSpawn = spawn;
    // A throw borrows the stagger's flag, so neither can interrupt the other.
    isStaggered = true;
    SetOverrideBehaviour(GetNewBehaviour(Kind::ThrowGrenade), false);
}

// Passing this also means that SetOverrideBehaviour will accept the behaviour, as it requires the
// same two things: an enabled brain and no lock. Being in cover counts as busy only with advanced
// cover.
bool BaseScript::CanBeInterrupted() const {
    const bool isBusy =
        isDodging || isMeleeing || inParkour || isStaggered || navI->OnNavmeshLink() || (useAdvancedCover && inCover);
    return IsEnabled() && _canOverrideBehaviour && !isBusy;
}

}  // namespace Ostrel
