/*
 * Registers the bomb, whose whole behaviour comes from PowerupData.
 */
#include "progression/powerups/PowerupBomb.h"

namespace QMFramework {

REGISTER_TYPE(PowerupBomb);

}  // namespace QMFramework
