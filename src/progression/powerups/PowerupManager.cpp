/*
 * Looks the configured ids up in the inventory, and relays activations to the power-ups.
 */
#include "progression/powerups/PowerupManager.h"

#include "framework/app/App.h"
#include "progression/items/Inventory.h"
#include "progression/powerups/PowerupData.h"

using namespace Engine;

namespace QMFramework {

REGISTER_TYPE(PowerupManager);

void PowerupManager::Describe(Type<PowerupManager>& type) {
    type.Field("powerupIds", &PowerupManager::_powerupIds);
}

void PowerupManager::ActivatePowerup(PowerupData* powerup) {
    if (!powerup) return;

    powerup->Execute(this);
    PowerupUsed.Raise(powerup);
}

void PowerupManager::GetReferences() {
    for (const std::string& id : _powerupIds) {
        auto* powerup = dynamic_cast<PowerupData*>(App::Inventory().Find(id));
        if (powerup) powerup->Initialize();
        // A failed lookup is stored as null too, so that entry i still belongs to id i.
        _powerups.push_back(powerup);
    }
}

}  // namespace QMFramework
