/*
 * Files agents by the ground cell they stand in and tells each how to keep clear of the rest.
 * `Advise` passes the agents nearby and the obstacles through `Consider`, which adds up shoves and
 * fills `_neighbours`, then asks `Swerve` for a change of velocity only if a collision looms.
 * `_near`, `_neighbours` and `_isOnCollisionCourse` are scratch that these steps share, so one
 * `Crowd` cannot advise two agents at once. An agent's `_crowdCell` has to name the list that
 * holds it, so `Moved` must follow a change of position.
 */
#include "engine/navigation/detail/Crowd.h"

namespace Engine::Navigation {
namespace {

constexpr int MaxNeighbours = 6;
constexpr float Sight = 3.5f;  ///< Metres.
constexpr float CellSize = Sight + 0.1f;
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
    // Courses that part never meet, and a `closing` of zero ends here too, before it could divide
    // below.
    if (approach <= 0) return false;

    // At 3 m apart and closing at 2 m/s this is 6 / 4 = 1.5 s, when the gap is 0. At 1 m/s the
    // horizon cuts 3 s to 1.5, which leaves 1.5 m.
    const float seconds = std::min(approach / Math::SqrLength(closing), Manners.horizTime);
    return Math::SqrLength(offset - closing * seconds) < room * room;
}

}  // namespace

Crowd::Crowd() {
    _avoidance.init(MaxNeighbours, 1);
}

std::size_t Crowd::Add(NavAgent& agent) {
    _agents.push_back(&agent);
    agent._crowdOrder = ++_joined;
    agent._crowdCell = CellOf(agent._position);
    CellList(agent._crowdCell).push_back(&agent);
    return _agents.size() - 1;
}

void Crowd::Remove(NavAgent& agent) {
    std::erase(_agents, &agent);
    // The stored cell counts, not the position, which may have changed since. Orders start at 1,
    // so 0 marks an agent already removed, and a second call leaves the lists alone.
    if (std::exchange(agent._crowdOrder, 0) > 0) std::erase(CellList(agent._crowdCell), &agent);
}

void Crowd::Moved(NavAgent& agent) {
    const Cell cell = CellOf(agent._position);
    if (cell == agent._crowdCell) return;

    std::erase(CellList(agent._crowdCell), &agent);
    agent._crowdCell = cell;
    CellList(cell).push_back(&agent);
}

Crowd::Cell Crowd::CellOf(Vec3 position) {
    // Rounding down keeps cells equally wide on both sides of zero: x = -1 falls in cell -1, where
    // truncation would give 0.
    return {Math::FloorToInt(position.x / CellSize), Math::FloorToInt(position.z / CellSize)};
}

std::vector<NavAgent*>& Crowd::CellList(Cell cell) {
    const auto mix =
        static_cast<std::uint32_t>(cell[0]) * 0x9E3779B1u ^ static_cast<std::uint32_t>(cell[1]) * 0x85EBCA77u;
    return _cells[(mix ^ (mix >> 15)) % CellLists];
}

void Crowd::GatherNear(Vec3 position) {
    _near.clear();
    const Cell centre = CellOf(position);
    for (int x = -1; x <= 1; ++x) {
        for (int z = -1; z <= 1; ++z) {
            const std::vector<NavAgent*>& list = CellList({centre[0] + x, centre[1] + z});
            _near.insert(_near.end(), list.begin(), list.end());
        }
    }
    // Cells that share a list bring its agents twice.
    std::ranges::sort(_near, {}, &NavAgent::_crowdOrder);
    _near.erase(std::ranges::unique(_near).begin(), _near.end());
}

Crowd::Advice Crowd::Advise(const NavAgent& agent, Vec3 goal) {
    if (agent.radius <= 0) return {};

    Advice advice;
    _isOnCollisionCourse = false;
    _neighbours.clear();
    GatherNear(agent._position);
    for (const NavAgent* other : _near) {
        if (other == &agent || !other->_route || other->radius <= 0) continue;

        Consider(agent, {other->_position, other->_velocity, other->_wanted, other->radius, other->IsUnderWay()},
                 other->_crowdOrder > agent._crowdOrder, goal, advice);
    }
    for (const NavObstacle* obstacle : _obstacles) {
        if (obstacle->radius > 0)
            Consider(agent, {obstacle->Owner().Position(), Vec3(0), Vec3(0), obstacle->radius, false}, true, goal,
                     advice);
    }

    if (_isOnCollisionCourse && agent._wanted != Vec3(0)) advice.swerve = Swerve(agent);
    return advice;
}

void Crowd::Consider(const NavAgent& agent, const Other& other, bool isOlder, Vec3 goal, Advice& advice) {
    const Vec3 apart = other.position - agent._position;
    if (Math::SqrLength(apart) > Sight * Sight || std::abs(apart.y) > Storey) return;

    const Vec3 offset = Math::Flat(apart);
    const float distance = Math::Length(offset), room = agent.radius + other.radius;
    // One who stands holds its place against one who walks.
    if (distance < room - 0.02f && (agent.IsUnderWay() || !other.isUnderWay)) {
        // Two agents on one spot have no direction apart, so the flag, true for just one of them,
        // sends them opposite ways. With 1 m of room and 0.8 m between centres, the shove is 0.2 *
        // 4 = 0.8 m/s.
        const Vec3 away = distance > 1e-3f ? -offset / distance : isOlder ? Axis::Left : Axis::Right;
        advice.shove += away * (room - distance) * ShovePerMetre;
    }

    const bool standsAtGoal = !other.isUnderWay && Math::Distance(other.position, goal) < room;
    if (standsAtGoal && distance < 2 * room) advice.isGoalTaken = true;
    // Someone standing at the goal is no neighbour to avoid, or the agent would be steered away
    // from the very place it is heading for.
    if (standsAtGoal) return;

    _neighbours.push_back(other);
    _isOnCollisionCourse = _isOnCollisionCourse || WillMeet(offset, agent._wanted - other.velocity, room + Courtesy);
}

Vec3 Crowd::Clearance(const NavAgent& agent, Vec3 position) const {
    Vec3 shift{0};
    for (const NavObstacle* obstacle : _obstacles) {
        // Measured from where the earlier obstacles have already shifted the agent, so that
        // overlapping obstacles do not each add their full push.
        const Vec3 apart = position + shift - obstacle->Owner().Position();
        const Vec3 offset = Math::Flat(apart);
        const float room = agent.radius + obstacle->radius, distance = Math::Length(offset);
        if (obstacle->radius <= 0 || std::abs(apart.y) > Storey || distance >= room) continue;

        shift += (distance > 1e-3f ? offset / distance : Axis::Left) * (room - distance);
    }
    return shift;
}

Vec3 Crowd::Swerve(const NavAgent& agent) {
    const auto distance = [&](const Other& other) { return Math::SqrDistance(other.position, agent._position); };
    // The query takes no more than `MaxNeighbours` circles, so the nearest must come first. A
    // stable sort leaves equal distances in the order of joining, which keeps the outcome
    // repeatable.
    std::ranges::stable_sort(_neighbours, {}, distance);
    _neighbours.resize(std::min<std::size_t>(_neighbours.size(), MaxNeighbours));

    _avoidance.reset();
    for (const Other& other : _neighbours) {
        _avoidance.addCircle(&other.position.x, other.radius + Courtesy, &other.velocity.x, &other.wanted.x);
    }
    Vec3 best;
    _avoidance.sampleVelocityAdaptive(&agent._position.x, agent.radius, Math::Length(agent._wanted), &agent._velocity.x,
                                      &agent._wanted.x, &best.x, &Manners);
    // The query yields a whole velocity, while the caller adds the swerve to the wanted one, hence
    // the difference.
    return Math::IsFinite(best) ? best - agent._wanted : Vec3(0);
}

}  // namespace Engine::Navigation
