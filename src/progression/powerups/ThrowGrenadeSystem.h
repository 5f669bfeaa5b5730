#pragma once

#include "engine/scene/Component.h"
#include "framework/audio/AudioClipInfo.h"

namespace QMFramework {

class PowerupGrenade;

/// The hand of the grenade power-up. Its throw clip calls these three in turn, and the last hands back to the power-up.
class ThrowGrenadeSystem : public Engine::Component {
public:
    static void Describe(Engine::Type<ThrowGrenadeSystem>& type);

    void DoPull();
    /// Lets go of a live grenade.
    void DoAttack();
    void AttackFinish();

private:
    Engine::Ref<Engine::Object> _attackPoint;  ///< Where the grenade appears.
    Engine::Ref<Engine::Object> _firePoint;    ///< Which way it flies.
    Engine::Ref<Engine::Object> _grenadePrefab;
    float _impulse = 8;
    Engine::Ref<PowerupGrenade> _powerupGrenade;
    AudioClipInfo _pullSound, _fireSound;
};

}  // namespace QMFramework
