/*
 * Registers with the engine the controller that reads from UInput.
 */
#include "player/controller/InputController.h"

namespace Trivex {

REGISTER_TYPE(StandaloneController);

}  // namespace Trivex
