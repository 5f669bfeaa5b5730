/*
 * Runs a sequence that makes a camera trail a look-at object after death, while listed components
 * and objects are switched off. Initialize must come first, since it stores the owner that runs
 * the sequence and the pose that each start and stop returns to. _processing tells whether a run
 * is under way, and so guards both ends of it.
 */
#include "player/controller/DeathCamera.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "player/controller/FPSoundScript.h"

using namespace Engine;

namespace Trivex {
namespace {

constexpr float FollowRate = 5;  // Per second.

}  // namespace

void DeathCamera::FreezeRotation::Describe(Type<FreezeRotation>& type) {
    type.Field("x", &FreezeRotation::x).Field("y", &FreezeRotation::y).Field("z", &FreezeRotation::z);
}

void DeathCamera::Describe(Type<DeathCamera>& type) {
    type.Field("camera", &DeathCamera::_camera)
        .Field("body", &DeathCamera::_body)
        .Field("lookAtTransform", &DeathCamera::_lookAtTransform)
        .Field("freezeRotation", &DeathCamera::_freezeRotation)
        .Field("rotationSpeed", &DeathCamera::_rotationSpeed)
        .Field("componentsToDisable", &DeathCamera::_componentsToDisable)
        .Field("transformsToDisable", &DeathCamera::_transformsToDisable);
}

void DeathCamera::Initialize(Component& owner) {
    _owner = &owner;
    if (_camera) _initialPose = _camera->LocalPose();
}

void DeathCamera::StartProcessing() {
    if (_processing.IsRunning()) return;

    SetComponentsToDisableEnabled(false);
    SetTransformsToDisableEnabled(false);
    _processing = _owner->Start(Processing());
}

void DeathCamera::StopProcessing() {
    // Without a run nothing was switched off, so a stray stop must not enable things that were
    // disabled for other reasons.
    if (!_processing.IsRunning()) return;

    SetComponentsToDisableEnabled(true);
    SetTransformsToDisableEnabled(true);
    _processing.Stop();
    ResetCamera();
}

void DeathCamera::SetDeathCameraComponentsEnabled(bool enabled) {
    // Inactive parts are included because the body itself is inactive while hidden. The parts are
    // set up before the body is shown.
    for (RigidBody* part : _body->FindAllInChildren<RigidBody>(Inactive::Include)) part->SetKinematic(!enabled);
    for (Collider* collider : _body->FindAllInChildren<Collider>(Inactive::Include)) collider->SetEnabled(enabled);
    _body->SetActive(enabled);
    _camera->SetActive(enabled);
}

// Runs until StopProcessing ends it, since the loop has no exit of its own.
Sequence DeathCamera::Processing() {
    ResetCamera();
    if (const auto* soundScript = _owner->Find<FPSoundScript>()) soundScript->PlayDeathClip();

    while (true) {
        co_await NextFrame();
        Quat target = _lookAtTransform->LocalRotation();
        // Zeroing a component drops the turn about that axis but leaves the quaternion shorter
        // than one, hence the Normalized below.
        if (_freezeRotation.x) target.x = 0;
        if (_freezeRotation.y) target.y = 0;
        if (_freezeRotation.z) target.z = 0;
        _camera->SetLocalPose(
            Math::Slerp(_camera->LocalPosition(), _lookAtTransform->LocalPosition(), FollowRate * Time::Delta()),
            Math::Slerp(_camera->LocalRotation(), Math::Normalized(target), _rotationSpeed * Time::Delta()));
    }
}

void DeathCamera::ResetCamera() {
    _camera->SetLocalPose(_initialPose.position, _initialPose.rotation);
}

void DeathCamera::SetComponentsToDisableEnabled(bool enabled) {
    // Empty entries in the list are skipped.
    for (Component* component : _componentsToDisable) {
        if (component) component->SetEnabled(enabled);
    }
}

void DeathCamera::SetTransformsToDisableEnabled(bool enabled) {
    for (Object* object : _transformsToDisable) {
        if (object) object->SetActive(enabled);
    }
}

}  // namespace Trivex
