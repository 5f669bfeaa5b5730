/*
 * Collects the bound keys and the weapon models under the camera on creation, then reads keys,
 * wheel and the drop button in each frame and hands the choice to the derived inventory. Models
 * are found by weapon ID. The running state of the sequence handles is what keeps switches, hides
 * and drops from overlapping, so derived classes must store the sequences they start in them.
 */
#include "player/inventory/KeyedInventory.h"

#include "player/controller/UInput.h"
#include "player/inventory/WeaponIdentifier.h"
#include "player/weapons/IWeaponAnimator.h"

using namespace Engine;

namespace Trivex {

void KeyedInventory::OnCreate() {
    // The first slot with a key wins. Key::None is entered as well, but IsBound refuses it.
    for (const InventorySlot* slot : AllSlots()) cacheKeyToID.try_emplace(slot->key, slot->weapon);

    for (Object* child : _FPCamera->Children()) {
        // A child needs both the tag and a weapon to be entered; GetWeapon returns null for the
        // rest.
        WeaponID* weapon = child->HasTag("Weapon") ? WeaponIdentifier::Of(*child) : nullptr;
        if (!weapon) continue;

        cacheIDToTransform.try_emplace(weapon->GetID(), child);
        // The mark is on a shared asset, and would leave a new life with an empty weapon.
        weapon->SetIsPicked(false);
    }
}

void KeyedInventory::OnFirstFrame() {
    if (startWeaponKey != Key::None) ActivateWeapon(startWeaponKey);
}

void KeyedInventory::OnFrame() {
    if (!Selects()) return;

    if (switchMode != SwitchWeaponMode::ByMouseWheel) SelectByKey();
    if (switchMode != SwitchWeaponMode::ByKey) {
        const float wheel = UInput::GetAxis(INC::MOUSE_WHEEL);
        // The wheel is ignored during a switch or hide, since its step is counted from the active
        // key, which is still changing.
        if (wheel != 0 && !switchWeaponAnimation.IsRunning() && !hideWeaponAnimation.IsRunning()) SelectByWheel(wheel);
    }
    if (UInput::GetButtonDown(INC::DROP)) Drop();
}

Object* KeyedInventory::GetWeapon(const WeaponID* weapon) const {
    const auto found = weapon ? cacheIDToTransform.find(weapon->GetID()) : cacheIDToTransform.end();
    return found == cacheIDToTransform.end() ? nullptr : found->second.Get();
}

bool KeyedInventory::IsBusy() const {
    return switchWeaponAnimation.IsRunning() || hideWeaponAnimation.IsRunning() || dropWeaponAnimation.IsRunning();
}

bool KeyedInventory::KeySelectionAllowed() const {
    if (switchWeaponAnimation.IsRunning() || hideWeaponAnimation.IsRunning()) return false;
    // Pressing the active weapon's key blocks the other keys pressed in the same frame.
    if (currentWeaponKey != Key::None && Input::WasPressed(currentWeaponKey)) return false;

    const auto slots = AllSlots();
    return std::ranges::any_of(slots, [](const InventorySlot* slot) { return Input::WasPressed(slot->key); });
}

bool KeyedInventory::IsInSlot(const WeaponID* weapon) const {
    const auto slots = AllSlots();
    return std::ranges::any_of(
        slots, [weapon](const InventorySlot* slot) { return slot->weapon && WeaponID::Equals(slot->weapon, weapon); });
}

InventorySlot* KeyedInventory::FirstSlotHolding(std::vector<InventorySlot>& slots, const WeaponID* weapon) {
    if (!weapon) return nullptr;
    auto slot =
        std::ranges::find_if(slots, [weapon](const InventorySlot& s) { return WeaponID::Equals(s.weapon, weapon); });
    return slot == slots.end() ? nullptr : &*slot;
}

void KeyedInventory::PutIntoFreeOrLastSlot(std::vector<InventorySlot>& slots, WeaponID* weapon) {
    auto empty = std::ranges::find_if(slots, [](const InventorySlot& slot) { return !slot.weapon; });
    (empty == slots.end() ? slots.back() : *empty).weapon = weapon;
}

bool KeyedInventory::EverySlotHolds(const std::vector<InventorySlot>& slots) {
    return std::ranges::none_of(slots, [](const InventorySlot& slot) { return !slot.weapon; });
}

Sequence KeyedInventory::PutAway(Ref<Object> model, bool animate) {
    // A model that is hidden or missing, or has no animator, needs no wait.
    auto* animator = model && model->IsActive() ? model->Find<IWeaponAnimator>() : nullptr;
    if (!animator) co_return;

    if (animate) animator->PutAway();
    // The time is waited out even when no animation was started.
    co_await Seconds(animator->GetPutAwayTime());
}

Sequence KeyedInventory::TakeOut(Ref<Object> model) {
    if (!model) co_return;

    // Switched on before the wait, so that the model shows while it is being drawn.
    model->SetActive(true);
    if (const auto* animator = model->Find<IWeaponAnimator>()) co_await Seconds(animator->GetTakeTime());
}

void KeyedInventory::SwitchOff(Object* model) {
    if (model) model->SetActive(false);
}

}  // namespace Trivex
