/*
 * Reads the scene and answers with named axes and buttons. `Play` is meant for every frame: it
 * looks up the body, lets `Think` pick a target and a route a few times a second, and then turns,
 * walks and shoots by that choice. The eye, target, route and flags carry over from one frame to
 * the next, so that aiming goes on between thoughts. Without a body, an eye or a target, all
 * inputs are released.
 */
#include "drive/Autopilot.h"

#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "match/bots/AIAgent.h"
#include "match/bots/combat/HealthScript.h"
#include "match/bots/combat/HitBox.h"
#include "match/mission/GameManager.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "match/modes/GameRuntime.h"
#include "player/controller/FPController.h"
#include "player/controller/Names.h"

using namespace Engine;
using namespace Trivex;

namespace Drive {
namespace {

constexpr double ThinkingTime = 0.25;  ///< Seconds.
constexpr double TriggerTime = 0.4;    ///< Seconds from one pull to the next, so that every fire mode shoots.
constexpr double LullTime = 1.5;       ///< Seconds without a shot after which it reloads.
constexpr float TurnSpeed = 240;       ///< Degrees a second.
constexpr float LookPerDegree = 0.2f;  ///< Low enough not to overshoot at any sensitivity.
constexpr float AimTolerance = 3;      ///< Degrees.
constexpr float FightingRange = 14;    ///< Metres beyond which it closes in while it fires.
constexpr float CornerReach = 0.5f;    ///< Metres.
constexpr float LeastProgress = 0.1f;  ///< Metres from one thought to the next.

}  // namespace

const Object* Autopilot::Body() {
    if (GameRuntime::IsMultiplayer) {
        const GameManagerMultiPlayer* match = GameManagerMultiPlayer::Instance();
        return match && match->LocalPlayer && match->IsLocalAlive() ? match->LocalPlayer.Get() : nullptr;
    }
    const GameManager* mission = GameManager::Instance();
    const Object* player = mission && mission->Playing() ? Scene::FindTagged(TNC::PLAYER) : nullptr;
    auto* controller = player ? player->Find<FPController>() : nullptr;
    return controller && controller->Health().IsAlive() ? player : nullptr;
}

// Gives the points to aim at, not the enemies themselves, and leaves out those that have none.
std::vector<Object*> Autopilot::Enemies() {
    std::vector<Object*> enemies;
    if (GameRuntime::IsMultiplayer) {
        // The instance is not checked, because `Play` thinks only once `Body` has found a player,
        // which in a match takes an instance.
        const GameManagerMultiPlayer& match = *GameManagerMultiPlayer::Instance();
        for (const GameManagerMultiPlayer::Actor& actor : match.OtherActorsInScene) {
            if (actor->Team != match.LocalPlayerTeam && actor->IsAlive && actor->AimPosition)
                enemies.push_back(actor->AimPosition);
        }
        return enemies;
    }
    for (AIAgent* bot : Scene::FindAll<AIAgent>()) {
        const auto* health = bot->Find<Ostrel::HealthScript>();
        if (health && health->IsAlive() && bot->AimTarget()) enemies.push_back(bot->AimTarget());
    }
    return enemies;
}

void Autopilot::Play() {
    const Object* player = Body();
    if (!player) return LetGo();

    const Object& body = *player;
    // The camera is looked up again once it is no longer part of the current body, as when the
    // player has got a new one.
    if (!_eye || !_eye->IsWithin(body)) _eye = Scene::FindTagged(TNC::CAMERA);
    if (_eye && Time::Now() >= _nextThought) Think(body);
    if (!_eye || !_target) return LetGo();

    const Vec3 eye = _eye->Position();
    const Vec3 way = Math::Normalized(Math::Flat(NextCorner(eye) - eye));
    const float aimError = TurnTowards(_targetInSight ? _target->Position() : eye + way);
    const bool standsToFight = _targetInSight && Math::Distance(eye, _target->Position()) < FightingRange;
    Walk(body, standsToFight ? Vec3(0) : way);
    // Standing to fight makes no progress either, so a thought may take it for being stuck, and
    // that must not cause a jump.
    Input::SetButton(INC::JUMP, _stuck && !standsToFight);

    const bool fires = _targetInSight && aimError < AimTolerance;
    if (fires) _lastShot = Time::Now();
    // If the last shot was at 10.0, the first frame past 11.5 reloads and clears `_hasFired`, so
    // the button is down for one frame and stays up until it has fired again.
    const bool reloads = _hasFired && Time::Now() - _lastShot > LullTime;
    _hasFired = (_hasFired || fires) && !reloads;
    // Of every 0.4 seconds the trigger is up for the first 0.05 and down for the rest, which gives
    // a fresh press each time.
    Input::SetButton(INC::ATTACK, fires && std::fmod(Time::Now(), TriggerTime) > TriggerTime / 8);
    Input::SetButton(INC::RELOAD, reloads);
}

void Autopilot::LetGo() {
    for (const auto axis : {INC::CHAR_HORIZONTAL, INC::CHAR_VERTICAL, INC::CAM_VERTICAL, INC::CAM_HORIZONTAL})
        Input::SetAxis(axis, 0);
    for (const auto button : {INC::ATTACK, INC::RELOAD, INC::JUMP}) Input::SetButton(button, false);
}

void Autopilot::Think(const Object& body) {
    _nextThought = Time::Now() + ThinkingTime;
    const Vec3 position = body.Position();
    // Two thoughts in a row are never both stuck, so a jump is let go before the next. After a
    // stuck thought the exchange is skipped, and progress is then measured from the older
    // position.
    _stuck = !_stuck && Math::Length(Math::Flat(position - std::exchange(_lastPosition, position))) < LeastProgress;

    // Pairs compare by their first member first, and false is less than true: a visible enemy 40
    // metres away beats a hidden one at 5. If there is no enemy, the starting value remains and
    // nothing counts as in sight.
    std::pair best{true, Math::Infinity};  // Whether it is hidden, and how far it is.
    _target = nullptr;
    for (Object* enemy : Enemies()) {
        const std::pair rank{!Sees(*enemy), Math::Distance(position, enemy->Position())};
        if (rank >= best) continue;

        best = rank;
        _target = enemy;
    }
    _targetInSight = !best.first;
    if (_target) _route = NavMesh::FindPath(position, _target->Position()).corners;
}

bool Autopilot::Sees(const Object& target) const {
    const Ray ray{_eye->Position(), target.Position() - _eye->Position()};
    // Hit boxes do not block the view, whoever they belong to, nor does anything under the same
    // root as the eye. Any other collider on the way hides the target.
    return std::ranges::all_of(Physics::RaycastAll(ray, Math::Length(ray.direction)), [&](const Physics::Hit& hit) {
        return hit.collider->Find<Ostrel::HitBox>() || _eye->IsWithin(hit.collider->Owner().Root());
    });
}

// Drops the corners already reached but keeps the last one, so a route that is not empty always
// gives a point to walk to.
Vec3 Autopilot::NextCorner(Vec3 position) {
    while (_route.size() > 1 && Math::Length(Math::Flat(_route.front() - position)) < CornerReach)
        _route.erase(_route.begin());
    return _route.empty() ? position : _route.front();
}

float Autopilot::TurnTowards(Vec3 point) const {
    const Vec3 direction = point - _eye->Position();
    const Vec3 now = _eye->EulerAngles(), wanted = Math::EulerAngles(Math::LookRotation(direction));
    const float limit = TurnSpeed * Time::Delta();
    const auto look = [&](float from, float to) {
        // At 60 frames a second the limit is 4, so each axis stays within 2 either way: 5 degrees
        // to go gives 1, and 30 would give 6 but is cut to 2.
        return Math::Clamp(Math::DeltaAngle(from, to) * LookPerDegree, -limit / 2, limit / 2);
    };
    // CAM_VERTICAL takes the turn about the y axis, and CAM_HORIZONTAL the one about x with its
    // sign reversed.
    Input::SetAxis(INC::CAM_VERTICAL, look(now.y, wanted.y));
    Input::SetAxis(INC::CAM_HORIZONTAL, -look(now.x, wanted.x));
    return Math::Angle(_eye->Forward(), direction);
}

void Autopilot::Walk(const Object& body, Vec3 direction) const {
    const Vec3 local = body.DirectionToLocal(direction);
    Input::SetAxis(INC::CHAR_HORIZONTAL, local.x);
    Input::SetAxis(INC::CHAR_VERTICAL, local.z);
}

}  // namespace Drive
