/*
 * Makes a bot's visible body follow its root, turn and animate to match the brain and the
 * navigation agent. In each late frame the body goes to the root, eases towards `_newRotation`,
 * and gets its walk blend and cover pose from the brain's state. Longer moves run as sequences
 * beside this: they turn the body through `_directionToFace`, which goes before target and
 * movement, and clear it when they end. Meanwhile `onLink`, the brain's `isStaggered` or
 * `_enteredCover` can keep the body from being put back at the root.
 */
#include "match/bots/brain/AnimationScript.h"

#include "match/bots/BotOrder.h"
#include "match/bots/behaviours/DynamicObject.h"
#include "match/bots/combat/GunScript.h"

using namespace Engine;

namespace Ostrel {
namespace {

constexpr float QuickDampTime = 0.01f;
constexpr float JumpLength = 1.2f;
/// Metres a second below which movement gives no direction.
constexpr float StandingSpeed = 0.3f;
/// Seconds after which a turn counts as done, whatever held it up.
constexpr double LongestTurn = 2;

}  // namespace

REGISTER_TYPE(AnimationScript);

void AnimationScript::Describe(Type<AnimationScript>& type) {
    type.Order(BotOrder::Body)
        .Field("myBaseScript", &AnimationScript::_myBaseScript)
        .Field("myAIBodyTransform", &AnimationScript::_myAIBodyTransform)
        .Field("animator", &AnimationScript::_animator)
        .Field("animationDampTime", &AnimationScript::_animationDampTime)
        .Field("minDistToCrouch", &AnimationScript::_minDistToCrouch)
        .Field("maxMovementSpeed", &AnimationScript::_maxMovementSpeed)
        .Field("animatorSpeed", &AnimationScript::_animatorSpeed)
        .Field("maxAngleDeviation", &AnimationScript::_maxAngleDeviation)
        .Field("minAngleToRotateBase", &AnimationScript::_minAngleToRotateBase)
        .Field("turnSpeed", &AnimationScript::_turnSpeed)
        .Field("meleeAnimationLength", &AnimationScript::_meleeAnimationLength)
        .Field("leapAnimationLength", &AnimationScript::_leapAnimationLength)
        .Field("vaultAnimationLength", &AnimationScript::_vaultAnimationLength)
        .Field("leapMaxAngle", &AnimationScript::_leapMaxAngle)
        .Field("vaultMaxAngle", &AnimationScript::_vaultMaxAngle)
        .Readout("enteredCover", &AnimationScript::_enteredCover)
        .Method("PlayDeathAnimation", &AnimationScript::PlayDeathAnimation)
        .Method("OnAIDeath", &AnimationScript::OnAIDeath);
}

void AnimationScript::PlayDodgingAnimation(bool right) {
    right ? PlayWholeBody("DodgeRight") : PlayWholeBody("DodgeLeft");
}

void AnimationScript::StartAdvancedCover(CoverSide faceDirection, Vec3 standDirection) {
    _coverFaceDirection = faceDirection;
    _coverStandDirection = standDirection;
    _useAdvancedCover = true;
    _enteredCover = false;
}

void AnimationScript::EndAdvancedCover() {
    _useAdvancedCover = _enteredCover = false;
    _directionToFace.reset();
}

// The turn takes at most LongestTurn, so with the default clip length StopMelee comes about 2 + 3
// = 5 seconds in at the latest. Until then the brain's `isMeleeing` stays set.
Sequence AnimationScript::StartMelee() {
    const Object* target = _myBaseScript->targetTransform;
    if (target && Body()) co_await TurnTo(target->Position() - Body()->Position(), _maxAngleDeviation);

    SetBool("Melee", true);
    co_await Seconds(_meleeAnimationLength);
    _directionToFace.reset();
    _myBaseScript->StopMelee();
}

Sequence AnimationScript::DynamicObjectAnimation(std::string trigger, Vec3 direction, Ref<DynamicObject> user,
                                                 float timeToWait) {
    co_await TurnTo(direction, _maxAngleDeviation);
    // Holds the angle reached, so that RotateAI does not turn the body during the clip.
    StopRot();
    SetBool(ParameterName(trigger), true);
    if (user) user->AffectDynamicObject();

    co_await Seconds(timeToWait);
    _directionToFace.reset();
    StartRot();
    if (user) user->KillBehaviour();
}

// `onLink` is set before the sequence starts, so that no late frame pulls the body back to the
// root. A jump borrows the leap's angle: by default it lasts 1.2 seconds and waits for the body to
// be within 15 degrees.
void AnimationScript::Parkour(Vec3 direction, Vec3 start, const std::string& clipName) {
    const bool vaults = clipName == "Vault";
    const float length = vaults ? _vaultAnimationLength : clipName == "Leap" ? _leapAnimationLength : JumpLength;
    onLink = true;
    _myBaseScript->SetAiming(false);
    Start(ParkourAnimate(direction, start, clipName, length, vaults ? _vaultMaxAngle : _leapMaxAngle));
}

Sequence AnimationScript::WaitForAnimationToFinish() {
    while (_animator && _animator->IsInTransition()) co_await NextFrame();
}

void AnimationScript::OnFirstFrame() {
    const auto giveUp = [this](const char* warning) {
        Log::Warning("{}", warning);
        SetEnabled(false);
    };
    if (!Body())
        return giveUp("No transform set for 'myAIBodyTransform'.  Please assign a transform in the inspector!");

    // Read before the body leaves its parent, since its local position is relative to the root
    // only until then. The scale is applied by hand: an offset of 1 under a root scaled by 2
    // becomes 2.
    _bodyOffset = Body()->LocalPosition() * Owner().LocalScale();
    Body()->SetParent(nullptr);
    _newRotation = Body()->Rotation();
    if (!_myBaseScript) return giveUp("No Base Script found!  Please add one in the inspector!");
    if (!_animator) return giveUp("No animator component found!  Please add one in the inspector!");

    if (_maxMovementSpeed < 0) _maxMovementSpeed = _myBaseScript->runSpeed;
    _animator->SetSpeed(_animatorSpeed);
}

void AnimationScript::OnLateFrame() {
    if (Time::Delta() <= 0 || !Body()) return;

    if (!onLink && !_myBaseScript->isStaggered && !_enteredCover) Body()->SetPosition(Owner().Position() + _bodyOffset);
    if (currentlyRotating) RotateAI();
    AnimateAI();
}

// The body left the root in OnFirstFrame, so it would not go with the bot by itself.
void AnimationScript::OnDestroy() {
    Destroy(Body());
}

void AnimationScript::OnAIDeath() {
    // The body belongs to the ragdoll or the death clip now.
    StopAllSequences();
    SetEnabled(false);
}

void AnimationScript::SetBool(ParameterName parameter, bool value) {
    if (_animator) _animator->SetBool(parameter, value);
}

void AnimationScript::PlayWholeBody(ParameterName trigger) {
    if (!_animator || !_animator->HasParameter(trigger)) return;

    _animator->SetTrigger(trigger);
    SetWalk(0, 0);
}

void AnimationScript::SetWalk(float forwards, float sideways) {
    // A `_maxMovementSpeed` of 0 makes AnimateAI divide by zero; such results are dropped and the
    // animator keeps its last values.
    if (!std::isfinite(forwards) || !std::isfinite(sideways)) return;

    const bool isHeld = onLink || (_myBaseScript && (_myBaseScript->isStaggered || _myBaseScript->inCover));
    const float dampTime = isHeld ? QuickDampTime : _animationDampTime;
    _animator->SetFloat("Forwards", forwards, dampTime, Time::Delta());
    _animator->SetFloat("Horizontal", sideways, dampTime, Time::Delta());
}

void AnimationScript::AnimateAI() {
    // In the body's axes, as a share of full speed: 2 metres a second straight ahead with a
    // maximum of 4 gives 0.5 forwards and 0 sideways.
    const Vec3 walk = Body()->DirectionToLocal(_myBaseScript->navI->GetDesiredVelocity()) / _maxMovementSpeed;
    SetWalk(walk.z, walk.x);
    Cover();
}

void AnimationScript::Cover() {
    const BaseScript& brain = *_myBaseScript;
    const bool firesFromCover = brain.gunScript && brain.gunScript->IsFiring() && brain.shouldFireFromCover;
    const bool isAtCover =
        brain.inCover && Math::SqrDistance(Owner().Position(), brain.currentCoverNodePos) < _minDistToCrouch;
    const bool hides = isAtCover && !firesFromCover;
    SetBool("Cover", hides);
    SetBool("Crouching", hides);

    const bool takesPose = _useAdvancedCover && hides;
    SetBool("CoverCenter", takesPose && _coverFaceDirection == CoverSide::Center);
    SetBool("CoverRight", takesPose && _coverFaceDirection == CoverSide::Right);
    SetBool("CoverLeft", takesPose && _coverFaceDirection == CoverSide::Left);
    // Away from advanced cover `_directionToFace` is left as it is, since a melee, a link or a
    // dynamic object may have set it.
    if (!_useAdvancedCover || !isAtCover) return;

    // Firing from cover drops the pose, so the body follows the root again and can turn to the
    // target.
    _directionToFace = takesPose ? std::optional(_coverStandDirection) : std::nullopt;
    _enteredCover = takesPose && Math::Angle(Body()->Forward(), _coverStandDirection) < _maxAngleDeviation;
}

void AnimationScript::RotateAI() {
    const BaseScript& brain = *_myBaseScript;
    const Vec3 velocity = Math::Flat(brain.navI->GetDesiredVelocity());
    if (_directionToFace) {
        _newRotation = Math::LookRotation(Math::Flat(*_directionToFace));
    } else if (brain.engaging && brain.targetTransform && !_sprinting) {
        const Vec3 toTarget = Math::Flat(brain.targetTransform->Position() - Body()->Position());
        // Measured from the last goal, not from the body as it turns. With the default 65, a
        // target 50 degrees off leaves the goal alone, and one at 70 becomes the new goal.
        if (Math::Angle(_newRotation * Axis::Forward, toTarget) > _minAngleToRotateBase)
            _newRotation = Math::LookRotation(toTarget);
    } else if (Math::Length(velocity) > StandingSpeed) {
        _newRotation = Math::LookRotation(velocity);
    }
    // A share of the angle that is left: 4 * 0.02 seconds turns 8 percent of it in that frame. The
    // turn slows towards its end, which is why TurnTo needs a tolerance.
    Body()->SetRotation(Math::Slerp(Body()->Rotation(), _newRotation, _turnSpeed * Time::Delta()));
}

// RotateAI does the turning, so with `currentlyRotating` off this waits until LongestTurn is over.
// The direction stays set afterwards to hold the body through the clip; the caller resets it.
Sequence AnimationScript::TurnTo(Vec3 direction, float tolerance) {
    _directionToFace = direction;
    const double giveUpAt = Time::Now() + LongestTurn;
    while (Body() && Math::Angle(Body()->Forward(), Math::Flat(direction)) > tolerance && Time::Now() < giveUpAt)
        co_await NextFrame();
}

// The trigger is taken by value because the sequence runs on after Parkour has returned. Clearing
// `onLink` last gives the body back to the root in a later frame.
Sequence AnimationScript::ParkourAnimate(Vec3 direction, Vec3 start, std::string trigger, float length,
                                         float maxAngle) {
    co_await TurnTo(direction, maxAngle);
    co_await LerpPos(start);
    SetBool(ParameterName(trigger), true);
    co_await Seconds(length);
    _directionToFace.reset();
    onLink = false;
}

Sequence AnimationScript::LerpPos(Vec3 lerpTargPos) {
    // The floor keeps a bot with a `runSpeed` of 0 from sliding for ever.
    const float lerpSpeed = std::max(_myBaseScript->runSpeed, StandingSpeed);
    // Ends within one frame's step of the point: 0.1 metres at 5 metres a second and 0.02 seconds.
    // It relies on `onLink`, without which OnLateFrame would undo the steps.
    while (Body() && Math::Distance(Body()->Position(), lerpTargPos) > lerpSpeed * Time::Delta()) {
        Body()->SetPosition(Math::MoveTowards(Body()->Position(), lerpTargPos, lerpSpeed * Time::Delta()));
        co_await NextFrame();
    }
}

}  // namespace Ostrel
