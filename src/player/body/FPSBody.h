#pragma once

#include "engine/animation/Animator.h"
#include "player/controller/FPController.h"

namespace Trivex {

/// A full body under the first-person camera: its animator follows the controller's movement, and it rises and sinks
/// with the crouch.
class FPSBody : public Engine::Component {
public:
    static constexpr Engine::ParameterName SPEED = "Speed";
    static constexpr Engine::ParameterName DIRECTION = "Direction";
    static constexpr Engine::ParameterName CROUCH = "IsCrouching";
    static constexpr Engine::ParameterName GROUNDED = "IsGrounded";

    static void Describe(Engine::Type<FPSBody>& type);

    FPController* GetPlayer() const { return controller; }
    void SetPlayer(FPController* value) { controller = value; }
    float GetStayBodyHeight() const { return stayBodyHeight; }
    void SetStayBodyHeight(float value) { stayBodyHeight = value; }
    float GetCrouchBodyHeight() const { return crouchBodyHeight; }
    void SetCrouchBodyHeight(float value) { crouchBodyHeight = value; }
    float GetMoveHeightSmooth() const { return moveHeightsmooth; }
    void SetMoveHeightSmooth(float value) { moveHeightsmooth = value; }
    Engine::Animator* GetAnimator() const { return animator; }
    void SetAnimator(Engine::Animator* value) { animator = value; }

    /// Along "Vertical": half for a walk, one for a run, two for a sprint, and nothing otherwise.
    virtual float GetFixedSpeed() const;
    /// The same along "Horizontal".
    virtual float GetFixedDirection() const;

protected:
    /// Without a controller of its own it takes the one that carries it.
    void OnCreate() override;
    void OnFrame() override;

    virtual void UpdateAnimationParameters();
    virtual void ProcessingBodyHeight();

private:
    float Pace(float axis) const;
    bool IsCrouching() const { return controller && controller->GetCrouchSystem().IsCrouch(); }

    Engine::Ref<FPController> controller;
    float stayBodyHeight = -1.55f;    ///< Metres, its local height while standing.
    float crouchBodyHeight = -0.55f;  ///< Metres, while crouching.
    float moveHeightsmooth = 7;
    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Trivex
