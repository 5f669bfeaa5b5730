#pragma once

#include "engine/scene/Component.h"

namespace Ostrel {
class HitBox;
}

namespace Trivex {

class Crosshair;
class FPController;
class IWeaponReloading;

/// The aim assist of a weapon in hand. Five times a second it colours the crosshair while an enemy is straight under
/// it, and tells the crosshair whether an enemy is under or near it, which lets auto-fire shoot. With the "Aim"
/// setting on, an enemy near the crosshair turns the view towards itself.
///
/// Only targets behind its object's forward axis count, so the object that carries it faces backwards.
class FPAssassitAim : public Engine::Component {
public:
    static void Describe(Engine::Type<FPAssassitAim>& type);

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Sequence Track();
    void Check();
    /// The first enemy that the sphere meets, faces and sees, or null.
    const Ostrel::HitBox* FindNearTarget(const Engine::Ray& view) const;
    void TurnTowards(const Ostrel::HitBox& target);
    bool IsPlayerAlive() const;

    float _aimInterval = 0.2f;                      ///< Seconds between checks.
    float _assistedTargetingTrackingRadius = 2;     ///< Metres.
    float _assistedTargetingTracingForward = 0.5f;  ///< Metres in front of the camera that the casts start.
    float _assistedDistance = 100;                  ///< Metres.
    Engine::LayerMask _assistedLayer;               ///< What the sphere meets.

    Engine::SequenceHandle _tracking;
    Engine::Ref<FPController> _player;
    Engine::Ref<Engine::Object> _fpCamera;
    Engine::Ref<IWeaponReloading> _weaponReloading;
    Engine::Ref<Crosshair> _crosshair;
    int _pulls = 0;  ///< How often it has turned the view.
};

}  // namespace Trivex
