/*
 * Turns the throw clip's calls into sounds, a flying grenade and reports to PowerupGrenade.
 * DoAttack spawns the grenade and reports the release, and AttackFinish lets the power-up bring
 * the former weapon back and settle the charge. DoAttack reads the power-up's throwing state, so a
 * clip played outside a throw makes no grenade.
 */
#include "progression/powerups/ThrowGrenadeSystem.h"

#include "engine/physics/RigidBody.h"
#include "framework/audio/SoundManager.h"
#include "progression/powerups/PowerupGrenade.h"

using namespace Engine;

namespace QMFramework {

REGISTER_TYPE(ThrowGrenadeSystem);

void ThrowGrenadeSystem::Describe(Type<ThrowGrenadeSystem>& type) {
    type.Field("attackPoint", &ThrowGrenadeSystem::_attackPoint)
        .Field("firePoint", &ThrowGrenadeSystem::_firePoint)
        .Field("grenadePrefab", &ThrowGrenadeSystem::_grenadePrefab)
        .Field("impulse", &ThrowGrenadeSystem::_impulse)
        .Field("powerupGrenade", &ThrowGrenadeSystem::_powerupGrenade)
        .Field("pullSound", &ThrowGrenadeSystem::_pullSound)
        .Field("fireSound", &ThrowGrenadeSystem::_fireSound)
        .Method("DoPull", &ThrowGrenadeSystem::DoPull)
        .Method("DoAttack", &ThrowGrenadeSystem::DoAttack)
        .Method("AttackFinish", &ThrowGrenadeSystem::AttackFinish);
}

void ThrowGrenadeSystem::DoPull() {
    SoundManager::PlayClip(_pullSound);
}

void ThrowGrenadeSystem::DoAttack() {
    // Only a charge buys a grenade, however the hand came to be drawn.
    if (!_powerupGrenade || !_powerupGrenade->IsThrowing()) return;
    if (!_grenadePrefab || !_attackPoint || !_firePoint)
        return Log::Warning("ThrowGrenadeSystem on {} lacks its grenade, attack point or fire point", Owner().Name());

    const Object& grenade = Instantiate(*_grenadePrefab, _attackPoint->Position(), _attackPoint->Rotation());
    // An impulse is divided by the body's mass: 8 on a body of mass 2 adds a speed of 4.
    grenade.Require<RigidBody>().AddForce(_firePoint->Forward() * _impulse, ForceMode::Impulse);
    SoundManager::PlayClip(_fireSound);
    // From here on an interrupted throw costs its charge; one cut short earlier is free.
    if (_powerupGrenade) _powerupGrenade->Released();
}

void ThrowGrenadeSystem::AttackFinish() {
    if (_powerupGrenade) _powerupGrenade->ExecuteComplete();
}

}  // namespace QMFramework
