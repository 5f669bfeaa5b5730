#pragma once

#include "engine/scene/Component.h"

namespace Trivex {

class IHealth;

struct HealthRegenirationProperties {
    static void Describe(Engine::Type<HealthRegenirationProperties>& type);
    static HealthRegenirationProperties Empty() { return {}; }

    bool operator==(const HealthRegenirationProperties&) const = default;

    float rate = 0;   ///< Seconds between two steps.
    int value = 0;    ///< Health for each step.
    float delay = 0;  ///< Seconds after the last damage.
};

/// Waits after damage, and then restores a health in steps up to its maximum.
class HealthRegenerationSystem {
public:
    static void Describe(Engine::Type<HealthRegenerationSystem>& type);

    /// The steps run on `owner`.
    void Initialize(IHealth& health, Engine::Component& owner);
    /// Starts over with the wait.
    void StartRegeneraionProcessing();

    IHealth* GetHealthInstance() const { return _health; }
    const HealthRegenirationProperties& GetRegenerationProperties() const { return _regenerationProperties; }
    void SetRegenerationProperties(const HealthRegenirationProperties& value) { _regenerationProperties = value; }

private:
    Engine::Sequence RegenerationRoutine(HealthRegenirationProperties properties);

    HealthRegenirationProperties _regenerationProperties;

    Engine::Ref<IHealth> _health;
    Engine::Ref<Engine::Component> _owner;
    Engine::SequenceHandle _regenerationRoutine;
};

}  // namespace Trivex
