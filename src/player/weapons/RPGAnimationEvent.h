#pragma once

#include "engine/scene/Component.h"

namespace Trivex {
class WeaponShootingSystem;
}

/// Shows a launcher's rockets: the loaded one until it is fired, and the next while the hand brings it up.
class RPGAnimationEvent : public Engine::Component {
public:
    static void Describe(Engine::Type<RPGAnimationEvent>& type);

    void Fire() { _bulletObjectNormal->SetActive(false); }
    // The reload clip calls these.
    void ReloadStart() { _bulletObjectReload->SetActive(true); }
    void ReloadFinish();

private:
    void OnEnable() override;

    Engine::Ref<Engine::Object> _bulletObjectReload, _bulletObjectNormal;
    Engine::Ref<Trivex::WeaponShootingSystem> _weaponShootingSystem;
};
