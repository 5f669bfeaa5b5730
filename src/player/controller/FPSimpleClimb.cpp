/*
 * Three trigger callbacks drive a climb: entering a tagged volume permits it, staying starts or
 * continues it, and leaving ends it. `_canClimb` and `_isClimbing` hold that state between calls.
 * Initialize has to run before a climb, since Climb uses the stored player, camera and controller
 * without a check.
 */
#include "player/controller/FPSimpleClimb.h"

#include "framework/audio/AudioSourceExtension.h"
#include "player/controller/FootstepProperties.h"
#include "player/controller/UInput.h"

using namespace Engine;
using AudioSourceExtension::PlayOneShotExt;

namespace Trivex {

void FPSimpleClimb::Describe(Type<FPSimpleClimb>& type) {
    type.Field("climbStart", &FPSimpleClimb::_climbStart)
        .Field("startClimbKey", &FPSimpleClimb::_startClimbKey)
        .Field("speed", &FPSimpleClimb::_speed)
        .Field("freezLateralMove", &FPSimpleClimb::_freezLateralMove)
        .Field("playSoundSpeed", &FPSimpleClimb::_playSoundSpeed)
        .Field("climbStepProperties", &FPSimpleClimb::_climbStepProperties);
}

void FPSimpleClimb::Initialize(Object& player, Object& camera, CapsuleController& characterController,
                               AudioSource& audioSource) {
    _player = &player;
    _camera = &camera;
    _characterController = &characterController;
    _audioSource = &audioSource;
    _wasPlaySoundSpeed = _playSoundSpeed;
    _isClimbing = false;
}

void FPSimpleClimb::SetClimbStepProperties(ClimbstepProperties* value) {
    _climbStepProperties = value;
}

void FPSimpleClimb::OnTriggerEnter(const Collider& volume) {
    if (volume.Owner().HasTag(TNC::CLIMB)) _canClimb = true;
}

void FPSimpleClimb::OnTriggerStay(const Collider& volume) {
    if (!_canClimb) return;

    if (!_isClimbing && (_climbStart == ClimbStyle::Free || Input::WasPressed(_startClimbKey))) {
        _isClimbing = true;
        // Taken once, as the climb starts, and used for its sounds until the next start.
        _laddeMaterial = volume.Material();
    }
    if (!_isClimbing) return;

    Climb();
    if (UInput::GetButtonDown(INC::JUMP)) LetGo();
}

void FPSimpleClimb::OnTriggerExit(const Collider& volume) {
    if (volume.Owner().HasTag(TNC::CLIMB)) LetGo();
}

void FPSimpleClimb::Climb() {
    const Vec3 stick(UInput::GetAxis(INC::CHAR_HORIZONTAL), 0, UInput::GetAxis(INC::CHAR_VERTICAL));
    // Any push that is not a rise goes down, even a forward one while looking down. A threshold of
    // -0.4 is a view about 24 degrees below level.
    const bool rises = _camera->Forward().y > _downThreshold && stick.z > 0;
    // The strength of the push scales the climb: half a push at speed 2 moves 1 metre a second.
    Vec3 move = (rises ? Axis::Up : Axis::Down) * std::abs(stick.z);

    // With the feet on the ground, at either end, there is no way down but to walk.
    const bool walks = !rises && _characterController->IsGrounded();
    if (!_freezLateralMove || walks) move += _player->DirectionToWorld(stick);
    _characterController->Move(move * _speed * Time::FixedDelta);

    if (stick.z != 0) {
        PlayClimbSound(_laddeMaterial);
    } else {
        _wasPlaySoundSpeed = _playSoundSpeed;
    }
}

// Clearing `_canClimb` as well keeps the next stay call from starting the climb again after a
// jump; a tagged volume must be entered first.
void FPSimpleClimb::LetGo() {
    _isClimbing = _canClimb = false;
    _wasPlaySoundSpeed = _playSoundSpeed;
}

void FPSimpleClimb::PlayClimbSound(const PhysicMaterial* material) {
    if (!_climbStepProperties) return;

    // Time runs down only while the stick is pushed, and a pause restores the full wait.
    _wasPlaySoundSpeed -= Time::FixedDelta;
    if (_wasPlaySoundSpeed > 0) return;

    PlayOneShotExt(_audioSource, _climbStepProperties->SoundOf(material));
    _wasPlaySoundSpeed = _playSoundSpeed;
}

}  // namespace Trivex
