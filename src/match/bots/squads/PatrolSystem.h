#pragma once

#include "engine/navigation/NavAgent.h"

namespace Trivex {

enum class PatrolType { Random, Sequential };

/// Sends a navigation agent round a list of points.
class PatrolSystem {
public:
    using Points = std::vector<Engine::Ref<Engine::Object>>;

    static void Describe(Engine::Type<PatrolSystem>& type);

    void Initialize(Engine::Object& transform, Engine::NavAgent& navMeshAgent);
    void Update();

    PatrolType GetPatrolType() const { return _patrolType; }
    void SetPatrolType(PatrolType patrolType) { _patrolType = patrolType; }
    const Points& GetPoints() const { return _points; }
    void SetPoints(Points points) { _points = std::move(points); }
    float GetUpdatePointDistance() const { return _updatePointDistance; }
    void SetUpdatePointDistance(float distance) { _updatePointDistance = distance; }
    Engine::Object* GetTransform() const { return _transform; }
    Engine::NavAgent* GetNavMeshAgent() const { return _navMeshAgent; }
    int GetCurrectPointIndex() const { return _point; }

private:
    void RandomPatrol();
    void SequentialPatrol();
    /// Returns false once the current point is reached, or gone.
    bool HeadForPoint();
    int PointCount() const { return static_cast<int>(_points.size()); }

    PatrolType _patrolType = PatrolType::Random;
    Points _points;
    float _updatePointDistance = 0.5f;  ///< Metres at which a point counts as reached.

    Engine::Ref<Engine::Object> _transform;
    Engine::Ref<Engine::NavAgent> _navMeshAgent;
    int _point = 0;
};

}  // namespace Trivex
