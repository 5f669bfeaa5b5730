/*
 * Removes its object once a delay after enabling has run out, or straight away for a delay of 0 or
 * less, through the pool or by destruction.
 */
#include "match/mission/Destroyer.h"

#include "engine/scene/Pool.h"

using namespace Engine;

REGISTER_TYPE(Destroyer);
REGISTER_TYPE(KeyPoint);

void Destroyer::Describe(Type<Destroyer>& type) {
    type.Field("delay", &Destroyer::_delay)
        .Field("pooling", &Destroyer::_pooling)
        .Field("destroyCallback", &Destroyer::_destroyCallback)
        .Method("Destroy", &Destroyer::Destroy);
}

void Destroyer::OnEnable() {
    if (_delay > 0) {
        _pending = After(_delay, [this] { Destroy(0); });
    } else {
        Destroy(0);
    }
}

void Destroyer::Destroy(float t) {
    // A direct call may come before the timer, which must not remove the object again.
    _pending.Stop();
    if (_pooling) {
        Pool::Despawn(&Owner(), std::max(t, 0.0f));
    } else {
        Engine::Destroy(Owner());
    }
    _destroyCallback.Invoke();
}
