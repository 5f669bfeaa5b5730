#pragma once

#include "engine/content/Type.h"

class UIHUDManager;

namespace Engine {
class Collider;
}

namespace Trivex {

class IHealth;
class IInventory;
class IWeaponReloading;
class PickableItem;

class IPickupItemSystem {
public:
    virtual ~IPickupItemSystem() = default;

    virtual void Pickup(PickableItem* item) = 0;
};

/// The player's side of pickups. The controller passes its trigger contacts on, and this keeps one unused pickup in
/// mind at a time, prompts for it, and collects it.
class PickupItemSystem : public IPickupItemSystem {
public:
    static void Describe(Engine::Type<PickupItemSystem>& type);

    void Initialize(IInventory* inventory, IHealth* health);

    void OnTriggerEnter(const Engine::Collider& other);
    void OnTriggerStay(const Engine::Collider& other);
    void OnTriggerExit(const Engine::Collider& other);

    /// Gives the player what it holds and marks it used, unless it is a weapon that the inventory refuses for now.
    void Pickup(PickableItem* item) override;

    Engine::Ref<IInventory> GetInventory() const { return _inventory; }
    void SetInventory(Engine::Ref<IInventory> inventory) { _inventory = inventory; }
    Engine::Ref<IHealth> GetHealth() const { return _health; }
    void SetHealth(Engine::Ref<IHealth> health) { _health = health; }
    Engine::Ref<UIHUDManager> GetHUD() const { return _hud; }
    void SetHUD(Engine::Ref<UIHUDManager> hud) { _hud = hud; }

private:
    /// Null or a used pickup forgets. The prompt follows.
    void Remember(PickableItem* item);
    bool WantsToCollect(const PickableItem& item) const;

    /// Returns whether the pickup is spent.
    bool TakeWeapon(const PickableItem& item);
    /// Returns the rounds added.
    int TakeAmmo(int rounds);
    IWeaponReloading* ActiveAmmo() const;

    Engine::Ref<UIHUDManager> _hud;

    Engine::Ref<IInventory> _inventory;
    Engine::Ref<IHealth> _health;
    Engine::Ref<PickableItem> _item;
    std::optional<double> _weaponTakenAt;  ///< Game time.
};

}  // namespace Trivex
