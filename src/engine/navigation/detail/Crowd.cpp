#include "engine/navigation/detail/Crowd.h"

namespace Engine::Navigation {
namespace {

constexpr int MaxNeighbours = 6;
constexpr float Sight = 3.5f;     ///< Metres.
constexpr float Storey = 1.5f;    ///< Further above or below, another agent is not in the way.
constexpr float Courtesy = 0.1f;  ///< Metres of room that it tries to leave.
constexpr float ShovePerMetre = 4;

constexpr dtObstacleAvoidanceParams Manners{.velBias = 0.5f,
                                            .weightDesVel = 2,
                                            .weightCurVel = 0.5f,
                                            .weightSide = 0.75f,
                                            .weightToi = 2.5f,
                                            .horizTime = 1.5f,
                                            .adaptiveDivs = 7,
                                            .adaptiveRings = 2,
                                            .adaptiveDepth = 2};

/// Whether two that keep these courses will come too close, soon.
bool WillMeet(Vec3 offset, Vec3 closing, float room) {
    const float approach = Math::Dot(offset, closing);
    if (approach <= 0) return false;

    const float seconds = std::min(approach / Math::SqrLength(closing), Manners.horizTime);
    return Math::SqrLength(offset - closing * seconds) < room * room;
}

}  // namespace

Crowd::Crowd() {
    _avoidance.init(MaxNeighbours, 1);
}

std::size_t Crowd::Add(NavAgent& agent) {
    _agents.push_back(&agent);
    return _agents.size() - 1;
}

Crowd::Advice Crowd::Advise(const NavAgent& agent, Vec3 goal) {
    if (agent.radius <= 0) return {};

    Advice advice;
    bool isOnCollisionCourse = false, isOlder = false;
    _neighbours.clear();
    for (const NavAgent* other : _agents) {
        const Vec3 apart = other->_position - agent._position;
        isOlder = isOlder || other == &agent;
        if (Math::SqrLength(apart) > Sight * Sight || std::abs(apart.y) > Storey) continue;
        if (other == &agent || !other->_route || other->radius <= 0) continue;

        const Vec3 offset = Math::Flat(apart);
        const float distance = Math::Length(offset), room = agent.radius + other->radius;
        // One who stands holds its place against one who walks.
        if (distance < room - 0.02f && (agent.IsUnderWay() || !other->IsUnderWay())) {
            const Vec3 away = distance > 1e-3f ? -offset / distance : isOlder ? Axis::Left : Axis::Right;
            advice.shove += away * (room - distance) * ShovePerMetre;
        }

        const bool standsAtGoal = !other->IsUnderWay() && Math::Distance(other->_position, goal) < room;
        if (standsAtGoal && distance < 2 * room) advice.isGoalTaken = true;
        if (standsAtGoal) continue;

        _neighbours.push_back(other);
        isOnCollisionCourse =
            isOnCollisionCourse || WillMeet(offset, agent._wanted - other->_velocity, room + Courtesy);
    }

    if (isOnCollisionCourse && agent._wanted != Vec3(0)) advice.swerve = Swerve(agent);
    return advice;
}

Vec3 Crowd::Swerve(const NavAgent& agent) {
    const auto distance = [&](const NavAgent* other) { return Math::SqrDistance(other->_position, agent._position); };
    std::ranges::stable_sort(_neighbours, {}, distance);
    _neighbours.resize(std::min<std::size_t>(_neighbours.size(), MaxNeighbours));

    _avoidance.reset();
    for (const NavAgent* other : _neighbours) {
        _avoidance.addCircle(&other->_position.x, other->radius + Courtesy, &other->_velocity.x, &other->_wanted.x);
    }
    Vec3 best;
    _avoidance.sampleVelocityAdaptive(&agent._position.x, agent.radius, Math::Length(agent._wanted), &agent._velocity.x,
                                      &agent._wanted.x, &best.x, &Manners);
    return Math::IsFinite(best) ? best - agent._wanted : Vec3(0);
}

}  // namespace Engine::Navigation
