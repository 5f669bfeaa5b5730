#pragma once

#include "engine/physics/Colliders.h"

namespace Engine {

/// Where a controller was touched during a move.
struct CollisionFlags {
    bool sides = false, above = false, below = false;

    bool IsOnlyBelow() const { return below && !sides && !above; }
    bool operator==(const CollisionFlags&) const = default;
};

/// A collider that a controller ran into, as told to `OnControllerHit` on the controller's object.
struct ControllerHit {
    Collider& collider;
    Vec3 point;
    Vec3 normal;
};

/// The upright capsule of a character that is steered, not pushed. It slides along walls, walks up slopes and steps,
/// and works its way out of whatever it is put into. It has no gravity of its own, and it can be moved through its
/// object and resized at any time.
class CapsuleController : public CapsuleCollider {
public:
    static void Describe(Type<CapsuleController>& type);

    /// Goes as far as it can. A disabled controller stays where it is.
    CollisionFlags Move(Vec3 motion);

    /// Whether the last move ended on something to stand on.
    bool IsGrounded() const { return _isGrounded; }
    /// What the last move came to, in metres per second.
    Vec3 Velocity() const { return _velocity; }

    float slopeLimit = 45;    ///< Degrees. It cannot walk up what is steeper, and slides down it.
    float stepOffset = 0.3f;  ///< The highest step, in metres.
    float skinWidth = 0.02f;  ///< The gap that it keeps to everything, in metres.

private:
    bool IsCharacter() const override { return true; }
    void OnDisable() override;

    bool _isGrounded = false;
    float _footing = 0;  ///< How far above the capsule's lowest point the ground touches it.
    Vec3 _velocity{0};
    std::vector<const Physics::Solid*> _around;  ///< Of the move under way; kept between moves only for its memory.
};

}  // namespace Engine
