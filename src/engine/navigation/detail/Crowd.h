#pragma once

#include <recastnavigation/DetourObstacleAvoidance.h>

#include "engine/core/Global.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"

namespace Engine::Navigation {

/// All enabled agents and obstacles, and how each agent keeps out of the others' way.
class Crowd {
public:
    struct Advice {
        Vec3 swerve{0};            ///< To add to the velocity that it wants.
        Vec3 shove{0};             ///< A velocity that takes it out of those it overlaps.
        bool isGoalTaken = false;  ///< It has come up to someone who stands where it wants to.
    };

    Crowd();
    static Crowd& Get() { return Global<Crowd>(); }

    /// Returns how many others there are.
    std::size_t Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    /// Files an agent that has moved under the cell where it now stands.
    void Moved(NavAgent& agent);
    void Add(NavObstacle& obstacle) { _obstacles.push_back(&obstacle); }
    void Remove(NavObstacle& obstacle) { std::erase(_obstacles, &obstacle); }

    Advice Advise(const NavAgent& agent, Vec3 goal);
    /// The shortest move that takes an agent at `position` out of every obstacle.
    Vec3 Clearance(const NavAgent& agent, Vec3 position) const;

private:
    /// Another agent or an obstacle, as one agent sees it.
    struct Other {
        Vec3 position, velocity, wanted;
        float radius;
        bool isUnderWay;
    };

    /// A square of the ground a little wider than an agent sees, so that all that it sees stand in the nine around its
    /// own.
    using Cell = std::array<int, 2>;
    static Cell CellOf(Vec3 position);
    std::vector<NavAgent*>& CellList(Cell cell);
    /// Those in the nine cells around a position, in the order in which they joined.
    void GatherNear(Vec3 position);

    void Consider(const NavAgent& agent, const Other& other, bool isOlder, Vec3 goal, Advice& advice);
    Vec3 Swerve(const NavAgent& agent);

    static constexpr std::size_t CellLists = 256;  ///< Cells far apart may share a list.
    std::array<std::vector<NavAgent*>, CellLists> _cells;
    std::vector<NavAgent*> _near;
    std::uint64_t _joined = 0;
    std::vector<NavAgent*> _agents;
    std::vector<NavObstacle*> _obstacles;
    std::vector<Other> _neighbours;
    bool _isOnCollisionCourse = false;
    dtObstacleAvoidanceQuery _avoidance;
};

}  // namespace Engine::Navigation
