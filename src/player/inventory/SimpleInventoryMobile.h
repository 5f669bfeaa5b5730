#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "player/inventory/IInventory.h"
#include "player/inventory/WeaponID.h"

namespace Trivex {

/// The player's inventory: the profile's two weapons, of which a pickup replaces the primary.
///
/// It does one thing at a time, so at most one model is ever on. A switch, hide or drop refuses the other two while it
/// runs; a replace is never refused for that reason and cuts them short, and a switch cuts a replace short.
class SimpleInventoryMobile : public Engine::Component, public IInventory {
public:
    static void Describe(Engine::Type<SimpleInventoryMobile>& type);

    WeaponID* PrimaryWeapon() const { return _primaryWeapon; }
    void SetPrimaryWeapon(WeaponID* weapon) { _primaryWeapon = weapon; }
    WeaponID* SecondaryWeapon() const { return _secondaryWeapon; }

    bool ActivateWeapon(WeaponID* weapon) override;
    /// `OnWeaponChanged` is raised either way.
    bool ActivateWeapon(WeaponID* weapon, bool /*notifyEvent*/) override { return ActivateWeapon(weapon); }
    /// Puts the active weapon away for this one, or with empty hands takes it up; it becomes the primary weapon.
    bool Replace(WeaponID* weapon) override;
    bool Replace(WeaponID* inventoryWeapon, WeaponID* someWeapon) override;
    /// Puts the active weapon away while it stays the active one, or with `false` takes it out again; a switch also
    /// brings a weapon back.
    void HideWeapon(bool hide) override;
    void Drop() override;

    Engine::Object* GetActiveWeaponTransform() const override { return _currentWeaponId ? _heldModel.Get() : nullptr; }
    WeaponID* GetActiveWeaponID() const override { return _currentWeaponId; }
    WeaponID* GetLastWeaponID() const override { return _lastWeaponId; }
    Engine::Object* GetWeapon(const WeaponID* weapon) const override;

    // Every model is always there, so there is nothing to add or remove.
    bool Add(WeaponID*) override { return true; }
    bool Remove(WeaponID*) override { return true; }
    bool IsFull(const std::any&) const override { return false; }

private:
    enum class Activity { None, Switch, Replace, Hide, Drop };

    void OnCreate() override;
    void OnEnable() override { ActivateWeapon(_primaryWeapon); }
    void OnDisable() override { Begin(Activity::None, {}); }

    bool IsBusy() const { return _activity != Activity::None && _activity != Activity::Replace; }
    /// Runs the steps in place of whatever was running.
    void Begin(Activity activity, Engine::Sequence steps);
    void BeginReplace(WeaponID& weapon);
    void ShowHiddenWeapon();
    /// Nothing in hand and nothing on its way there: after a drop, say.
    bool HasEmptyHands() const;

    Engine::Sequence SwitchTo(Engine::Ref<WeaponID> weapon);
    Engine::Sequence ReplaceWith(Engine::Ref<WeaponID> weapon);
    Engine::Sequence Hide();
    Engine::Sequence PutDown();
    Engine::Sequence WaitForPutAway();
    /// Exchanges the held model for the weapon's, and waits for it to come up.
    Engine::Sequence Draw(Engine::Ref<WeaponID> weapon);

    void SwitchOffHeldModel();
    void ThrowActiveWeapon();

    Engine::Ref<Engine::Object> _FPCamera;  ///< Its children tagged "Weapon" are the models.

    std::map<std::string, Engine::Ref<Engine::Object>> _cacheIDToTransform;
    Engine::Ref<WeaponID> _primaryWeapon, _secondaryWeapon, _lastWeaponId;
    Engine::Ref<WeaponID> _currentWeaponId;  ///< None while a weapon is still being drawn.
    Engine::Ref<Engine::Object> _heldModel;  ///< The one drawn last, which alone may be on.
    Activity _activity = Activity::None;
};

}  // namespace Trivex
