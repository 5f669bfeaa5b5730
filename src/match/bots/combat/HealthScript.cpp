/*
 * Takes damage from several sources, spends it on shields and health, and turns the bot into a
 * corpse when health runs out. Plain amounts, hit infos, damage records and single hit box
 * messages each make their own checks, then meet in `ReduceHealthAndShields`. A fatal hit goes on
 * through `DeathCheck` to `KillAI`, which disables this component first so that death happens
 * once. Between hits, `OnFrame` runs the timers and refills the shields.
 */
#include "match/bots/combat/HealthScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "match/bots/AIAgent.h"
#include "match/bots/brain/BaseScript.h"
#include "match/bots/brain/SoundScript.h"
#include "match/bots/brain/TargetScript.h"
#include "match/bots/combat/GunScript.h"
#include "match/bots/combat/RotateToAimGunScript.h"
#include "match/bots/ragdoll/RagdollManager.h"
#include "match/kills/KillCredit.h"
#include "match/modes/AIManager.h"
#include "match/modes/DamageData.h"
#include "match/modes/MultiPlayerGameData.h"

using namespace Engine;

namespace Ostrel {

REGISTER_TYPE(HealthScript);

void HealthScript::Describe(Type<HealthScript>& type) {
    type.Field("health", &HealthScript::_health)
        .Field("shields", &HealthScript::_shields)
        .Field("shieldsBlockDamage", &HealthScript::_shieldsBlockDamage)
        .Field("timeBeforeShieldRegen", &HealthScript::_timeBeforeShieldRegen)
        .Field("shieldRegenRate", &HealthScript::_shieldRegenRate)
        .Field("canStagger", &HealthScript::_canStagger)
        .Field("staggerThreshhold", &HealthScript::_staggerThreshhold)
        .Field("staggerOdds", &HealthScript::_staggerOdds)
        .Field("timeBetweenNextStaggers", &HealthScript::_timeBetweenNextStaggers)
        .Field("useDeathAnimation", &HealthScript::_useDeathAnimation)
        .Field("myTargetScript", &HealthScript::_myTargetScript)
        .Field("myAIBaseScript", &HealthScript::_myAIBaseScript)
        .Field("gunScript", &HealthScript::_gunScript)
        .Field("rotateToAimGunScript", &HealthScript::_rotateToAimGunScript)
        .Field("animator", &HealthScript::_animator)
        .Field("ragdollManager", &HealthScript::_ragdollManager)
        .Field("rigidbodies", &HealthScript::_rigidbodies)
        .Field("collidersToEnable", &HealthScript::_collidersToEnable)
        .Readout("protectTime", &HealthScript::_protectTime)
        .Method("SingleHitBoxDamage", &HealthScript::SingleHitBoxDamage)
        .Method<void (HealthScript::*)(float)>("Damage", &HealthScript::Damage);
}

void HealthScript::Damage(float amount) {
    if (!CanBeHurt()) return;

    Suffer(amount);
    if (!IsAlive()) DeathCheck();
}

void HealthScript::Damage(const QMFramework::HitInfo& hit) {
    constexpr float HeadMultiplier = 2;
    if (!CanBeHurt()) return;

    // Must be set before the damage is dealt, as a fatal hit raises `OnDeath` with it on the way.
    _headShot = hit.Multiply >= HeadMultiplier;
    Damage(hit.RealDamage());
}

// Returns whether the damage was taken, fatal or not.
bool HealthScript::Damage(const DamageData& record) {
    AIAgent* agent = _myAIBaseScript ? _myAIBaseScript->Agent() : nullptr;
    // An agent can only come from a brain, so the brain needs no null test of its own after this.
    if (!CanBeHurt() || !agent || !_myAIBaseScript->IsEnabled()) return false;
    // A record without a source actor is not treated as friendly fire.
    if (record.SourceActor && record.SourceActor->Team == agent->AITeam) return false;

    Suffer(static_cast<float>(record.Damage));
    if (IsAlive()) return true;

    _headShot = record.IsHeadShot();
    DeathCheck();
    // `OnDeath` has been raised by now, so its listeners run before the actor is marked dead and
    // the kill is credited.
    if (agent->Actor()) agent->Actor()->IsAlive = false;
    KillCredit::BotKilled(record, *agent);
    return true;
}

void HealthScript::SingleHitBoxDamage(float amount) {
    // An explosion may send this to every hit box of the bot, but only the first in a frame
    // counts. The flag is set only once the bot can be hurt, and `OnFrame` clears it.
    if (!CanBeHurt() || std::exchange(_beenHitYetThisFrame, true)) return;

    if (_myTargetScript) _myTargetScript->CheckForLOSAwareness(true);
    ReduceHealthAndShields(amount);
    if (!IsAlive()) DeathCheck();
}

void HealthScript::OnCreate() {
    _soundScript = Find<SoundScript>();
    // Negative shields become a small positive amount, which is then also the ceiling for
    // regeneration.
    if (_shields < 0) _shields = 0.1f;
    _maxShields = _shields;
    _maxHealth = _health;
    _protectTime = MultiPlayerGameData::Instance()->PlayerSpawnProtectTime;
}

void HealthScript::OnFirstFrame() {
    if (IsProtectEnable()) Start(Protect());
}

void HealthScript::OnFrame() {
    _currentTimeBeforeShieldRegen -= Time::Delta();
    _timeTillNextStagger -= Time::Delta();
    _beenHitYetThisFrame = false;
    if (_currentTimeBeforeShieldRegen >= 0 || _shields >= _maxShields) return;

    _shields = Math::Clamp(_shields + _shieldRegenRate * Time::Delta(), 0, _maxShields);
    // The equality is exact because the clamp returns the maximum itself. Full shields leave at
    // the test above, so the brain is told once per refill.
    if (_shields == _maxShields && _myAIBaseScript) _myAIBaseScript->ShouldFireFromCover(true);
}

Sequence HealthScript::Protect() {
    Owner().Send("OnProtectEnable");
    // Counts down in steps of a second, so a time of 3 gives three waits before protection is
    // announced as over.
    for (; _protectTime > 0; --_protectTime) co_await Seconds(1);
    Owner().Send("OnProtectDisable");
}

void HealthScript::Suffer(float amount) {
    if (_myTargetScript) _myTargetScript->CheckForLOSAwareness(true);
    ReduceHealthAndShields(amount);
    if (_myAIBaseScript) _myAIBaseScript->CheckToSeeIfWeShouldDodge();
}

void HealthScript::ReduceHealthAndShields(float amount) {
    // This compares against the shields before the hit, so it has to come before they are reduced.
    // The suppressed sound needs some shield left, so it marks the hit that breaks them.
    if (amount > _shields && _myAIBaseScript) {
        if (_soundScript && _myAIBaseScript->HaveCover() && _shields > 0) _soundScript->PlaySuppressedAudio();
        _myAIBaseScript->ShouldFireFromCover(false);
    }
    // With shields of 25, a hit of 40 costs 15 health if shields block and all 40 if not; either
    // way the shields end at 0. Health must go first, as it needs the old shield value.
    _health -= _shieldsBlockDamage ? std::max(amount - _shields, 0.0f) : amount;
    _shields = std::max(_shields - amount, 0.0f);
    // Each hit restarts the wait, so steady fire keeps shields from coming back.
    _currentTimeBeforeShieldRegen = _timeBeforeShieldRegen;
    if (_soundScript) _soundScript->PlayDamagedAudio();

    // Health is already reduced here, so a fatal hit never staggers.
    const bool mayStagger = IsAlive() && amount > _staggerThreshhold && _canStagger && _myAIBaseScript;
    if (mayStagger && Random::Value() < _staggerOdds && _timeTillNextStagger < 0) {
        _myAIBaseScript->StaggerAgent();
        _timeTillNextStagger = _timeBetweenNextStaggers;
    }
}

// Despite the name it tests nothing; callers have already found the health gone.
void HealthScript::DeathCheck() {
    KillAI();
    if (_myAIBaseScript) _myAIBaseScript->KillAI();
}

void HealthScript::KillAI() {
    if (!IsEnabled()) return;

    // Disabled before anything else, so a call that comes back here during the steps below returns
    // at once.
    SetEnabled(false);
    if (_ragdollManager) _ragdollManager->SetEnabled(false);
    for (RigidBody* body : _rigidbodies) {
        if (!body) continue;

        // The bodies stop following the animation and fall under physics.
        body->SetKinematic(false);
        body->SetUseGravity(true);
    }
    for (Collider* collider : _collidersToEnable) {
        if (collider) collider->SetEnabled(true);
    }
    if (_rotateToAimGunScript) _rotateToAimGunScript->SetEnabled(false);
    if (_animator && !_useDeathAnimation) {
        // A running animator would go on posing the bones against the ragdoll. A bot without an
        // animator takes the other branch.
        _animator->SetEnabled(false);
    } else {
        Owner().Send("PlayDeathAnimation");
    }
    // Disabling the gun also ends its firing sequence, through its `OnDisable`.
    if (_gunScript) _gunScript->SetEnabled(false);
    OnDeath.Raise(Owner(), _headShot);

    AIManager* manager = AIManager::Instance();
    // The manager is told last, when the body is already in its dead state and the listeners have
    // run.
    if (auto* agent = Find<AIAgent>(); agent && manager) manager->OnBotDeath(*agent);
}

}  // namespace Ostrel
