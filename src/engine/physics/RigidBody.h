#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace Engine {

namespace Physics {
class Motion;
}

enum class ForceMode {
    Force,           ///< Newtons, for one fixed step.
    Acceleration,    ///< Metres per second squared, for one fixed step.
    Impulse,         ///< Newton seconds.
    VelocityChange,  ///< Metres per second.
};

/// Lets gravity, forces and contacts move an object with the colliders on and below it. Writing the object's pose puts
/// the body there. However fast it is, it passes through nothing, and it is drawn smoothly between fixed steps.
class RigidBody : public Component {
public:
    static void Describe(Type<RigidBody>& type);

    RigidBody();
    ~RigidBody() override;

    // These wake the body. A kinematic one ignores them.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAt(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `center`, fading to nothing at `radius` (0: not at all). `lift` lowers the point that the push
    /// seems to come from by so many metres, which throws things upwards.
    void AddExplosionForce(float force, Vec3 center, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians per second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    /// A kinematic body goes only where its object is put.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);

    /// A body at rest sleeps, at no cost, until it is pushed, moved or approached.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    float Mass() const { return _mass; }
    void SetMass(float mass);
    bool UsesGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag; }
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag) { _angularDrag = drag; }

    /// The engine's record of it.
    Physics::Motion& AsMotion() const { return *_motion; }

    void OnDespawned() override;

private:
    friend class Physics::Motion;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override;

    /// The impulse that a force amounts to.
    Vec3 ToImpulse(Vec3 force, ForceMode mode) const;
    /// Wakes it if it can be pushed. Throws for a vector that is not finite.
    bool Accepts(Vec3 push);

    float _mass = 1;             ///< Kilograms.
    float _drag = 0;             ///< The share of its speed that it loses per second.
    float _angularDrag = 0.05f;  ///< The same for its spin.
    bool _useGravity = true;
    bool _isKinematic = false;
    std::array<bool, 3> _freezePosition{};  ///< By world axis.
    std::array<bool, 3> _freezeRotation{};  ///< By world axis.
    std::unique_ptr<Physics::Motion> _motion;
};

}  // namespace Engine
