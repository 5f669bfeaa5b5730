/*
 * Holds the short reactions that interrupt what a bot is doing: sidestepping, reeling, throwing a
 * grenade and running from one. The timed ones run as sequences that change the agent, the aim and
 * the body's turning, wait, and then undo this. An interruption can cut a sequence short, so
 * `Dodge` and `ThrowGrenade` also clean up when the behaviour ends. `Stagger` and `ThrowGrenade`
 * share `Hold` and `Release`, which take the bot off navigation and put it back.
 */
#include "match/bots/behaviours/Reflexes.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "match/bots/brain/AnimationScript.h"
#include "match/bots/combat/Explosives.h"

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
    // `Sidestep` overwrites both values, and `OnEndBehaviour` puts these back.
    _myOrigStoppingDist = navI->GetStoppingDistance();
    _origAcceleration = navI->GetAcceleration();
}

void Dodge::AICycle() {
    if (baseScript->isDodging) return;

    const bool dodgeRight = Random::Value() < 0.5f;
    // The distance covered in one dodge: 6 metres a second for 0.5 seconds gives 3 metres to the
    // side.
    const float reach = baseScript->dodgingSpeed * baseScript->dodgingTime;
    const Vec3 candidate = Position() + Figure(Owner(), animationScript).Right() * (dodgeRight ? reach : -reach);
    const Vec3 clearHeight = baseScript->dodgeClearHeightCheckPos;
    // The line is tested at a raised height, so obstacles lower than that do not prevent the
    // dodge. If the side is blocked, the other one is not tried.
    if (!IsClear(Position() + clearHeight, candidate + clearHeight)) return KillBehaviour();

    targetVector = candidate;
    Start(Sidestep(dodgeRight));
}

// Sets the normal state outright, so it also fits a dodge that never started or was broken off
// halfway. Speed returns to running speed, whatever it was before.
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
    // A dodge is too short to spend time on speeding up.
    navI->SetAcceleration(AtOnce);
    baseScript->isDodging = true;
    baseScript->SetAiming(false);
    if (animationScript) animationScript->StopRot();

    // By then the brain has handed the destination over, and navigation has a path or will never have one.
    co_await NextFrame();
    // Without a path, or with a link in it, the sidestep is given up at once, with no clip and no
    // wait.
    if (navI->HasPath() && !navI->HaveOffMeshLinkInPath()) {
        if (animationScript) animationScript->PlayDodgingAnimation(dodgeRight);
        co_await Seconds(baseScript->dodgingTime);
    }
    KillBehaviour();
}

void BodyMove::Hold() {
    _isHolding = true;
    // With its own position as destination, the bot has nowhere to go while it is held.
    targetVector = Position();
    navI->DisableAgent();
    baseScript->SetAiming(false);
    if (animationScript) animationScript->StopRot();
}

void BodyMove::Release() {
    // The exchange makes a second call harmless, and a brain that is gone or switched off is not
    // put back on navigation.
    if (!std::exchange(_isHolding, false) || !baseScript || !baseScript->IsActiveAndEnabled()) return;

    // The clip may have moved the figure away from the bot. The bot is placed there before the
    // agent is enabled, so that navigation resumes from where the figure stands.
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
    // The bot reels only with free space behind it: at a required distance of 2, the line to the
    // point 2 metres back must be clear.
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
    // If the behaviour ends with the grenade still in hand, the grenade is dropped. After a normal
    // throw `LetGo` returns null here and nothing happens.
    if (Object* grenade = LetGo()) grenade->Send("DropGrenade");
}

Sequence ThrowGrenade::Throw() {
    Object& hand = *baseScript->grenadeSpawn;
    Hold();
    if (animationScript) animationScript->PlayGrenadeAnimation();
    // Created as a child of the hand, so it follows the clip until `LetGo` detaches it.
    _currentGrenade = &Instantiate(*baseScript->grenadePrefab, hand.Position(), hand.Rotation(), &hand);
    co_await Seconds(baseScript->grenadeDelay);

    // Null if the grenade ceased to exist during the wait; the rest of the clip is still waited
    // out.
    Object* grenade = LetGo();
    if (grenade && !grenade->Send("SetTarget", baseScript->targetPos))
        Log::Error("{} cannot be thrown", grenade->Path());
    co_await Seconds(baseScript->remainingAnimDelay);

    Release();
    KillBehaviour();
}

Object* ThrowGrenade::LetGo() {
    // Emptying the member as it is read ensures that a grenade is either thrown or dropped, never
    // both.
    Object* grenade = std::exchange(_currentGrenade, nullptr);
    if (grenade) grenade->SetParent(nullptr);
    return grenade;
}

void RunAwayFromGrenade::Initiate() {
    CustomAIBehaviour::Initiate();
    // With nowhere better to go, it keeps to where it was going, and gives up at once if it is there.
    targetVector = baseScript->vectorLast.value_or(Position());
    const Object* grenade = baseScript->transformToRunFrom;
    if (!grenade) return;

    const auto* script = grenade->Find<GrenadeScript>();
    if (auto refuge = FindRefuge(grenade->Position(), script ? script->BlastRadius() : 0)) targetVector = *refuge;
}

// Tries points around the grenade, starting straight away from it and turning further to both
// sides, and returns the first that lies outside the blast and can be walked to completely.
// Returns nothing if all directions fail.
std::optional<Vec3> RunAwayFromGrenade::FindRefuge(Vec3 grenade, float blastRadius) const {
    constexpr float Margin = 1;                                ///< Metres beyond the blast, for the body's breadth.
    constexpr float Turns[] = {0, 30, 60, 90, 120, 150, 180};  ///< Degrees off "away", to either side.
    const float safeDistance = blastRadius + Margin;
    // Like people, bots do not all run the same way: some go further, and each turns first to a side of its own.
    const float reach = std::max(baseScript->distToRunFromGrenades, safeDistance + Margin) * (1 + Random::Value() / 4);
    const float side = Random::Value() < 0.5f ? 1 : -1;

    Vec3 away = Math::Normalized(Math::Flat(Position() - grenade));
    // A bot standing right on the grenade has no direction away from it, so it starts out to its
    // left or right.
    if (away == Vec3(0)) away = Math::AngleAxis(side * 90, Axis::Up) * Figure(Owner(), animationScript).Forward();
    for (const float turn : Turns) {
        for (const float sign : {side, -side}) {
            const Vec3 wanted = grenade + Math::AngleAxis(sign * turn, Axis::Up) * away * reach;
            // The search radius is the slack between reach and safety, at least 1 metre thanks to
            // the second `Margin`. With a reach of 7 and a safe distance of 6, a point up to 1
            // metre off is accepted.
            const std::optional<Vec3> point = NavMesh::NearestPoint(wanted, reach - safeDistance);
            if (point && Math::Distance(*point, grenade) > safeDistance &&
                NavMesh::FindPath(Position(), *point).status == PathStatus::Complete)
                return point;
        }
    }
    return std::nullopt;
}

void RunAwayFromGrenade::AICycle() {
    // Ends at whichever comes first: the time is up, the grenade is gone, or the bot is within a
    // metre of its destination.
    if (_timeToGiveUp < 0 || !baseScript->transformToRunFrom || IsNearDestination(1)) KillBehaviour();
    _timeToGiveUp -= Time::Delta();
}

}  // namespace Ostrel
