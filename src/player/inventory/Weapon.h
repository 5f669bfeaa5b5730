#pragma once

#include "engine/scene/Component.h"

class WeaponData;
namespace Trivex {
class WeaponID;
}

/// Says which weapon of the catalogue a model is.
class Weapon : public Engine::Component {
public:
    static void Describe(Engine::Type<Weapon>& type);

    WeaponData* Data() const { return _weapon; }
    Trivex::WeaponID* ID() const;

private:
    Engine::Ref<WeaponData> _weapon;
};
