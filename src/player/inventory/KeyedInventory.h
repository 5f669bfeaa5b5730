#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "player/inventory/IInventory.h"
#include "player/inventory/InventorySlot.h"
#include "player/inventory/WeaponDrop.h"

namespace Trivex {

/// A row of slots, each bound to a key.
class ISimpleInventory {
public:
    virtual bool Add(WeaponID* weapon) = 0;
    virtual bool Remove(WeaponID* weapon) = 0;
    virtual bool Remove(Engine::Key key) = 0;
    virtual bool Replace(WeaponID* weapon) = 0;
    virtual bool Replace(WeaponID* inventoryWeapon, WeaponID* someWeapon) = 0;
    virtual bool AddSlot(Engine::Key key, WeaponID* weapon) = 0;
    virtual bool RemoveSlot(Engine::Key key) = 0;
    virtual bool ActivateWeapon(Engine::Key key) = 0;
    virtual bool ActivateWeapon(WeaponID* weapon) = 0;
    virtual Engine::Object* GetWeapon(const WeaponID* weapon) const = 0;
    virtual void HideWeapon(bool hide) = 0;
    virtual void Drop() = 0;
    virtual Engine::Object* GetActiveWeaponTransform() const = 0;
    virtual WeaponID* GetActiveWeaponID() const = 0;
    virtual int WeaponCount() const = 0;
    virtual int SlotCount() const = 0;
    virtual bool IsFull() const = 0;

protected:
    ~ISimpleInventory() = default;
};

/// Slots in named groups.
class IAdvancedInventory {
public:
    virtual bool Add(WeaponID* weapon) = 0;
    virtual bool Remove(WeaponID* weapon) = 0;
    virtual bool Replace(WeaponID* weapon) = 0;
    virtual bool Replace(WeaponID* inventoryWeapon, WeaponID* someWeapon) = 0;
    virtual bool AddGroup(const std::string& groupName, std::vector<InventorySlot> slots) = 0;
    virtual bool RemoveGroup(const std::string& groupName) = 0;
    virtual bool AddSlotInGroup(const std::string& groupName, const InventorySlot& slot) = 0;
    virtual bool RemoveSlotFromGroup(const std::string& groupName, Engine::Key key) = 0;
    virtual bool ActivateWeapon(Engine::Key key) = 0;
    virtual bool ActivateWeapon(WeaponID* weapon) = 0;
    virtual Engine::Object* GetWeapon(const WeaponID* weapon) const = 0;
    virtual void HideWeapon(bool hide) = 0;
    virtual void Drop() = 0;
    virtual Engine::Object* GetActiveWeaponTransform() const = 0;
    virtual WeaponID* GetActiveWeaponID() const = 0;
    virtual int WeaponCount() const = 0;
    virtual int SlotCount(const std::string& groupName) const = 0;
    virtual int GroupCount(const std::string& groupName) const = 0;
    virtual bool IsFull(const std::string& group) const = 0;

protected:
    ~IAdvancedInventory() = default;
};

/// What the two keyboard inventories share: the models under the camera, the bound keys, the selection by key and by
/// wheel in each frame, and the steps that put a model away, draw one and throw one into the world.
///
/// A switch, hide or drop refuses the others while it runs; a replace does not.
class KeyedInventory : public Engine::Component, public IInventory {
public:
    template <class Inventory>
    static void DescribeShared(Engine::Type<Inventory>& type);

    Engine::Object* GetWeapon(const WeaponID* weapon) const override;
    Engine::Object* GetActiveWeaponTransform() const override { return GetWeapon(GetActiveWeaponID()); }
    WeaponID* GetLastWeaponID() const override { return GetActiveWeaponID(); }
    bool ActivateWeapon(WeaponID* weapon, bool /*notifyEvent*/) override { return ActivateWeapon(weapon); }
    using IInventory::ActivateWeapon;

    Engine::Key CurrentWeaponKey() const { return currentWeaponKey; }
    bool AllowIdenticalWeapons() const { return allowIdenticalWeapons; }
    void SetAllowIdenticalWeapons(bool allow) { allowIdenticalWeapons = allow; }
    SwitchWeaponMode GetSwitchMode() const { return switchMode; }
    void SetSwitchMode(SwitchWeaponMode mode) { switchMode = mode; }
    Engine::Key GetStartWeaponKey() const { return startWeaponKey; }
    void SetStartWeaponKey(Engine::Key key) { startWeaponKey = key; }
    /// Whether a switch, hide or drop runs.
    bool IsBusy() const;

protected:
    /// Enters every bound key and every model of the camera.
    void OnCreate() override;
    /// Draws the weapon of `startWeaponKey`, if it has one.
    void OnFirstFrame() override;
    /// Selects by key and wheel, and drops.
    void OnFrame() override;

    virtual std::vector<const InventorySlot*> AllSlots() const = 0;
    virtual bool Selects() const { return true; }
    virtual void SelectByKey() = 0;
    /// Called with the wheel's reading, which is never 0.
    virtual void SelectByWheel(float wheel) = 0;
    virtual bool ActivateWeapon(Engine::Key key) = 0;

    bool IsBound(Engine::Key key) const { return key != Engine::Key::None && cacheKeyToID.contains(key); }
    /// Whether a slot key went down in this frame and the active one did not, while no switch or hide runs.
    bool KeySelectionAllowed() const;
    bool IsInSlot(const WeaponID* weapon) const;
    /// The first of the slots that holds the weapon; none for no weapon.
    static InventorySlot* FirstSlotHolding(std::vector<InventorySlot>& slots, const WeaponID* weapon);
    /// Puts the weapon into the first empty one of the slots, or in place of the last one's; there must be slots.
    static void PutIntoFreeOrLastSlot(std::vector<InventorySlot>& slots, WeaponID* weapon);
    /// Whether none of the slots is empty, which holds for no slots too.
    static bool EverySlotHolds(const std::vector<InventorySlot>& slots);

    /// Waits for the model's put-away time, after starting its put-away animation if asked to.
    static Engine::Sequence PutAway(Engine::Ref<Engine::Object> model, bool animate);
    /// Switches the model on and waits for it to come up. Returns at once for none.
    static Engine::Sequence TakeOut(Engine::Ref<Engine::Object> model);
    static void SwitchOff(Engine::Object* model);
    /// Throws the weapon's drop object ahead of the camera, when it has one.
    Engine::Object* Throw(const WeaponID& weapon, Spawning spawning) {
        return ThrowAhead(weapon, *_FPCamera, spawning);
    }

    Engine::Ref<Engine::Object> _FPCamera;
    bool allowIdenticalWeapons = false;  ///< When set, a weapon that is in a slot already is refused.
    SwitchWeaponMode switchMode = SwitchWeaponMode::Both;
    Engine::Key startWeaponKey = Engine::Key::None;

    std::map<Engine::Key, Engine::Ref<WeaponID>> cacheKeyToID;
    std::map<std::string, Engine::Ref<Engine::Object>> cacheIDToTransform;
    Engine::Key currentWeaponKey = Engine::Key::None;
    Engine::SequenceHandle switchWeaponAnimation, replaceWeaponAnimation, hideWeaponAnimation, dropWeaponAnimation;
};

template <class Inventory>
void KeyedInventory::DescribeShared(Engine::Type<Inventory>& type) {
    type.Field("FPCamera", &Inventory::_FPCamera)
        .Field("allowIdenticalWeapons", &Inventory::allowIdenticalWeapons)
        .Field("switchMode", &Inventory::switchMode)
        .Field("startWeaponKey", &Inventory::startWeaponKey)
        .Readout("currentWeaponKey", &Inventory::currentWeaponKey)
        .Readout("activeWeapon",
                 [](const Inventory& inventory) {
                     const WeaponID* weapon = inventory.GetActiveWeaponID();
                     return weapon ? weapon->GetDisplayName() : std::string();
                 })
        .Readout("weaponCount", &Inventory::WeaponCount)
        .Readout("busy", &Inventory::IsBusy);
}

}  // namespace Trivex
