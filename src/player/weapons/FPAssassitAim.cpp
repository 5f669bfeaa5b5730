/*
 * Looks along the camera at intervals for an enemy and tells the crosshair what it found. Track
 * runs from enable to disable and calls Check while the player lives. Check tries a thin ray
 * first; only if that meets no enemy does it sweep a sphere with FindNearTarget, and the result
 * may turn the player through TurnTowards.
 */
#include "player/weapons/FPAssassitAim.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/app/App.h"
#include "match/bots/AIAgent.h"
#include "match/bots/brain/TargetScript.h"
#include "match/bots/combat/HitBox.h"
#include "match/modes/GameRuntime.h"
#include "player/controller/FPController.h"
#include "player/weapons/Crosshair.h"
#include "player/weapons/IWeaponReloading.h"

using namespace Engine;
using Ostrel::HitBox;

namespace Trivex {
namespace {

/// A living bot of the other team.
const HitBox* EnemyOf(const Collider& collider) {
    // The hit box sits on the collider's object, the agent on that of its health script. Walls,
    // the dead and team mates give null.
    const auto* box = collider.Owner().Find<HitBox>();
    if (!box || !box->IsAlive()) return nullptr;

    const auto* agent = box->HealthScript()->Owner().Find<AIAgent>();
    return agent && !agent->IsTeamMate() ? box : nullptr;
}

}  // namespace

REGISTER_TYPE(FPAssassitAim);

void FPAssassitAim::Describe(Type<FPAssassitAim>& type) {
    type.Field("aimInterval", &FPAssassitAim::_aimInterval)
        .Field("assistedTargetingTrackingRadius", &FPAssassitAim::_assistedTargetingTrackingRadius)
        .Field("assistedTargetingTracingForward", &FPAssassitAim::_assistedTargetingTracingForward)
        .Field("assistedDistance", &FPAssassitAim::_assistedDistance)
        .Field("assistedLayer", &FPAssassitAim::_assistedLayer)
        .Field("player", &FPAssassitAim::_player)
        .Readout("pulls", &FPAssassitAim::_pulls);
}

void FPAssassitAim::OnFirstFrame() {
    // A player set in the scene comes first; the tag is only the fallback.
    if (!_player) {
        const Object* tagged = Scene::FindTagged("Player");
        _player = tagged ? tagged->Find<FPController>() : nullptr;
    }
    const Camera* camera = _player ? _player->GetFPCamera() : nullptr;
    _fpCamera = camera ? &camera->Owner() : nullptr;
    // It stands on an object of its own below the weapon, which faces the other way.
    _crosshair = FindInParents<Crosshair>();
    _weaponReloading = FindInParents<IWeaponReloading>();
}

void FPAssassitAim::OnEnable() {
    _tracking = Start(Track());
}

void FPAssassitAim::OnDisable() {
    _tracking.Stop();
}

Sequence FPAssassitAim::Track() {
    co_await NextFrame();
    // A mission's player comes back to life in the same body, and is helped again.
    for (;;) {
        if (IsPlayerAlive()) Check();
        // The wait also runs while the player is dead, so the loop notices a revival within one
        // interval.
        co_await Seconds(_aimInterval);
    }
}

bool FPAssassitAim::IsPlayerAlive() const {
    return _player && _player->IsAlive();
}

void FPAssassitAim::Check() {
    if (!_fpCamera || !_crosshair) return;

    const Vec3 forward = _fpCamera->Forward();
    // The distance counts from this shifted start: with the defaults of 0.5 and 100 the ray ends
    // 100.5 metres from the camera.
    const Ray view{_fpCamera->Position() + forward * _assistedTargetingTracingForward, forward};
    if ((_weaponReloading && _weaponReloading->IsReloading()) || !GameRuntime::CanShowCrosshair()) {
        // Only the colour is reset here; the goal-in-range time stays as it was.
        _crosshair->SetTracked(false);
        return;
    }

    // The ray reports one collider, so an enemy behind a wall does not count.
    const auto under = Physics::Raycast(view, _assistedDistance);
    if (under && EnemyOf(*under->collider)) {
        _crosshair->SetTracked(true);
        _crosshair->SetGoalInRange(true);
        return;
    }

    const HitBox* near = FindNearTarget(view);
    if (near && QMFramework::App::AssistTarget()) TurnTowards(*near);
    // A near enemy counts as in range even with the setting off, which governs only the turn.
    _crosshair->SetGoalInRange(near != nullptr);
    _crosshair->SetTracked(false);
}

const HitBox* FPAssassitAim::FindNearTarget(const Ray& view) const {
    const Vec3 facing = Owner().Forward(), here = Owner().Position();
    // Hits are tried in the order in which the cast returns them, without sorting by distance
    // here.
    for (const Physics::Hit& hit :
         Physics::SphereCastAll(view, _assistedTargetingTrackingRadius, _assistedDistance, _assistedLayer)) {
        const HitBox* box = EnemyOf(*hit.collider);
        // With the object facing (0, 0, -1), an enemy at an offset of (0, 0, 10) gives -10 and is
        // kept, while one at (0, 0, -10) gives 10 and is skipped.
        if (!box || Math::Dot(facing, box->Owner().Position() - here) >= 0) continue;

        const auto sight = Physics::Linecast(view.origin, hit.collider->Owner().Position());
        // The line must meet this very collider first; a wall or another body part in between
        // rules it out.
        if (sight && sight->collider == hit.collider) return box;
    }
    return nullptr;
}

void FPAssassitAim::TurnTowards(const HitBox& target) {
    // The aim point is a transform named by the target's own script. Without one the view stays
    // put.
    const auto* targeting = target.HealthScript()->Owner().Find<Ostrel::TargetScript>();
    if (!targeting || !targeting->targetObjectTransform) return;

    const Vec3 toward = Math::Normalized(targeting->targetObjectTransform->Position() - _player->Owner().Position());
    _player->SetRotation(Math::FromToRotation(_fpCamera->Forward(), toward));
    ++_pulls;
}

}  // namespace Trivex
