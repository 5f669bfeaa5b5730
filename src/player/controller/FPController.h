#pragma once

#include "player/controller/CameraFOVKick.h"
#include "player/controller/CameraTilt.h"
#include "player/controller/FPCameraLook.h"
#include "player/controller/FPCrouch.h"
#include "player/controller/FPGrab.h"
#include "player/controller/FPSimpleClimb.h"
#include "player/controller/FootstepProperties.h"
#include "player/controller/HeadBobs.h"
#include "player/controller/IController.h"
#include "player/controller/IPlayerController.h"
#include "player/controller/ViewSmoother.h"
#include "player/inventory/PickupItemSystem.h"

namespace Trivex {

/// Moves the local player, whose origin is the middle of the capsule. The body moves in fixed steps, and the view in
/// every frame. Sprinting is automatic, after two seconds on the move without firing or reloading.
class FPController : public Engine::Component, public IPlayerController, public IController {
public:
    static void Describe(Engine::Type<FPController>& type);

    /// Binds its parts and takes the way that it faces now. It does so itself before its first frame; whoever turns the
    /// player after that calls this again.
    void Initialize();

    IHealth& Health();
    /// Null for a player without one.
    IInventory* Invertory();
    bool IsAlive();
    void Relive();

    /// Turns the body by this rotation's yaw, unless the player looks around in this frame.
    void SetRotation(const Engine::Quat& rotation) { _cameraLook.SetTargetRot(rotation); }
    void SetTarget(Engine::Object* target) { _cameraLook.SetTarget(target); }
    void SetIsReloading(bool value) { _isReloading = value; }

    static bool IsSprintDirection(SprintDirection direction, float vertical, float horizontal);
    float GetStepLength(float speed) const;

    // A clip for the surface below, or null.
    Engine::AudioClip* GetStepSound() const { return SoundBelow(&FootstepProperty::stepSounds); }
    Engine::AudioClip* GetJumpSound() const { return SoundBelow(&FootstepProperty::jumpSounds); }
    Engine::AudioClip* GetLandSound() const { return SoundBelow(&FootstepProperty::landSounds); }

    Engine::Vec3 GetVelocity() const override { return _characterController->Velocity(); }
    void ControllerEnabled(bool enabled) override { _characterController->SetEnabled(enabled); }

    bool IsIdle() const override { return _speed == 0; }
    bool IsJumping() const override { return _isJumping; }
    bool IsWalking() const override { return _isWalking; }
    bool IsRunning() const override { return _isRunning; }
    bool IsSprinting() const override { return _isSprinting; }
    bool IsGrounded() const override { return _characterController && _characterController->IsGrounded(); }
    bool IsReloading() const override { return _isReloading; }
    bool IsScoping() const override { return false; }

    FPCameraLook& GetCameraLook() override { return _cameraLook; }
    CameraFOVKick& GetFovKickSystem() override { return _fovKickSystem; }
    UCurveControlledBob& GetCurveControlledBobSystem() override { return _curveControlledBobSystem; }
    ULerpControlledBob& GetJumpBobSystem() override { return _jumpBobSystem; }
    FPCrouch& GetCrouchSystem() override { return _crouchSystem; }
    FPGrab& GetGrabSystem() override { return _grabSystem; }
    CameraTilt& GetCameraTilt() override { return _cameraTilt; }
    FPSimpleClimb& GetClimbSystem() override { return _climbSystem; }
    Engine::CapsuleController* GetCharacterController() const override { return _characterController; }

    float GetWalkSpeed() const override { return _walkSpeed; }
    void SetWalkSpeed(float value) override { _walkSpeed = value; }
    float GetWalkStepLength() const override { return _walkStepLength; }
    void SetWalkStepLength(float value) override { _walkStepLength = value; }
    float GetRunSpeed() const override { return _runSpeed; }
    void SetRunSpeed(float value) override { _runSpeed = value; }
    float GetRunStepLength() const override { return _runStepLength; }
    void SetRunStepLength(float value) override { _runStepLength = value; }
    float GetSprintSpeed() const override { return _sprintSpeed; }
    void SetSprintSpeed(float value) override { _sprintSpeed = value; }
    float GetSprintStepLength() const override { return _sprintStepLength; }
    void SetSprintStepLength(float value) override { _sprintStepLength = value; }
    float GetStepInterval() const override { return _stepInterval; }
    void SetStepInterval(float value) override { _stepInterval = value; }
    SprintDirection GetSprintDirection() const override { return _sprintDirection; }
    void SetSprintDirection(SprintDirection value) override { _sprintDirection = value; }
    float GetJumpForce() const override { return _jumpForce; }
    void SetJumpForce(float value) override { _jumpForce = value; }
    bool GetSimulateJumpDirectionImpulse() const override { return _simulateJumpDirectionImpulse; }
    void SetSimulateJumpDirectionImpulse(bool value) override { _simulateJumpDirectionImpulse = value; }
    float GetJumpDirectionImpulse() const override { return _jumpDirectionImpulse; }
    void SetJumpDirectionImpulse(float value) override { _jumpDirectionImpulse = value; }
    bool GetAirControl() const override { return _airControl; }
    void SetAirControl(bool value) override { _airControl = value; }
    float GetAirControlSpeed() const override { return _airControlSpeed; }
    void SetAirControlSpeed(float value) override { _airControlSpeed = value; }
    float GetStickToGroundForce() const override { return _stickToGroundForce; }
    void SetStickToGroundForce(float value) override { _stickToGroundForce = value; }
    float GetGravityMultiplier() const override { return _gravityMultiplier; }
    void SetGravityMultiplier(float value) override { _gravityMultiplier = value; }
    FootstepProperties* GetFootstepProperties() const override { return _footstepProperties; }
    void SetFootstepProperties(FootstepProperties* value) override { _footstepProperties = value; }
    Engine::Camera* GetFPCamera() const override { return _camera; }
    void SetFPCamera(Engine::Camera* value) override { _camera = value; }
    bool FovKickIsEnabled() const override { return _fovKickIsEnabled; }
    void SetFovKickEnabled(bool value) override { _fovKickIsEnabled = value; }
    bool HeadBobIsEnabled() const override { return _headBobIsEnabled; }
    void SetHeadBobEnabled(bool value) override { _headBobIsEnabled = value; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void OnDestroy() override { _grabSystem.Dispose(); }
    void OnControllerHit(const Engine::ControllerHit& hit) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnWeaponChanged() { _lastActionTime = Engine::Time::Now(); }

    /// A spawn point lies on the floor, which would leave the capsule half sunk.
    void StandOnFloor();

    void ProcessingSubSystems();
    void ProcesingLanding();

    void CharacterMovementSystem();
    void ReadInput();
    float GroundSpeed() const;
    void UpdateMovementStates(float speed);
    /// The stick's direction along the ground.
    Engine::Vec3 Heading() const;
    void Jump();
    /// How fast the feet and the head go through their cycles.
    float Pace(float speed) const { return Engine::Math::Length(GetVelocity()) + GetStepLength(speed) * speed; }
    void ProgressStepCycle(float speed);
    void HeadBobProcessing(float speed);
    void FieldOfViewProcessing();
    Engine::AudioClip* SoundBelow(Clips FootstepProperty::*kind) const;

    // Speeds are in metres a second.
    float _runSpeed = 5, _walkSpeed = 3, _sprintSpeed = 7;
    float _runStepLength = 1.2f, _walkStepLength = 1.5f, _sprintStepLength = 1;
    float _stepInterval = 5;  ///< Of the step cycle, between two footsteps.
    SprintDirection _sprintDirection = SprintDirection::ForwardOnly;
    float _jumpForce = 5;  ///< The speed at take-off.
    bool _simulateJumpDirectionImpulse = true;
    float _jumpDirectionImpulse = 1;  ///< The speed that a jump adds.
    bool _airControl = false;
    float _airControlSpeed = 2;
    float _stickToGroundForce = 10;  ///< The downward speed that keeps the feet on a slope.
    float _gravityMultiplier = 2;
    bool _fovKickIsEnabled = true, _headBobIsEnabled = true;
    Engine::Ref<FootstepProperties> _footstepProperties;
    Engine::Ref<Engine::Camera> _camera;

    FPCameraLook _cameraLook;
    CameraFOVKick _fovKickSystem;
    UCurveControlledBob _curveControlledBobSystem;
    ULerpControlledBob _jumpBobSystem;
    FPCrouch _crouchSystem;
    FPGrab _grabSystem;
    CameraTilt _cameraTilt;
    FPSimpleClimb _climbSystem;
    PickupItemSystem _pickupItemSystem;
    ViewSmoother _viewSmoother;

    Engine::Ref<Engine::CapsuleController> _characterController;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<IHealth> _health;
    Engine::Ref<IInventory> _inventory;

    bool _isInitialized = false;
    bool _isJumping = false, _isWalking = false, _isRunning = false, _isSprinting = false, _isReloading = false;
    bool _previouslyGrounded = false;
    bool _sprintReturned = false;  ///< Whether the view has narrowed again since the last sprint.
    float _speed = 0;
    Engine::Vec2 _input{0};
    Engine::Vec3 _moveDirection{0};  ///< The velocity that it asks of the capsule.
    Engine::CollisionFlags _collisionFlags;
    Engine::Vec3 _originalCameraPosition{0};
    float _stepCycle = 0, _nextStep = 0;
    double _lastActionTime = 0;  ///< When it last fired, reloaded, changed weapons or stood still.
    Engine::SequenceHandle _landingBob;
};

}  // namespace Trivex
