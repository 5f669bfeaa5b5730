#pragma once

#include "engine/animation/Animator.h"

namespace Ostrel {

class BaseScript;
class DynamicObject;

/// Moves, turns and animates a bot's visible body. The body leaves the bot's root and follows it, so that a clip's root
/// motion can carry it off without moving the navigation agent.
class AnimationScript : public Engine::Component {
public:
    enum class CoverSide { Center, Right, Left };

    static void Describe(Engine::Type<AnimationScript>& type);

    Engine::Object* Body() const { return _myAIBodyTransform; }

    void SetEngaging() { SetBool("Engaging", true); }
    void SetDisengage() { SetBool("Engaging", false); }
    void StartSprinting() { SetBool("Sprinting", _sprinting = true); }
    void StopSprinting() { SetBool("Sprinting", _sprinting = false); }
    bool isSprinting() const { return _sprinting; }
    void StartRot() { currentlyRotating = true; }
    void StopRot() { currentlyRotating = false; }

    void PlayFiringAnimation() { SetBool("Fire", true); }
    void PlayReloadAnimation() { SetBool("Reloading", true); }
    void PlayDodgingAnimation(bool right);
    void PlayStaggerAnimation() { PlayWholeBody("Stagger"); }
    void PlayGrenadeAnimation() { PlayWholeBody("Grenade"); }
    void PlayDeathAnimation() { PlayWholeBody("Death"); }

    void StartAdvancedCover(CoverSide faceDirection, Engine::Vec3 standDirection);
    void EndAdvancedCover();

    /// Turns to the target, strikes, and then tells the brain.
    Engine::Sequence StartMelee();
    /// Turns to a direction, plays a clip, and lets the behaviour affect its object.
    Engine::Sequence DynamicObjectAnimation(std::string trigger, Engine::Vec3 direction,
                                            Engine::Ref<DynamicObject> user, float timeToWait);
    /// Crosses a link with the clip "Vault", "Leap" or "Jump"; `onLink` holds until that is over.
    void Parkour(Engine::Vec3 direction, Engine::Vec3 start, const std::string& clipName);
    Engine::Sequence WaitForAnimationToFinish();

    bool currentlyRotating = true;
    bool onLink = false;

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    void OnAIDeath();

    void SetBool(Engine::ParameterName parameter, bool value);
    void PlayWholeBody(Engine::ParameterName trigger);
    void SetWalk(float forwards, float sideways);
    void AnimateAI();
    void Cover();
    void RotateAI();
    Engine::Sequence TurnTo(Engine::Vec3 direction, float tolerance);
    Engine::Sequence ParkourAnimate(Engine::Vec3 direction, Engine::Vec3 start, std::string trigger, float length,
                                    float maxAngle);
    Engine::Sequence LerpPos(Engine::Vec3 lerpTargPos);

    Engine::Ref<BaseScript> _myBaseScript;
    Engine::Ref<Engine::Object> _myAIBodyTransform;
    Engine::Ref<Engine::Animator> _animator;
    float _animationDampTime = 0.1f;  ///< Seconds.
    float _minDistToCrouch = 1;       ///< Squared metres from the cover.
    float _maxMovementSpeed = -1;     ///< The speed of a full walk blend; below 0 it is the brain's running speed.
    float _animatorSpeed = 1;
    float _maxAngleDeviation = 10;     ///< Degrees off at which a turn counts as done.
    float _minAngleToRotateBase = 65;  ///< Degrees that the spine turns to a target before the feet follow.
    float _turnSpeed = 4;
    float _meleeAnimationLength = 3, _leapAnimationLength = 1.5f, _vaultAnimationLength = 1.5f;  ///< Seconds.
    float _leapMaxAngle = 15, _vaultMaxAngle = 10;                                               ///< Degrees.

    Engine::Vec3 _bodyOffset;
    Engine::Quat _newRotation;                     ///< What the body is turning to.
    std::optional<Engine::Vec3> _directionToFace;  ///< Set while something other than target or movement decides that.
    bool _sprinting = false;
    bool _useAdvancedCover = false, _enteredCover = false;
    CoverSide _coverFaceDirection = CoverSide::Center;
    Engine::Vec3 _coverStandDirection;
};

}  // namespace Ostrel
