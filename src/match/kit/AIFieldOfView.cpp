/*
 * Keeps the list of living targets that a bot can see. A coroutine rescans every 0.2 seconds, so
 * readers such as `AIController` work from a list up to that old, in which a target may since have
 * died. `CastView` is a separate probe that measures how far one direction is open and leaves the
 * list alone.
 */
#include "match/kit/AIFieldOfView.h"

#include "engine/physics/Physics.h"
#include "player/controller/IHealth.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(AIFieldOfView);

const ViewCast ViewCast::Empty;

void AIFieldOfView::Describe(Type<AIFieldOfView>& type) {
    type.Field("viewRadius", &AIFieldOfView::viewRadius)
        .Field("viewAngle", &AIFieldOfView::viewAngle)
        .Field("targetMask", &AIFieldOfView::targetMask)
        .Field("obstacleMask", &AIFieldOfView::obstacleMask)
        .Readout("visibleTargets", &AIFieldOfView::GetVisibleTargetsCount);
}

Object* AIFieldOfView::GetVisibleTarget(int index) const {
    return index >= 0 && index < GetVisibleTargetsCount() ? visibleTargets[index].Get() : nullptr;
}

void AIFieldOfView::SetVisibleTarget(int index, Object* target) {
    if (index >= 0 && index < GetVisibleTargetsCount()) visibleTargets[index] = target;
}

Sequence AIFieldOfView::FindTargetsWithDelay() {
    const Wait delay = Seconds(0.2f);
    while (true) {
        co_await delay;
        FindVisibleTargets();
    }
}

void AIFieldOfView::FindVisibleTargets() {
    visibleTargets.clear();

    const Vec3 eye = Owner().Position();
    for (Collider* collider : Physics::OverlapSphere(eye, viewRadius, targetMask)) {
        Object& target = collider->Owner();
        // The sphere is centred on the bot, so its own collider can turn up in it.
        if (&target == &Owner()) continue;
        const auto* health = target.Find<IHealth>();
        if (!health) continue;

        const Vec3 toTarget = target.Position() - eye;
        const Vec3 direction = Math::Normalized(toTarget);
        // The angle is measured to either side of straight ahead: a cone of 120 degrees admits
        // less than 60 each way, and exactly 60 is out.
        if (Math::Angle(Owner().Forward(), direction) >= viewAngle / 2 || !health->IsAlive()) continue;
        // The ray ends at the target, so an obstacle behind it does not hide it.
        if (Physics::Raycast({eye, direction}, Math::Length(toTarget), obstacleMask)) continue;
        visibleTargets.push_back(&target);
    }
}

Vec3 AIFieldOfView::DirectionFromAngle(float angle, bool isGlobal) const {
    // A bot with a yaw of 90 asked for a local 30 looks along 120 in the world. Yaw 0 points along
    // z and 90 along x.
    if (!isGlobal) angle += Math::EulerAngles(Owner().Rotation()).y;
    const float radians = angle * Math::DegToRad;
    return {std::sin(radians), 0, std::cos(radians)};
}

ViewCast AIFieldOfView::CastView(float globalAngle) const {
    const Vec3 direction = DirectionFromAngle(globalAngle, true);
    const Vec3 eye = Owner().Position();
    if (const auto hit = Physics::Raycast({eye, direction}, viewRadius, obstacleMask))
        return {true, hit->point, hit->distance, globalAngle};
    return {false, eye + direction * viewRadius, viewRadius, globalAngle};
}

}  // namespace Trivex
