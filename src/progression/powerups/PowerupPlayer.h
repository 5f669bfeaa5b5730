#pragma once

#include "engine/core/Ref.h"

namespace Trivex {
class FPController;
}

namespace QMFramework {

/// The player whom a power-up acts on: the one it found before, or else the controller of the object tagged "Player".
/// Null when there is none.
Trivex::FPController* PowerupPlayer(Engine::Ref<Trivex::FPController>& cached);

}  // namespace QMFramework
