/*
 * Keeps a navigation agent moving between points, in order or at random. Initialize must supply
 * the object and its agent, for Update does nothing without them; each Update then either heads
 * for the current point or picks another.
 */
#include "match/bots/squads/PatrolSystem.h"

#include "engine/core/Random.h"

using namespace Engine;

namespace Trivex {

void PatrolSystem::Describe(Type<PatrolSystem>& type) {
    type.Field("patrolType", &PatrolSystem::_patrolType)
        .Field("points", &PatrolSystem::_points)
        .Field("updatePointDistance", &PatrolSystem::_updatePointDistance);
}

void PatrolSystem::Initialize(Object& transform, NavAgent& navMeshAgent) {
    _transform = &transform;
    _navMeshAgent = &navMeshAgent;
    if (!_points.empty()) _point = _patrolType == PatrolType::Random ? Random::Range(0, PointCount()) : 0;
}

void PatrolSystem::Update() {
    if (_points.empty() || !_transform || !_navMeshAgent) return;

    if (_patrolType == PatrolType::Random) RandomPatrol();
    if (_patrolType == PatrolType::Sequential) SequentialPatrol();
}

void PatrolSystem::RandomPatrol() {
    if (!HeadForPoint()) _point = Random::Range(0, PointCount());
}

void PatrolSystem::SequentialPatrol() {
    // From the last of three points, (2 + 1) % 3 leads back to 0. Update has already ruled out an
    // empty list, so this never divides by zero.
    if (!HeadForPoint()) _point = (_point + 1) % PointCount();
}

bool PatrolSystem::HeadForPoint() {
    // SetPoints may have shortened the list below the index.
    const Object* point = _point < PointCount() ? _points[_point].Get() : nullptr;
    if (!point || Math::Distance(_transform->Position(), point->Position()) <= _updatePointDistance) return false;

    _navMeshAgent->SetDestination(point->Position());
    return true;
}

}  // namespace Trivex
