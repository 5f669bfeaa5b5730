/*
 * Turns player input into first-person movement and hands the camera, capsule, health and
 * inventory to the systems that look, crouch, climb, tilt, grab and pick up. OnCreate gathers the
 * components, Initialize wires the systems, and until that is done frames and fixed steps do
 * nothing. A fixed step reads input into _input and _speed, builds _moveDirection, moves the
 * capsule and lets footsteps, head bob and field of view follow. A frame turns the view and
 * detects landings, so a jump that starts in a step ends in a frame.
 */
#include "player/controller/FPController.h"

#include "engine/physics/Physics.h"
#include "framework/audio/AudioSourceExtension.h"
#include "match/modes/GameRuntime.h"
#include "player/controller/IHealth.h"
#include "player/controller/PlayerOrder.h"
#include "player/controller/UInput.h"
#include "player/inventory/IInventory.h"

using namespace Engine;
using AudioSourceExtension::PlayOneShotExt;

namespace Trivex {
namespace {

constexpr float SprintDelay = 2;       // Seconds.
constexpr float SprintPush = 0.6f;     // Of the stick's reach.
constexpr float AirSpeedEasing = 5;    // Per second.
constexpr float StepAfterJump = 0.5f;  // Of the step cycle.
constexpr float PushMass = 0.1f;       // Kilograms.

}  // namespace

REGISTER_TYPE(FPController);

void FPController::Describe(Type<FPController>& type) {
    type.Field("runSpeed", &FPController::_runSpeed)
        .Field("runStepLength", &FPController::_runStepLength)
        .Field("walkSpeed", &FPController::_walkSpeed)
        .Field("walkStepLength", &FPController::_walkStepLength)
        .Field("sprintSpeed", &FPController::_sprintSpeed)
        .Field("sprintStepLength", &FPController::_sprintStepLength)
        .Field("stepInterval", &FPController::_stepInterval)
        .Field("sprintDirection", &FPController::_sprintDirection)
        .Field("jumpForce", &FPController::_jumpForce)
        .Field("simulateJumpDirectionImpulse", &FPController::_simulateJumpDirectionImpulse)
        .Field("jumpDirectionImpulse", &FPController::_jumpDirectionImpulse)
        .Field("airControl", &FPController::_airControl)
        .Field("airControlSpeed", &FPController::_airControlSpeed)
        .Field("stickToGroundForce", &FPController::_stickToGroundForce)
        .Field("gravityMultiplier", &FPController::_gravityMultiplier)
        .Field("fovKickIsEnabled", &FPController::_fovKickIsEnabled)
        .Field("headBobIsEnabled", &FPController::_headBobIsEnabled)
        .Field("footstepProperties", &FPController::_footstepProperties)
        .Field("cameraLook", &FPController::_cameraLook)
        .Field("fovKickSystem", &FPController::_fovKickSystem)
        .Field("curveControlledBobSystem", &FPController::_curveControlledBobSystem)
        .Field("jumpBobSystem", &FPController::_jumpBobSystem)
        .Field("crouchSystem", &FPController::_crouchSystem)
        .Field("grabSystem", &FPController::_grabSystem)
        .Field("cameraTilt", &FPController::_cameraTilt)
        .Field("climbSystem", &FPController::_climbSystem)
        .Field("pickupItemSystem", &FPController::_pickupItemSystem)
        .Field("FPCamera", &FPController::_camera)
        .Readout("speed", &FPController::_speed)
        .Readout("isJumping", &FPController::_isJumping)
        .Readout("isCrouching", [](FPController& self) { return self._crouchSystem.IsCrouch(); })
        .Readout("isClimbing", [](FPController& self) { return self._climbSystem.IsClimbing(); })
        .Order(PlayerOrder::Controller);
}

void FPController::OnCreate() {
    _audioSource = &Require<AudioSource>();
    _characterController = &Require<CapsuleController>();
    // Stays off until Initialize has stood the player on the floor.
    _characterController->SetEnabled(false);
    // Noted before any bob can shift the camera, because HeadBobProcessing eases back to this
    // place.
    if (_camera) _originalCameraPosition = _camera->Owner().LocalPosition();
    _lastActionTime = Time::Now();
}

void FPController::OnFirstFrame() {
    if (!_isInitialized) Initialize();
}

void FPController::Initialize() {
    // Comes first because it throws on a missing camera, before the next line dereferences it.
    // _isInitialized then stays false, so frames and steps keep returning early.
    _fovKickSystem.Initialize(_camera);
    Object& camera = _camera->Owner();
    _curveControlledBobSystem.Initialize(camera);
    _cameraLook.Initialize(Owner(), camera);
    _crouchSystem.Initialize(Owner(), *_characterController);
    _grabSystem.Initialize(camera, *this, Health(), Invertory());
    _cameraTilt.Initialize(camera);
    _climbSystem.Initialize(Owner(), camera, *_characterController, *_audioSource);
    _pickupItemSystem.Initialize(Invertory(), &Health());
    StandOnFloor();
    _characterController->SetEnabled(true);

    // A repeated call sets the systems up again but must not subscribe a second time, so the flag
    // is raised only after this line.
    if (!_isInitialized && Invertory()) Invertory()->OnWeaponChanged.Subscribe(this, &FPController::OnWeaponChanged);
    _isInitialized = true;
}

// Casts from a step's height above the player's position, so a floor slightly above that position
// is found too. With a half height of 0.98 and a step offset of 0.3, a player at 0.5 over a floor
// at 0 casts from 0.8 over 1.28 and is put at 0.98. With no floor in reach the position stays.
void FPController::StandOnFloor() {
    const CapsuleController& capsule = *_characterController;
    const float halfHeight = capsule.Height() / 2 + capsule.skinWidth;
    const Ray down{Owner().Position() + Axis::Up * capsule.stepOffset, Axis::Down};
    const auto floor = Physics::Raycast(down, capsule.stepOffset + halfHeight, Physics::LayersMeeting(Owner().Layer()));
    if (floor) Owner().SetPosition(floor->point + Axis::Up * halfHeight);
}

IHealth& FPController::Health() {
    if (!_health) _health = &Require<IHealth>();
    return *_health;
}

IInventory* FPController::Invertory() {
    // Looked up again on each call until one is found. The result can be null, so callers check
    // it.
    if (!_inventory) _inventory = Find<IInventory>();
    return _inventory;
}

bool FPController::IsAlive() {
    return Health().IsAlive();
}

void FPController::Relive() {
    Health().SetHealth(Health().GetMaxHealth());
}

void FPController::OnFrame() {
    if (!_isInitialized) return;

    _viewSmoother.ShowFrame(*_camera);
    // Stands outside the playing check, so that the mouse is also freed when the match stops
    // playing.
    _cameraLook.UpdateCursorLock();
    if (GameRuntime::GamePlaying()) {
        // A dead player's look input turns the kill camera instead.
        if (IsAlive()) _cameraLook.RotationHandler();
        ProcessingSubSystems();
        ProcesingLanding();
    }
    if (Input::IsHeld(Key::G) && Invertory()) Invertory()->Drop();
}

void FPController::ProcessingSubSystems() {
    _grabSystem.Frame();
    _cameraTilt.Frame(_cameraLook);
    if (IsGrounded()) _crouchSystem.Frame();
}

void FPController::ProcesingLanding() {
    // The exchange comes first, so the previous state is renewed in every playing frame, in the
    // air as well.
    const bool lands = !std::exchange(_previouslyGrounded, IsGrounded()) && IsGrounded();
    if (!lands) return;

    _isJumping = false;
    if (_crouchSystem.IsCrouch() || _climbSystem.IsClimbing()) return;

    // Ends a bob that is still running, so that two do not drive the same offset.
    _landingBob.Stop();
    _landingBob = Start(_jumpBobSystem.DoBobCycle());
    PlayOneShotExt(_audioSource, GetLandSound());
}

void FPController::OnFixedStep() {
    if (!_isInitialized) return;

    _viewSmoother.BeginStep(*_camera);
    if (_climbSystem.IsClimbing()) {
        // Drops any fall speed, which would otherwise return when the climb ends.
        _moveDirection.y = 0;
    } else if (GameRuntime::GamePlaying() && IsAlive()) {
        CharacterMovementSystem();
    }
    _viewSmoother.EndStep(*_camera);
}

// The order matters: ReadInput sets the speed that the states and the heading's length depend on,
// and the bob and footsteps need the result of the move.
void FPController::CharacterMovementSystem() {
    ReadInput();
    UpdateMovementStates(_speed);
    const Vec3 heading = Heading();
    _moveDirection = {heading.x * _speed, _moveDirection.y, heading.z * _speed};

    // Taken before Move, which can change the answer. The check after the move compares the two.
    const bool wasGrounded = IsGrounded();
    const bool jumps = wasGrounded && UInput::GetButtonDown(INC::JUMP) && !_crouchSystem.IsCrouch();
    if (jumps) {
        Jump();
    } else if (wasGrounded) {
        // A steady push down, not a growing one, keeps the capsule in touch with the ground on
        // slopes and small steps.
        _moveDirection.y = -_stickToGroundForce;
    } else {
        // Fall speed builds up: with gravity of -10, a multiplier of 2 and steps of 0.02 seconds,
        // each step adds -0.4.
        _moveDirection += Physics::Gravity * _gravityMultiplier * Time::FixedDelta;
    }
    _collisionFlags = _characterController->Move(_moveDirection * Time::FixedDelta);
    // Off an edge the fall begins from rest, not at the speed that held the feet down.
    if (wasGrounded && !jumps && !IsGrounded()) _moveDirection.y = 0;

    ProgressStepCycle(_speed);
    // A tilt shifts the same camera sideways, and the bob would pull it back.
    if (_headBobIsEnabled && !_cameraTilt.IsTilt()) HeadBobProcessing(_speed);
    if (_fovKickIsEnabled) FieldOfViewProcessing();
}

void FPController::ReadInput() {
    _input = {UInput::GetAxis(INC::CHAR_HORIZONTAL), UInput::GetAxis(INC::CHAR_VERTICAL)};
    const bool stands = _input == Vec2(0) && IsGrounded();
    // Standing, reloading or attacking restarts the sprint delay: after a shot at second 11, a
    // sprint can begin only after second 13. Being in the air without input does not restart it.
    if (stands || _isReloading || UInput::GetButton(INC::ATTACK)) _lastActionTime = Time::Now();

    if (IsGrounded()) {
        _speed = stands ? 0 : GroundSpeed();
    } else {
        _speed = Math::SmoothStep(_speed, _airControl ? _airControlSpeed : 0, AirSpeedEasing * Time::FixedDelta);
    }
}

// Crouching wins over the walk button, and both win over a sprint. A push of (0.5, 0.5) has a
// length of 0.71 and is far enough to sprint, but ForwardOnly refuses it for its sideways part.
float FPController::GroundSpeed() const {
    if (_crouchSystem.IsCrouch()) return _crouchSystem.GetSpeed();
    if (UInput::GetButton(INC::WALK)) return _walkSpeed;

    const bool sprints = Time::Now() > _lastActionTime + SprintDelay && Math::Length(_input) > SprintPush &&
                         IsSprintDirection(_sprintDirection, _input.y, _input.x);
    return sprints ? _sprintSpeed : _runSpeed;
}

bool FPController::IsSprintDirection(SprintDirection direction, float vertical, float horizontal) {
    switch (direction) {
        case SprintDirection::Free: return true;
        case SprintDirection::ForwardOnly: return horizontal == 0 && vertical > 0;
        case SprintDirection::ForwardWithSides: return vertical >= 0;
    }
    return false;
}

// Exact comparison works because on the ground _speed is copied from these same fields. An eased
// speed in the air normally matches none, so a jump out of a sprint also ends the sprint's wider
// view until landing.
void FPController::UpdateMovementStates(float speed) {
    _isWalking = speed == _walkSpeed;
    _isRunning = speed == _runSpeed;
    _isSprinting = speed == _sprintSpeed;
}

Vec3 FPController::Heading() const {
    // A zero vector has no direction to normalize.
    if (_input == Vec2(0)) return Vec3(0);

    const Vec3 desired = Owner().DirectionToWorld({_input.x, 0, _input.y});
    const auto ground = Physics::SphereCast({Owner().Position(), Axis::Down}, _characterController->Radius(),
                                            _characterController->Height() / 2, LayerMask::All());
    // Normalizing makes a light push as fast as a full one. The caller uses only x and z, so a
    // slope slows the player: straight up 30 degrees at speed 6, the horizontal part is about 5.2.
    return Math::Normalized(ground ? Math::ProjectOnPlane(desired, ground->normal) : desired);
}

void FPController::Jump() {
    _moveDirection.y = _jumpForce;
    if (_simulateJumpDirectionImpulse) {
        if (_speed == 0) _input = {0, 1};
        // This step's _moveDirection is already built, so the extra speed counts from the next
        // step, where ReadInput starts to ease it.
        _speed += _jumpDirectionImpulse;
    }
    PlayOneShotExt(_audioSource, GetJumpSound());
    _isJumping = true;
    // Moves the next footstep away from the take-off, so its sound does not fall on top of the
    // jump's.
    _nextStep = _stepCycle + StepAfterJump;
}

float FPController::GetStepLength(float speed) const {
    if (speed == _walkSpeed) return _walkStepLength;
    if (speed == _runSpeed) return _runStepLength;
    // Speeds that match no gait, such as a crouch or an eased air speed, use a length of 1.
    return speed == _sprintSpeed ? _sprintStepLength : 1;
}

void FPController::ProgressStepCycle(float speed) {
    if (GetVelocity() != Vec3(0) && _input != Vec2(0)) _stepCycle += Pace(speed) * Time::FixedDelta;
    if (_stepCycle <= _nextStep) return;

    // Counts from the cycle as it stands, not from the old mark: with an interval of 2, passing
    // 4.0 at 4.1 sets the next step at 6.1. In the air the mark still moves on, but silently.
    _nextStep = _stepCycle + _stepInterval;
    if (IsGrounded()) PlayOneShotExt(_audioSource, GetStepSound());
}

void FPController::HeadBobProcessing(float speed) {
    const float share = _cameraLook.GetSmoothTime() * Time::FixedDelta;
    Vec3 position = _camera->Owner().LocalPosition();
    Vec3 base;
    if (speed > 0 && GetVelocity() != Vec3(0) && IsGrounded()) {
        base = position = Math::Lerp(position, _curveControlledBobSystem.DoHeadBob(Pace(speed)), share);
    } else {
        // At rest the sideways offset fades over several steps, while the height aims straight at
        // the original. The landing offset is then taken off in both cases.
        base = Math::Lerp(_originalCameraPosition, position, share);
        base.y = _originalCameraPosition.y;
    }
    position = Math::Lerp(position, base + Axis::Down * _jumpBobSystem.GetOffset(), share);
    if (position != _camera->Owner().LocalPosition()) _camera->Owner().SetLocalPosition(position);
}

void FPController::FieldOfViewProcessing() {
    // _sprintReturned holds the opposite of the last sprint state handled, so equality means a
    // change. This lets Increase run once per sprint, as each call would widen the target further.
    if (_isSprinting == _sprintReturned) {
        _landingBob.Stop();
        _isSprinting ? _fovKickSystem.Increase() : _fovKickSystem.Decrease();
        _sprintReturned = !_isSprinting;
    }
    // Runs without a sprint as well, since this also eases towards the target that a scope sets.
    _fovKickSystem.FixedStep();
}

AudioClip* FPController::SoundBelow(Clips FootstepProperty::*kind) const {
    return _footstepProperties ? _footstepProperties->SoundBelow(Owner().Position(), kind) : nullptr;
}

void FPController::OnControllerHit(const ControllerHit& hit) {
    RigidBody* body = hit.collider.Body();
    // Static and kinematic bodies take no push, nor does anything while the last move touched only
    // the ground, so standing on a crate does not shove it.
    if (!body || body->IsKinematic() || _collisionFlags.IsOnlyBelow()) return;

    // Pushes as if the player weighed 0.1 kilograms: at 6 metres per second the impulse is 0.6,
    // which speeds up a 1 kilogram body by 0.6 metres per second.
    body->AddForceAt(GetVelocity() * PushMass, hit.point, ForceMode::Impulse);
}

void FPController::OnTriggerEnter(Collider& other) {
    if (!IsAlive()) return;

    _climbSystem.OnTriggerEnter(other);
    _pickupItemSystem.OnTriggerEnter(other);
}

void FPController::OnTriggerStay(Collider& other) {
    if (!IsAlive()) return;

    _climbSystem.OnTriggerStay(other);
    _pickupItemSystem.OnTriggerStay(other);
}

// Unlike entering and staying, leaving is passed on for a dead player too, so the systems still
// learn that a trigger was left after a death inside it.
void FPController::OnTriggerExit(Collider& other) {
    _climbSystem.OnTriggerExit(other);
    _pickupItemSystem.OnTriggerExit(other);
}

}  // namespace Trivex
