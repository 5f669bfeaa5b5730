#include "match/bots/behaviours/Skirmish.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"

using namespace Engine;

namespace Ostrel {

REGISTER_TYPE(Skirmish);

void Skirmish::AICycle() {
    if (_haveADestTarget) {
        // A point that cannot be reached is given up where the path ends.
        const bool hasArrived = ReachedDestination() || (navI->PathPartial() && IsNearDestination(1));
        if (hasArrived && !baseScript->usingDynamicObject) {
            _haveADestTarget = false;
            _timeLeftAtThisPoint = Random::Value() * baseScript->maxTimeToWaitAtEachSkirmishPoint;
        }
    } else if (_timeLeftAtThisPoint <= 0 && baseScript->targetTransform) {
        targetVector = PointAround(baseScript->targetTransform->Position());
        _haveADestTarget = true;
    }
    _timeLeftAtThisPoint -= baseScript->cycleTime;
}

Vec3 Skirmish::PointAround(Vec3 target) const {
    Vec3 direction = Math::Normalized(RandomPointAround({}, 1));
    if (!baseScript->canCrossBehindTarget && Math::Dot(direction, Position() - target) < 0) direction = -direction;

    const Vec3 point = target + direction * Random::Range(baseScript->minSkirmishDistFromTarget,
                                                          baseScript->maxSkirmishDistFromTarget);
    const auto obstacle = Physics::Linecast(Position() + Axis::Up * baseScript->dodgingClearHeight, point,
                                            ControllerScript::GetLayerMask());
    // Stopping at a wall that it already stands against would keep it there for good, so it walks round that one.
    constexpr float AgainstTheWall = 1.5f;
    return obstacle && obstacle->distance > AgainstTheWall ? obstacle->point : point;
}

}  // namespace Ostrel
