#pragma once

namespace Engine {
class Animator;
}

namespace Trivex {

enum class WeaponActionState { Idle, Walk, Run, Sprint, Crouch, InAir, Sight, Attack };

/// How firing, reloading and the inventory move a weapon's model.
class IWeaponAnimator {
public:
    virtual ~IWeaponAnimator() = default;

    // Seconds.
    virtual float GetTakeTime() const = 0;
    virtual float GetPutAwayTime() const = 0;

    virtual void SetSpeed(int state) = 0;
    /// 1 is an attack, 2 a special one, 0 an empty one and -1 none.
    virtual void SetAttack(int state) = 0;
    /// 1 is a reload, 0 that of an empty magazine and -1 none.
    virtual void SetReload(int state) = 0;
    virtual void SetSight(bool state) = 0;
    virtual void PutAway() = 0;

    virtual WeaponActionState GetActiveState() const = 0;
    virtual Engine::Animator* GetAnimator() const = 0;
};

}  // namespace Trivex
