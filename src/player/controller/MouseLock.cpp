#include "player/controller/MouseLock.h"

namespace Trivex {

REGISTER_TYPE(MouseLock);

}  // namespace Trivex
