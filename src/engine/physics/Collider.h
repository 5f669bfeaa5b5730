#pragma once

#include "engine/physics/PhysicMaterial.h"
#include "engine/scene/Component.h"

namespace Engine {

class RigidBody;

namespace Physics {
class Shape;
class Solid;
}  // namespace Physics

/// One contact between two colliders, as told to the object of `own` and to that of its body.
struct Collision {
    Collider& own;
    Collider& other;
    Vec3 point;
    Vec3 normal;  ///< Points out of `other`.
};

/// Gives an object a shape that casts hit and that stops bodies and characters. It follows the object's pose and scale,
/// and belongs to the nearest rigid body on or above the object. The shapes are in Colliders.h.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    /// A trigger stops nothing. It reports the characters and the colliders of rigid bodies that are inside it.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    /// Null when it has none.
    PhysicMaterial* Material() const { return _material; }
    void SetMaterial(PhysicMaterial* material);

    /// Null when it belongs to none.
    RigidBody* Body() const;
    /// Also while it is disabled.
    Bounds WorldBounds() const;

    /// The engine's record of it.
    Physics::Solid& AsSolid() const { return *_solid; }

protected:
    /// Throws `std::invalid_argument` for measures that give no shape.
    virtual std::unique_ptr<Physics::Shape> MakeShape(Vec3 scale) const = 0;
    /// Whether triggers notice it even without a rigid body.
    virtual bool IsCharacter() const { return false; }
    /// To be called when a measure has changed.
    void Reshape();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics::Solid;

    void OnMoved() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

    bool _isTrigger = false;
    Ref<PhysicMaterial> _material;
    std::unique_ptr<Physics::Solid> _solid;
};

}  // namespace Engine
