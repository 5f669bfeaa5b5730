#pragma once

#include "framework/core/Singleton.h"

namespace QMFramework {

class PowerupData;

/// Gives the power-ups their first charges, and sets them off. Their sequences run on it.
class PowerupManager : public Manager<PowerupManager> {
public:
    static void Describe(Engine::Type<PowerupManager>& type);

    Engine::Event<PowerupData*> PowerupUsed;  ///< After every attempt, whether or not it spent a charge.

    void ActivatePowerup(PowerupData* powerup);
    /// One for each id, from its first frame on; none where the id names no power-up.
    const std::vector<Engine::Ref<PowerupData>>& Powerups() const { return _powerups; }

private:
    void OnFirstFrame() override { GetReferences(); }
    void GetReferences();

    std::vector<std::string> _powerupIds;
    std::vector<Engine::Ref<PowerupData>> _powerups;
};

}  // namespace QMFramework
