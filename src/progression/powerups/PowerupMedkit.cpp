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

void PowerupMedkit::Execute(Component* parent) {
    Trivex::FPController* player = Owned() ? PowerupPlayer(_player) : nullptr;
    if (!player || !player->IsAlive()) return;

    Trivex::IHealth& health = player->Health();
    const int maximum = health.GetMaxHealth();
    if (health.GetHealth() >= maximum) return;

    health.SetHealth(health.GetHealth() + Math::RoundToInt(_precent * static_cast<float>(maximum)));
    SoundManager::PlayClip(_sound);
    PowerupData::Execute(parent);
}

}  // namespace QMFramework
