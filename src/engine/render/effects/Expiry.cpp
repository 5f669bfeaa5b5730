/*
 * Waits out a delay that starts anew at each enabling, then destroys the owner or hands it to the
 * pool; disabling it first stops the wait.
 */
#include "engine/render/effects/Expiry.h"

#include "engine/scene/Pool.h"

namespace Engine {

REGISTER_TYPE(Expiry);

void Expiry::Describe(Type<Expiry>& type) {
    type.Field("seconds", &Expiry::_seconds).Field("destroy", &Expiry::_destroy);
}

void Expiry::OnEnable() {
    _due = Time::Now() + _seconds;
    Start(Await());
}

Sequence Expiry::Await() {
    co_await Seconds(_seconds);
    if (_destroy) {
        Destroy(Owner());
    } else {
        Pool::Despawn(&Owner());
    }
}

}  // namespace Engine
