#pragma once

#include "engine/scene/Component.h"
#include "player/inventory/WeaponID.h"

namespace Trivex {

/// Names the weapon of a model that has no catalogue item.
class WeaponIdentifier : public Engine::Component {
public:
    static void Describe(Engine::Type<WeaponIdentifier>& type);

    WeaponID* GetWeapon() const { return _weapon; }
    void SetWeapon(WeaponID* weapon) { _weapon = weapon; }

private:
    Engine::Ref<WeaponID> _weapon;
};

}  // namespace Trivex
