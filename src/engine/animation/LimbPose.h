#pragma once

#include <optional>

#include "engine/scene/Object.h"

namespace Engine {

/// The local poses of an arm's or a leg's three bones, each the parent of the next. The middle joint is a hinge that
/// keeps bending the way it is bent. Goals are given in the space of the upper bone's parent.
struct LimbPose {
    Pose upper, lower, end;

    /// Brings the end as near to the goal as it gets. The middle joint points at the pole, if there is one.
    void Reach(Vec3 goal, std::optional<Vec3> pole);
    void TurnEnd(const Quat& rotation);
};

}  // namespace Engine
