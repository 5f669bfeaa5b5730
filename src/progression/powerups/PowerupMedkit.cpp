/*
 * Heals through the player's IHealth and then lets PowerupData spend the charge. Execute repeats
 * the CanUse test itself, so a press at full health costs nothing.
 */
#include "progression/powerups/PowerupMedkit.h"

#include "framework/audio/SoundManager.h"
#include "player/controller/FPController.h"
#include "player/controller/IHealth.h"
#include "progression/powerups/PowerupPlayer.h"

using namespace Engine;

namespace QMFramework {

REGISTER_TYPE(PowerupMedkit);

void PowerupMedkit::Describe(Type<PowerupMedkit>& type) {
    type.Base<PowerupData>().Field("precent", &PowerupMedkit::_precent).Field("sound", &PowerupMedkit::_sound);
}

bool PowerupMedkit::CanUse() {
    Trivex::FPController* player = PowerupPlayer(_player);
    return player && player->IsAlive() && player->Health().GetHealth() < player->Health().GetMaxHealth();
}

void PowerupMedkit::Execute(Component* parent) {
    if (!Owned() || !CanUse()) return;

    // CanUse has just found the player, so this lookup returns the cached one.
    Trivex::IHealth& health = PowerupPlayer(_player)->Health();
    const int maximum = health.GetMaxHealth();
    // With a maximum of 100, a share of 0.5 and 30 health left, this asks for 80.
    health.SetHealth(health.GetHealth() + Math::RoundToInt(_precent * static_cast<float>(maximum)));
    SoundManager::PlayClip(_sound);
    PowerupData::Execute(parent);
}

}  // namespace QMFramework
