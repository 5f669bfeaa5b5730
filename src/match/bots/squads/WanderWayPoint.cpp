/*
 * Walks a bot from waypoint to waypoint and keeps their occupancy counts: each InPlace on choosing
 * a waypoint is matched by a LeavePlace on reaching it or on ending the behaviour.
 */
#include "match/bots/squads/WanderWayPoint.h"

#include "match/bots/squads/WayPoint.h"

namespace Ostrel {

REGISTER_TYPE(WanderWayPoint);

void WanderWayPoint::AICycle() {
    if (!_currentWaypoint) {
        const WayPointManager* manager = WayPointManager::Instance();
        _currentWaypoint = manager ? manager->GetNearestWayPoint(Owner()) : nullptr;
    } else if (IsNearDestination(baseScript->distToChooseNewWanderPoint)) {
        _currentWaypoint->LeavePlace();
        _currentWaypoint = _currentWaypoint->GetNextPoint(Owner().Forward());
    } else {
        return;
    }
    // At a dead end the next cycle starts again from the nearest waypoint.
    if (!_currentWaypoint) return;

    _currentWaypoint->InPlace();
    targetVector = _currentWaypoint->GetPosition();
}

void WanderWayPoint::OnEndBehaviour() {
    if (_currentWaypoint) _currentWaypoint->LeavePlace();
}

}  // namespace Ostrel
