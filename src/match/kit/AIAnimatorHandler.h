#pragma once

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "match/kit/AIController.h"

namespace Trivex {

/// Plays a kit bot's animator from the way that its agent moves, and lets the agent's plan place the body.
class AIAnimatorHandler : public Engine::Component {
public:
    static constexpr Engine::ParameterName Speed = "Speed";
    static constexpr Engine::ParameterName Direction = "Direction";
    static constexpr Engine::ParameterName IsCrouching = "IsCrouching";
    static constexpr Engine::ParameterName IsShooting = "IsShooting";
    static constexpr Engine::ParameterName IsReloading = "IsReloading";

    static void Describe(Engine::Type<AIAnimatorHandler>& type);

    bool IsAiming() const { return isAiming; }
    void IsAiming(bool value) { isAiming = value; }
    bool IsCrouch() const { return isCrouching; }
    void IsCrouch(bool value) { isCrouching = value; }
    /// Metres a second: across, and ahead.
    Engine::Vec2 GetVelocity() const { return velocity; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    bool isAiming = false, isCrouching = false;
    Engine::Vec2 smoothDeltaPosition{0}, velocity{0};
    Engine::Ref<AIController> behaviour;
    Engine::Ref<IWeaponAttack> attackCallbacks;
    Engine::Ref<IWeaponReloading> weaponReloading;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::NavAgent> navMeshAgent;
};

}  // namespace Trivex
