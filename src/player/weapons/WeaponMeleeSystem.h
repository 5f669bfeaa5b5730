#pragma once

#include "player/weapons/HandWeapon.h"

namespace Trivex {

struct AttackProperties {
    static void Describe(Engine::Type<AttackProperties>& type);

    float range = 0;  ///< Metres.
    int damage = 0;
    float impulse = 0;             ///< Newtons, for one fixed step.
    float delay = 0, hitTime = 0;  ///< Seconds.
};

/// Strikes along a short ray from its attack point, and damages, marks and pushes what is there.
class WeaponMeleeSystem : public HandWeapon<AttackProperties> {
private:
    void Land(const AttackProperties& attack) override;
};

}  // namespace Trivex
