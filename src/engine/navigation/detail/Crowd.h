#pragma once

#include <recastnavigation/DetourObstacleAvoidance.h>

#include "engine/core/Global.h"
#include "engine/navigation/NavAgent.h"

namespace Engine::Navigation {

/// All enabled agents, and how each keeps out of the others' way.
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
    void Remove(NavAgent& agent) { std::erase(_agents, &agent); }

    Advice Advise(const NavAgent& agent, Vec3 goal);

private:
    Vec3 Swerve(const NavAgent& agent);

    std::vector<NavAgent*> _agents;
    std::vector<const NavAgent*> _neighbours;
    dtObstacleAvoidanceQuery _avoidance;
};

}  // namespace Engine::Navigation
