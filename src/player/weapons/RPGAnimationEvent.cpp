/*
 * Switches a launcher between two rocket objects: enabling it or finishing a reload shows the
 * normal one alone, a shot hides that one, and the start of a reload shows the other.
 */
#include "player/weapons/RPGAnimationEvent.h"

#include "player/weapons/WeaponShootingSystem.h"

using namespace Engine;

REGISTER_TYPE(RPGAnimationEvent);

void RPGAnimationEvent::Describe(Type<RPGAnimationEvent>& type) {
    type.Field("bulletObjectReload", &RPGAnimationEvent::_bulletObjectReload)
        .Field("bulletObjectNormal", &RPGAnimationEvent::_bulletObjectNormal)
        .Field("weaponShootingSystem", &RPGAnimationEvent::_weaponShootingSystem)
        .Method("Fire", &RPGAnimationEvent::Fire)
        .Method("ReloadStart", &RPGAnimationEvent::ReloadStart)
        .Method("ReloadFinish", &RPGAnimationEvent::ReloadFinish);
}

void RPGAnimationEvent::ReloadFinish() {
    _bulletObjectReload->SetActive(false);
    _bulletObjectNormal->SetActive(true);
}

void RPGAnimationEvent::OnEnable() {
    // Putting the launcher away finishes its reload without the clip's events.
    ReloadFinish();
    // Ties the hiding to the shot itself, so the rocket vanishes without waiting for a clip event.
    Listen(_weaponShootingSystem->Shoted, &RPGAnimationEvent::Fire);
}
