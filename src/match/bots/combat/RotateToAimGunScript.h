#pragma once

#include "engine/scene/Component.h"

namespace Ostrel {

/// Turns a bot's spine, on top of its animation, until the muzzle points at the target.
class RotateToAimGunScript : public Engine::Component {
public:
    static void Describe(Engine::Type<RotateToAimGunScript>& type);

    void Activate() { _isEnabled = true; }
    void Deactivate() { _isEnabled = false; }
    bool IsAiming() const { return _isEnabled; }
    void SetTargetTransform(Engine::Object* target) { _targetTransform = target; }

    bool stopForCover = false;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    bool CanAim() const;
    void TurnMuzzleTowardsTarget(Engine::Vec3 origin);
    void AimSimply();
    void AimPrecisely();

    Engine::Ref<Engine::Object> _spineBone, _bulletSpawnTransform;
    Engine::Vec3 _maximumRotationAngles{90};  ///< Degrees; an axis that would need more does not turn at all.
    float _rotationSpeed = 5;
    float _minDistToAim = 0;  ///< Metres.
    bool _useHighQualityAiming = false;
    int _maxIterations = 2;
    float _minAngle = 5;  ///< Squared degrees of correction below which it iterates no further.

    Engine::Ref<Engine::Object> _targetTransform;
    bool _isEnabled = false;
    /// Empty while the spine simply follows its animation, and so need not be posed.
    std::optional<Engine::Quat> _spineRotationLastFrame;
};

}  // namespace Ostrel
