#pragma once

#include "progression/powerups/PowerupData.h"

namespace QMFramework {

/// A bomb has no effect in a match yet: using one only spends a charge.
class PowerupBomb : public PowerupData {
public:
    static void Describe(Engine::Type<PowerupBomb>& type) { type.Base<PowerupData>(); }
};

}  // namespace QMFramework
