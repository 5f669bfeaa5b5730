#pragma once

namespace Engine {
class Animator;
}

namespace Trivex {

enum class WeaponActionState { Idle, Walk, Run, Sprint, Crouch, InAir, Sight, Attack };

namespace AttackState {
constexpr int None = -1, Empty = 0, Normal = 1, Special = 2;
}
namespace ReloadState {
constexpr int None = -1, Empty = 0, Normal = 1;
}

/// How firing, reloading and the inventory move a weapon's model.
class IWeaponAnimator {
public:
    virtual ~IWeaponAnimator() = default;

    // Seconds.
    virtual float GetTakeTime() const = 0;
    virtual float GetPutAwayTime() const = 0;

    virtual void SetSpeed(int state) = 0;
    /// One of `AttackState`.
    virtual void SetAttack(int state) = 0;
    /// One of `ReloadState`.
    virtual void SetReload(int state) = 0;
    virtual void SetSight(bool state) = 0;
    virtual void PutAway() = 0;

    virtual WeaponActionState GetActiveState() const = 0;
    virtual Engine::Animator* GetAnimator() const = 0;
};

}  // namespace Trivex
