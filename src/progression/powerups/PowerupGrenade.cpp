/*
 * Runs a grenade throw as a small state machine, shared by a coroutine and the grenade weapon's
 * callbacks. Execute starts Throw, which remembers the held weapon, draws the grenade and then
 * checks each frame for an interruption. Released marks the charge as owed. Both ways out,
 * ExecuteComplete and a watch that was cut short, go through Finish, which settles it.
 */
#include "progression/powerups/PowerupGrenade.h"

#include "player/controller/FPController.h"
#include "player/inventory/IInventory.h"
#include "player/inventory/WeaponID.h"
#include "progression/powerups/PowerupPlayer.h"

using namespace Engine;
using Trivex::FPController;
using Trivex::WeaponID;

namespace QMFramework {

REGISTER_TYPE(PowerupGrenade);

void PowerupGrenade::Describe(Type<PowerupGrenade>& type) {
    type.Base<PowerupData>().Field("grenadeWeaponId", &PowerupGrenade::_grenadeWeaponId);
}

void PowerupGrenade::Execute(Component* parent) {
    FPController* player = Owned() && !_throwing && parent ? PowerupPlayer(_player) : nullptr;
    if (player && player->IsAlive() && player->Invertory()) parent->Start(Throw(player));
}

Sequence PowerupGrenade::Throw(Ref<FPController> player) {
    Trivex::IInventory& inventory = *player->Invertory();
    _throwing = true;
    _released = false;
    _currentWeaponId = inventory.GetActiveWeaponID();
    if (!inventory.ActivateWeapon(_grenadeWeaponId, false)) {
        _throwing = false;
        co_return;
    }

    // A newer throw has a watch of its own.
    const int throwNumber = ++_throws;
    // If throw 1 ends and throw 2 begins before the next frame, _throws is 2, so the first watch
    // stops instead of judging the second throw.
    for (bool inHand = false; _throwing && _throws == throwNumber; co_await NextFrame()) {
        if (IsCutShort(player, inHand)) Finish();
    }
}

bool PowerupGrenade::IsCutShort(FPController* player, bool& inHand) const {
    if (!player || !player->IsAlive()) return true;

    const Trivex::IInventory& inventory = *player->Invertory();
    const Object* model = inventory.GetWeapon(_grenadeWeaponId);
    if (model && model->IsActiveInScene()) {
        inHand = true;
        return false;
    }
    // Put away before its end, or never drawn because something else was.
    const WeaponID* held = inventory.GetActiveWeaponID();
    // Until the model has been seen, the old weapon still being active counts as a draw in
    // progress.
    return inHand || (held && !WeaponID::Equals(held, _currentWeaponId));
}

void PowerupGrenade::ExecuteComplete() {
    if (!_throwing) return;

    if (FPController* player = PowerupPlayer(_player); player && player->Invertory())
        player->Invertory()->ActivateWeapon(_currentWeaponId);
    _released = true;
    Finish();
}

void PowerupGrenade::Finish() {
    _throwing = false;
    // The exchange clears the mark, so one release cannot pay twice.
    if (std::exchange(_released, false)) PowerupData::Execute(nullptr);
}

}  // namespace QMFramework
