#pragma once

#include "engine/scene/Component.h"
#include "progression/items/WeaponData.h"

/// Says which weapon of the catalogue a model is.
class Weapon : public Engine::Component {
public:
    static void Describe(Engine::Type<Weapon>& type);

    WeaponData* Data() const { return _weapon; }
    Trivex::WeaponID* ID() const { return _weapon ? _weapon->Weapon() : nullptr; }

private:
    Engine::Ref<WeaponData> _weapon;
};
