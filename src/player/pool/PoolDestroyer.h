#pragma once

#include "engine/scene/Component.h"

namespace Trivex {

class IPoolDestroyer {
public:
    virtual ~IPoolDestroyer() = default;

    virtual Engine::Sequence StartDelay(float delay) = 0;
};

/// Gives its object back to the pool some time after each enabling. That frees it in `PoolManager` too.
class PoolDestroyer : public Engine::Component, public IPoolDestroyer {
public:
    static void Describe(Engine::Type<PoolDestroyer>& type);

    Engine::Sequence StartDelay(float delay) override;

    float GetDelay() const { return _delay; }
    void SetDelay(float delay) { _delay = delay; }

private:
    void OnEnable() override { Start(StartDelay(_delay)); }

    float _delay = 0;  ///< Seconds of game time.
};

}  // namespace Trivex
