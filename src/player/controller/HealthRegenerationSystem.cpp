/*
 * Restores health in a sequence that waits, adds a step and repeats until the maximum or death.
 * Initialize must come first, since starting uses both the health and the owner that runs the
 * sequence.
 */
#include "player/controller/HealthRegenerationSystem.h"

#include "player/controller/IHealth.h"

using namespace Engine;

namespace Trivex {

void HealthRegenirationProperties::Describe(Type<HealthRegenirationProperties>& type) {
    type.Field("rate", &HealthRegenirationProperties::rate)
        .Field("value", &HealthRegenirationProperties::value)
        .Field("delay", &HealthRegenirationProperties::delay);
}

void HealthRegenerationSystem::Describe(Type<HealthRegenerationSystem>& type) {
    type.Field("regenerationProperties", &HealthRegenerationSystem::_regenerationProperties);
}

void HealthRegenerationSystem::Initialize(IHealth& health, Component& owner) {
    _health = &health;
    _owner = &owner;
}

void HealthRegenerationSystem::StartRegeneraionProcessing() {
    if (!_health->IsAlive()) return;

    // Stopping the old sequence restarts the delay and keeps two from adding health at once.
    _regenerationRoutine.Stop();
    _regenerationRoutine = _owner->Start(RegenerationRoutine(_regenerationProperties));
}

// The properties are a copy, so a change to the settings takes effect at the next start.
Sequence HealthRegenerationSystem::RegenerationRoutine(HealthRegenirationProperties properties) {
    co_await Seconds(properties.delay);
    while (_health->IsAlive()) {
        // The sum is made in 64 bits so that it cannot overflow an int. From 95 with steps of 10
        // and a maximum of 100, it is 105: health becomes 100 and the loop ends.
        const int raised = Math::Saturate(std::int64_t{_health->GetHealth()} + properties.value);
        const int maximum = _health->GetMaxHealth();
        _health->SetHealth(std::min(raised, maximum));
        if (raised >= maximum) break;

        co_await Seconds(properties.rate);
    }
}

}  // namespace Trivex
