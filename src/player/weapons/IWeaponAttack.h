#pragma once

namespace Trivex {

/// The part of a weapon that does harm.
class IWeaponAttack {
public:
    virtual ~IWeaponAttack() = default;

    virtual bool IsAttacking() const = 0;
};

}  // namespace Trivex
