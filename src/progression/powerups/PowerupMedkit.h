#pragma once

#include "framework/audio/AudioClipInfo.h"
#include "progression/powerups/PowerupData.h"

namespace Trivex {
class FPController;
}

namespace QMFramework {

/// Heals the living player by a share of the maximum health. A charge is spent only on a player who is hurt.
class PowerupMedkit : public PowerupData {
public:
    static void Describe(Engine::Type<PowerupMedkit>& type);

    void Execute(Engine::Component* parent) override;
    /// Only a living player who is hurt.
    bool CanUse() override;

private:
    Engine::Ref<Trivex::FPController> _player;
    float _precent = 0.5f;  ///< Of the maximum health.
    AudioClipInfo _sound;   ///< Of the kit being used.
};

}  // namespace QMFramework
