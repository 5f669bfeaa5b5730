/*
 * Carries loose bodies by hanging them on a spring joint whose own kinematic body is moved with
 * the camera. A press casts a ray, ties the body that it hits to the joint and starts a sequence
 * on the owner, which moves the joint every frame. Whatever ends the carrying just clears
 * `_isGrabbing`; the sequence sees that, restores the body's drag and brings the weapon back.
 */
#include "player/controller/FPGrab.h"

#include "engine/physics/Physics.h"
#include "player/controller/IHealth.h"
#include "player/controller/UInput.h"
#include "player/inventory/IInventory.h"

using namespace Engine;

namespace Trivex {

void FPGrab::Describe(Type<FPGrab>& type) {
    type.Field("grabRange", &FPGrab::_grabRange)
        .Field("grabDistance", &FPGrab::_grabDistance)
        .Field("heightOffset", &FPGrab::_heightOffset)
        .Field("spring", &FPGrab::_spring)
        .Field("damper", &FPGrab::_damper)
        .Field("drag", &FPGrab::_drag)
        .Field("angularDrag", &FPGrab::_angularDrag)
        .Field("distance", &FPGrab::_distance);
}

void FPGrab::Initialize(Object& camera, Component& owner, IHealth& health, IInventory* inventory) {
    _camera = &camera;
    _owner = &owner;
    _health = &health;
    _inventoryCallbacks = inventory;
    // A weapon taken out lets go of what was carried.
    if (inventory) inventory->OnWeaponChanged.Subscribe(&owner, [this] { _isGrabbing = false; });
    // The dragger is made once and serves every later grab.
    if (_springJoint) return;

    Object& dragger = Object::Create("[Rigidbody Dragger]");
    dragger.Add<RigidBody>().SetKinematic(true);
    _springJoint = &dragger.Add<SpringJoint>();
}

void FPGrab::Frame() {
    const bool pressed = UInput::GetButtonDown(INC::GRAB);
    // Death and a second press only clear the flag, and the running sequence does the letting go.
    if (!_health->IsAlive() || (pressed && _isGrabbing)) {
        _isGrabbing = false;
    } else if (pressed) {
        Grab();
    }
}

void FPGrab::Dispose() {
    if (!_springJoint) return;

    Release();
    Destroy(_springJoint->Owner());
}

void FPGrab::Grab() {
    // A crouching player's eyes are above the capsule, which would be in the way.
    const LayerMask layers = Physics::DefaultLayers() & ~LayerMask::Named({LNC::PLAYER});
    const std::optional<Physics::Hit> hit =
        Physics::Raycast({_camera->Position(), _camera->Forward()}, _grabRange, layers);
    if (!hit) return;

    Log::Debug("{}", hit->Target().Name());
    RigidBody* body = hit->Body();
    // Forces do not move a kinematic body, so a spring could not pull it.
    if (!body || body->IsKinematic()) return;

    Log::Debug("Grab");
    _springJoint->Owner().SetPosition(hit->point);
    _springJoint->SetAnchor(Vec3(0));
    _springJoint->spring = _spring;
    _springJoint->damper = _damper;
    _springJoint->maxDistance = _distance;
    _springJoint->SetConnectedBody(body);
    // Both the connected body and this flag must be set before the sequence starts, as it reads
    // the one and loops on the other.
    _isGrabbing = true;
    if (_inventoryCallbacks) _inventoryCallbacks->HideWeapon(true);
    _owner->Start(DragObject(_grabDistance));
}

Sequence FPGrab::DragObject(float distance) {
    const Ref<RigidBody> body = _springJoint->ConnectedBody();
    // The body's own values are saved before they are overwritten, for `Release` to put back.
    _ownDrag = body->Drag();
    _ownAngularDrag = body->AngularDrag();
    body->SetDrag(_drag);
    body->SetAngularDrag(_angularDrag);

    // The body may be destroyed while it is carried, which ends the loop too.
    while (_isGrabbing && body) {
        const Vec3 forward = _camera->Forward();
        _springJoint->Owner().SetPose(_camera->Position() + forward * distance + Axis::Up * _heightOffset,
                                      Math::LookRotation(forward));
        co_await NextFrame();
    }
    Release();
    // The weapon went away for the carrying, and free hands take it out again.
    if (_inventoryCallbacks && _health->IsAlive()) _inventoryCallbacks->HideWeapon(false);
}

void FPGrab::Release() {
    _isGrabbing = false;
    // With no body connected, the saved drag belongs to nothing and is left alone.
    if (RigidBody* body = _springJoint->ConnectedBody()) {
        body->SetDrag(_ownDrag);
        body->SetAngularDrag(_ownAngularDrag);
    }
    _springJoint->SetConnectedBody(nullptr);
}

}  // namespace Trivex
