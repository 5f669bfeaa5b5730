/*
 * Carries a thrown grenade from hand to blast, and lets explosions and barrels pass damage on by
 * message. A grenade given a target is launched in its next frame, warns nearby combatants once
 * when it touches something, and is replaced by its explosion object when the fuse runs out. The
 * explosion sends damage to the colliders it can see, waits a frame, then pushes their bodies. A
 * barrel listens for those same messages and leaves an explosion object of its own.
 */
#include "match/bots/combat/Explosives.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "match/bots/brain/TargetScript.h"

using namespace Engine;

namespace Ostrel {

REGISTER_TYPE(GrenadeScript);

void GrenadeScript::Describe(Type<GrenadeScript>& type) {
    type.Field("timeTilExplode", &GrenadeScript::_timeTilExplode)
        .Field("timeUntilWarningCanBeGiven", &GrenadeScript::_timeUntilWarningCanBeGiven)
        .Field("explosion", &GrenadeScript::_explosion)
        .Field("warningRadius", &GrenadeScript::_warningRadius)
        .Field("runAwayBuffer", &GrenadeScript::_runAwayBuffer)
        .Field("layerMask", &GrenadeScript::_layerMask)
        .Method("SetTarget", &GrenadeScript::SetTarget)
        .Method("DropGrenade", &GrenadeScript::DropGrenade);
}

void GrenadeScript::DropGrenade() {
    auto& body = Require<RigidBody>();
    // It leaves its parent before physics takes over, so the thrower's movement no longer carries
    // it.
    Owner().SetParent(nullptr);
    body.SetKinematic(false);
    body.SetUseGravity(true);
    // Whoever it may reach hears it coming.
    if (auto* warning = Find<AudioSource>()) warning->Play();
    // The fuse starts here, so a grenade dropped without a target goes off too.
    After(_timeTilExplode, [this] { Detonate(); });
}

void GrenadeScript::OnFrame() {
    // The exchange empties the target as it is read, so one `SetTarget` gives one launch.
    if (_target) Launch(*std::exchange(_target, std::nullopt));
}

void GrenadeScript::Launch(Vec3 target) {
    DropGrenade();
    // Only a launch starts this delay. A grenade that is merely dropped plays its sound but never
    // gets as far as `Warn`'s loop.
    After(_timeUntilWarningCanBeGiven, [this] { _canBeWarnedYet = true; });

    const Vec3 way = target - Owner().Position();
    const float distance = Math::Length(Math::Flat(way));
    // At 45 degrees the height is the flat distance less the fall, which gives the time. For a
    // level target 20 m away and gravity of -9.81, it is the root of 20 / 4.905, or about 2.02 s.
    // `abs` is there because the quotient is negative for such a target.
    const float flightTime = std::sqrt(std::abs((way.y - distance) / (-0.5f * Physics::Gravity.y)));
    constexpr float ShortestFlight = 0.01f;
    // A target this close would mean dividing by almost nothing, so the grenade just falls with
    // its fuse lit.
    if (flightTime < ShortestFlight) return;

    Owner().LookAt(target);
    Owner().Rotate({-45, 0, 0});
    // The root of two turns the flat speed into speed along the slope: 20 m in 2.02 s is 9.9 m/s
    // flat and 14 m/s along the arc.
    Require<RigidBody>().AddForce(Owner().Forward() * std::numbers::sqrt2_v<float> * distance / flightTime,
                                  ForceMode::VelocityChange);
}

void GrenadeScript::Warn() {
    const ControllerScript* registry = ControllerScript::currentController;
    // `_warned` is set last, so a contact that comes too early doesn't use up the one warning. A
    // grenade lying still tries again through `OnCollisionStay`.
    if (!_canBeWarnedYet || !registry || std::exchange(_warned, true)) return;

    const Vec3 here = Owner().Position();
    // The loop runs over a copy, so it stays valid even if a warning changes the registry's list.
    for (const Target& combatant : std::vector(registry->GetCurrentTargets())) {
        if (!combatant.transform || !combatant.targetScript) continue;

        const Vec3 there = combatant.transform->Position();
        if (IsWithin(here, there, _warningRadius) && IsClear(there, here, _layerMask)) {
            combatant.targetScript->WarnOfGrenade(Owner(), _runAwayBuffer + _warningRadius);
        }
    }
}

void GrenadeScript::Detonate() {
    Destroy(Owner());
    if (!_explosion) return Log::Warning("No explosion object assigned to grenade");
    Instantiate(*_explosion, Owner().Position(), Owner().Rotation());
}

REGISTER_TYPE(ExplosionScript);

void ExplosionScript::Describe(Type<ExplosionScript>& type) {
    type.Field("damageMethodName", &ExplosionScript::_damageMethodName)
        .Field("shouldDoSingleHitboxDamage", &ExplosionScript::_shouldDoSingleHitboxDamage)
        .Field("damage", &ExplosionScript::_damage)
        .Field("scaleDamageByDistance", &ExplosionScript::_scaleDamageByDistance)
        .Field("explosionRadius", &ExplosionScript::_explosionRadius)
        .Field("explosionPower", &ExplosionScript::_explosionPower)
        .Field("upwardsPower", &ExplosionScript::_upwardsPower)
        .Field("layerMask", &ExplosionScript::_layerMask)
        .Field("explosionTime", &ExplosionScript::_explosionTime);
}

void ExplosionScript::OnCreate() {
    Destroy(Owner(), _explosionTime);
    Start(Explode());
}

Sequence ExplosionScript::Explode() {
    const Vec3 center = Owner().Position();
    const std::vector<Collider*> overlapped = Physics::OverlapSphere(center, _explosionRadius);
    std::vector<Ref<RigidBody>> bodies;
    // Damage sent in this loop may destroy a collider still to come, so they are held as `Ref` and
    // tested on their turn.
    for (Collider* collider : std::vector<Ref<Collider>>(overlapped.begin(), overlapped.end())) {
        if (!collider) continue;

        const Vec3 position = collider->WorldBounds().Center();
        const auto shield = Physics::Linecast(center, position, _layerMask);
        // Hitting the collider itself isn't shielding; only something else in between is.
        if (shield && shield->collider != collider) continue;

        // The share falls evenly with distance: with a radius of 5 and damage of 200, a collider
        // centred 2 m away gets 0.6 of it, or 120.
        const float share =
            _scaleDamageByDistance ? 1 - Math::InverseLerp(0, _explosionRadius, Math::Distance(center, position)) : 1;
        if (RigidBody* body = collider->Body()) bodies.push_back(body);
        collider->Owner().Send(_shouldDoSingleHitboxDamage ? "SingleHitBoxDamage" : _damageMethodName, _damage * share);
    }

    // By then those it killed are ragdolls.
    co_await NextFrame();
    for (RigidBody* body : bodies) {
        if (body) body->AddExplosionForce(_explosionPower, center, _explosionRadius, _upwardsPower);
    }
}

REGISTER_TYPE(ExplosiveBarrelScript);

void ExplosiveBarrelScript::Describe(Type<ExplosiveBarrelScript>& type) {
    type.Field("health", &ExplosiveBarrelScript::_health)
        .Field("explosion", &ExplosiveBarrelScript::_explosion)
        .Method("Damage", &ExplosiveBarrelScript::Damage)
        .Method("SingleHitBoxDamage", &ExplosiveBarrelScript::SingleHitBoxDamage);
}

void ExplosiveBarrelScript::Damage(float amount) {
    _health -= amount;
    // It goes off below zero, not at it: 50 damage to 50 health leaves it standing. `_exploded`
    // keeps further hits from spawning a second explosion.
    if (_health >= 0 || std::exchange(_exploded, true)) return;

    Destroy(Owner());
    if (_explosion) Instantiate(*_explosion, Owner().Position(), Owner().Rotation());
}

}  // namespace Ostrel
