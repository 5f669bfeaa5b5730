#pragma once

#include "engine/core/Event.h"

struct DamageData;
namespace Engine {
class Object;
}

namespace Trivex {

/// The health of any combatant, in whole points.
class IHealth {
public:
    Engine::Event<IHealth&, int> OnHealthChanged;  ///< Raised with the new value less the old.

    virtual int GetHealth() const = 0;
    /// Clamped to its limits.
    virtual void SetHealth(int value) = 0;
    virtual int GetMaxHealth() const = 0;
    virtual void SetMaxHealth(int value) = 0;
    virtual bool IsAlive() const = 0;

    /// Plain damage, for which nobody earns a kill.
    virtual void TakeDamage(int amount) = 0;
    /// Plain damage that came from an object, which may be null.
    virtual void TakeDamage(int amount, Engine::Object* from) = 0;
    /// A hit that can kill with credit. Returns whether it was taken.
    virtual bool TakeDamage(const DamageData& data) = 0;

protected:
    ~IHealth() = default;
};

}  // namespace Trivex
