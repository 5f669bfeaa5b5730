/*
 * Ties the on-screen aim button and crouch light to the player's state. Enabling finds the player,
 * sets the aim button once and subscribes to weapon changes, while the crouch light is polled each
 * frame.
 */
#include "player/controller/MobileInputControlExt.h"

#include "engine/canvas/controls/Control.h"
#include "player/controller/FPController.h"
#include "player/inventory/IInventory.h"
#include "player/weapons/WeaponAnimationSystem.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(MobileInputControlExt);

void MobileInputControlExt::Describe(Type<MobileInputControlExt>& type) {
    type.Field("player", &MobileInputControlExt::_player)
        .Field("aim", &MobileInputControlExt::_aim)
        .Field("crouchLight", &MobileInputControlExt::_crouchLight);
}

void MobileInputControlExt::OnEnable() {
    if (!_player) _player = FindInParents<FPController>();
    // The event tells only of later changes, so a weapon already in hand needs this first call.
    ShowAimButton();
    if (IInventory* inventory = _player ? _player->Invertory() : nullptr)
        Listen(inventory->OnWeaponChanged, &MobileInputControlExt::OnWeaponChanged);
}

void MobileInputControlExt::OnFrame() {
    if (!_crouchLight || !_player) return;

    const bool crouches = _player->GetCrouchSystem().IsCrouch();
    if (_crouchLight->IsActive() != crouches) _crouchLight->SetActive(crouches);
}

void MobileInputControlExt::OnWeaponChanged() {
    // Let go first, since the next call may hide the button while a finger still holds it.
    if (auto* button = _aim ? _aim->Find<Control>() : nullptr) button->Release();
    ShowAimButton();
}

// Without a weapon, or with one that has no WeaponAnimationSystem, the button keeps its last
// state.
void MobileInputControlExt::ShowAimButton() const {
    const IInventory* inventory = _player ? _player->Invertory() : nullptr;
    const Object* weapon = inventory ? inventory->GetActiveWeaponTransform() : nullptr;
    const auto* animation = weapon ? weapon->Find<WeaponAnimationSystem>() : nullptr;
    if (animation && _aim) _aim->SetActive(animation->UseAim());
}

}  // namespace Trivex
