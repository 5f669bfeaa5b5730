#pragma once

#include "engine/physics/Joints.h"

namespace Trivex {

class IHealth;
class IInventory;

/// Picks up a loose body and drags it on a spring in front of the camera.
class FPGrab {
public:
    static void Describe(Engine::Type<FPGrab>& type);

    /// `inventory` may be null.
    void Initialize(Engine::Object& camera, Engine::Component& owner, IHealth& health, IInventory* inventory);
    void Frame();
    /// Lets go, and removes the dragger from the scene.
    void Dispose();

    bool IsGrabbing() const { return _isGrabbing; }

    float GetGrabRange() const { return _grabRange; }
    void SetGrabRange(float value) { _grabRange = value; }
    float GetGrabDistance() const { return _grabDistance; }
    void SetGrabDistance(float value) { _grabDistance = value; }
    float GetHeightOffset() const { return _heightOffset; }
    void SetHeightOffset(float value) { _heightOffset = value; }
    float GetSpring() const { return _spring; }
    void SetSpring(float value) { _spring = value; }
    float GetDamper() const { return _damper; }
    void SetDamper(float value) { _damper = value; }
    float GetDrag() const { return _drag; }
    void SetDrag(float value) { _drag = value; }
    float GetAngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float value) { _angularDrag = value; }
    float GetDistance() const { return _distance; }
    void SetDistance(float value) { _distance = value; }

private:
    void Grab();
    Engine::Sequence DragObject(float distance);
    void Release();

    float _grabRange = 3;        ///< Metres.
    float _grabDistance = 1;     ///< Metres in front of the camera.
    float _heightOffset = 0.5f;  ///< Metres above that point.
    float _spring = 50, _damper = 5;
    float _drag = 10, _angularDrag = 5;  ///< Of the body while it is held.
    float _distance = 0.2f;              ///< Metres of slack in the spring.

    Engine::Ref<Engine::Object> _camera;
    Engine::Ref<Engine::Component> _owner;
    Engine::Ref<IHealth> _health;
    Engine::Ref<IInventory> _inventoryCallbacks;
    Engine::Ref<Engine::SpringJoint> _springJoint;
    bool _isGrabbing = false;
    float _ownDrag = 0, _ownAngularDrag = 0;  ///< What the held body had.
};

}  // namespace Trivex
