#include "match/bots/behaviours/Reflexes.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "match/bots/brain/AnimationScript.h"

using namespace Engine;

namespace Ostrel {
namespace {

/// What the bot looks like it is facing.
const Object& Figure(const Object& bot, const AnimationScript* animation) {
    return animation && animation->Body() ? *animation->Body() : bot;
}

}  // namespace

void Dodge::Initiate() {
    CustomAIBehaviour::Initiate();
    _myOrigStoppingDist = navI->GetStoppingDistance();
    _origAcceleration = navI->GetAcceleration();
}

void Dodge::AICycle() {
    if (baseScript->isDodging) return;

    const bool dodgeRight = Random::Value() < 0.5f;
    const float reach = baseScript->dodgingSpeed * baseScript->dodgingTime;
    const Vec3 candidate = Position() + Figure(Owner(), animationScript).Right() * (dodgeRight ? reach : -reach);
    const Vec3 clearHeight = baseScript->dodgeClearHeightCheckPos;
    if (!IsClear(Position() + clearHeight, candidate + clearHeight)) return KillBehaviour();

    targetVector = candidate;
    Start(Sidestep(dodgeRight));
}

void Dodge::OnEndBehaviour() {
    baseScript->SetAiming(true);
    if (animationScript) animationScript->StartRot();
    navI->SetAcceleration(_origAcceleration);
    navI->SetStoppingDistance(_myOrigStoppingDist);
    navI->SetSpeed(baseScript->runSpeed);
    baseScript->isDodging = false;
    KillBehaviour();
}

Sequence Dodge::Sidestep(bool dodgeRight) {
    constexpr float AtOnce = 10000;
    navI->SetSpeed(baseScript->dodgingSpeed);
    navI->SetStoppingDistance(0);
    navI->SetAcceleration(AtOnce);
    baseScript->isDodging = true;
    baseScript->SetAiming(false);
    if (animationScript) animationScript->StopRot();

    // By then the brain has handed the destination over, and navigation has a path or will never have one.
    co_await NextFrame();
    if (navI->HasPath() && !navI->HaveOffMeshLinkInPath()) {
        if (animationScript) animationScript->PlayDodgingAnimation(dodgeRight);
        co_await Seconds(baseScript->dodgingTime);
    }
    KillBehaviour();
}

void BodyMove::Hold() {
    _isHolding = true;
    targetVector = Position();
    navI->DisableAgent();
    baseScript->SetAiming(false);
    if (animationScript) animationScript->StopRot();
}

void BodyMove::Release() {
    if (!std::exchange(_isHolding, false) || !baseScript || !baseScript->IsActiveAndEnabled()) return;

    Owner().SetPosition(Figure(Owner(), animationScript).Position());
    navI->EnableAgent();
    navI->SetSpeed(baseScript->runSpeed);
    // The agent lost its path when it was switched off.
    baseScript->vectorLast.reset();
    baseScript->SetAiming(true);
    baseScript->isStaggered = false;
    if (animationScript) animationScript->StartRot();
}

void Stagger::Initiate() {
    BodyMove::Initiate();
    const Vec3 behind = Position() - Figure(Owner(), animationScript).Forward() * baseScript->minDistRequiredToStagger;
    if (!IsClear(Raised(Position()), Raised(behind))) return KillBehaviour();
    Start(Reel());
}

Sequence Stagger::Reel() {
    Hold();
    if (animationScript) animationScript->PlayStaggerAnimation();
    co_await Seconds(baseScript->staggerTime);
    Release();
    KillBehaviour();
}

void ThrowGrenade::Initiate() {
    BodyMove::Initiate();
    Start(Throw());
}

void ThrowGrenade::OnEndBehaviour() {
    BodyMove::OnEndBehaviour();
    if (Object* grenade = LetGo()) grenade->Send("DropGrenade");
}

Sequence ThrowGrenade::Throw() {
    Object& hand = *baseScript->grenadeSpawn;
    Hold();
    if (animationScript) animationScript->PlayGrenadeAnimation();
    _currentGrenade = &Instantiate(*baseScript->grenadePrefab, hand.Position(), hand.Rotation(), &hand);
    co_await Seconds(baseScript->grenadeDelay);

    Object* grenade = LetGo();
    if (grenade && !grenade->Send("SetTarget", baseScript->targetPos))
        Log::Error("{} cannot be thrown", grenade->Path());
    co_await Seconds(baseScript->remainingAnimDelay);

    Release();
    KillBehaviour();
}

Object* ThrowGrenade::LetGo() {
    Object* grenade = std::exchange(_currentGrenade, nullptr);
    if (grenade) grenade->SetParent(nullptr);
    return grenade;
}

void RunAwayFromGrenade::Initiate() {
    CustomAIBehaviour::Initiate();
    if (!baseScript->transformToRunFrom) return;

    const float distance = baseScript->distToRunFromGrenades;
    const Vec3 drawn = RandomPointAround(baseScript->transformToRunFrom->Position(), distance);
    targetVector = NavMesh::NearestPoint(drawn, distance).value_or(targetVector);
}

void RunAwayFromGrenade::AICycle() {
    if (_timeToGiveUp < 0 || !baseScript->transformToRunFrom || IsNearDestination(1)) KillBehaviour();
    _timeToGiveUp -= Time::Delta();
}

}  // namespace Ostrel
