/*
 * Lets other code query and tune a player's movement without depending on the class that carries
 * it out. Callers read the state through flags, reach the separate parts through references, and
 * change settings through pairs of getters and setters. Everything here is pure virtual, so an
 * implementer supplies all the storage and behaviour.
 */
#pragma once

namespace Engine {
// Declarations are enough here because these types appear only behind pointers and references; a
// caller that uses a part includes its header.
class Camera;
class CapsuleController;
}  // namespace Engine

namespace Trivex {

class CameraFOVKick;
class CameraTilt;
class FPCameraLook;
class FPCrouch;
class FPGrab;
class FPSimpleClimb;
class FootstepProperties;
class UCurveControlledBob;
class ULerpControlledBob;

/// The directions of the stick in which the player may sprint.
enum class SprintDirection { Free, ForwardOnly, ForwardWithSides };

/// The player's movement as the weapons, the health and the body see it: its state, its parts and its settings.
class IPlayerController {
public:
    // These states can be read but not set through this interface. It does not promise that they
    // exclude one another, so test each one that matters.
    virtual bool IsIdle() const = 0;
    virtual bool IsJumping() const = 0;
    virtual bool IsWalking() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsSprinting() const = 0;
    virtual bool IsGrounded() const = 0;
    virtual bool IsReloading() const = 0;
    virtual bool IsScoping() const = 0;

    // The parts come back by reference, so an implementer must have each of them ready when it is
    // asked for. These getters are not const: a caller with a const controller can read states and
    // settings but cannot reach the parts.
    virtual FPCameraLook& GetCameraLook() = 0;
    virtual CameraFOVKick& GetFovKickSystem() = 0;
    virtual UCurveControlledBob& GetCurveControlledBobSystem() = 0;
    virtual ULerpControlledBob& GetJumpBobSystem() = 0;
    virtual FPCrouch& GetCrouchSystem() = 0;
    virtual FPGrab& GetGrabSystem() = 0;
    virtual CameraTilt& GetCameraTilt() = 0;
    virtual FPSimpleClimb& GetClimbSystem() = 0;
    // A pointer, unlike the parts above, so the type allows null.
    virtual Engine::CapsuleController* GetCharacterController() const = 0;

    // The setters return nothing and state no limits. A caller that depends on the exact value
    // should read it back.
    virtual float GetWalkSpeed() const = 0;
    virtual void SetWalkSpeed(float value) = 0;
    virtual float GetWalkStepLength() const = 0;
    virtual void SetWalkStepLength(float value) = 0;
    virtual float GetRunSpeed() const = 0;
    virtual void SetRunSpeed(float value) = 0;
    virtual float GetRunStepLength() const = 0;
    virtual void SetRunStepLength(float value) = 0;
    virtual float GetSprintSpeed() const = 0;
    virtual void SetSprintSpeed(float value) = 0;
    virtual float GetSprintStepLength() const = 0;
    virtual void SetSprintStepLength(float value) = 0;
    virtual float GetStepInterval() const = 0;
    virtual void SetStepInterval(float value) = 0;
    virtual SprintDirection GetSprintDirection() const = 0;
    virtual void SetSprintDirection(SprintDirection value) = 0;
    virtual float GetJumpForce() const = 0;
    virtual void SetJumpForce(float value) = 0;
    virtual bool GetSimulateJumpDirectionImpulse() const = 0;
    virtual void SetSimulateJumpDirectionImpulse(bool value) = 0;
    virtual float GetJumpDirectionImpulse() const = 0;
    virtual void SetJumpDirectionImpulse(float value) = 0;
    virtual bool GetAirControl() const = 0;
    virtual void SetAirControl(bool value) = 0;
    virtual float GetAirControlSpeed() const = 0;
    virtual void SetAirControlSpeed(float value) = 0;
    virtual float GetStickToGroundForce() const = 0;
    virtual void SetStickToGroundForce(float value) = 0;
    virtual float GetGravityMultiplier() const = 0;
    virtual void SetGravityMultiplier(float value) = 0;
    virtual FootstepProperties* GetFootstepProperties() const = 0;
    virtual void SetFootstepProperties(FootstepProperties* value) = 0;
    virtual Engine::Camera* GetFPCamera() const = 0;
    virtual void SetFPCamera(Engine::Camera* value) = 0;
    // These switches are separate from the parts: GetFovKickSystem and GetCurveControlledBobSystem
    // still have to return an object when the effect is off.
    virtual bool FovKickIsEnabled() const = 0;
    virtual void SetFovKickEnabled(bool value) = 0;
    virtual bool HeadBobIsEnabled() const = 0;
    virtual void SetHeadBobEnabled(bool value) = 0;

protected:
    // Protected, so nobody can delete a controller through this interface; its lifetime stays with
    // whoever holds the concrete object.
    ~IPlayerController() = default;
};

}  // namespace Trivex
