#pragma once

#include <any>

#include "engine/core/Event.h"

namespace Engine {
class Object;
}

namespace Trivex {

class WeaponID;

/// The weapons that a player carries. Each is a model under the camera, which the inventory switches on and off. A
/// request that returns true has begun, and takes as long as the models' animations do.
class IInventory {
public:
    virtual ~IInventory() = default;

    Engine::Event<> OnWeaponChanged;  ///< Raised when a switch or a replace has put a weapon in hand.

    virtual bool Add(WeaponID* weapon) = 0;
    virtual bool Remove(WeaponID* weapon) = 0;
    /// Takes `weapon` in exchange for the active one.
    virtual bool Replace(WeaponID* weapon) = 0;
    virtual bool Replace(WeaponID* inventoryWeapon, WeaponID* someWeapon) = 0;
    virtual bool ActivateWeapon(WeaponID* weapon) = 0;
    virtual bool ActivateWeapon(WeaponID* weapon, bool notifyEvent) = 0;

    // These three are null where there is no such weapon.
    virtual Engine::Object* GetActiveWeaponTransform() const = 0;
    virtual WeaponID* GetActiveWeaponID() const = 0;
    /// The weapon to go back to from one that was picked up.
    virtual WeaponID* GetLastWeaponID() const = 0;
    /// The weapon's model, or null.
    virtual Engine::Object* GetWeapon(const WeaponID* weapon) const = 0;

    virtual void HideWeapon(bool hide) = 0;
    /// Throws the active weapon into the world.
    virtual void Drop() = 0;
    virtual bool IsFull(const std::any& message) const = 0;
};

}  // namespace Trivex
