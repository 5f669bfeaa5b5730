/*
 * Waits in a sequence for the seconds passed in, then hands the owner to `Pool::Despawn`;
 * `OnEnable` passes the stored delay.
 */
#include "player/pool/PoolDestroyer.h"

#include "engine/scene/Pool.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(PoolDestroyer);

void PoolDestroyer::Describe(Type<PoolDestroyer>& type) {
    type.Field("delay", &PoolDestroyer::_delay);
}

Sequence PoolDestroyer::StartDelay(float delay) {
    co_await Seconds(delay);
    Pool::Despawn(&Owner());
}

}  // namespace Trivex
