#pragma once

#include <optional>

#include "engine/scene/Object.h"

namespace Engine {

/// The local poses of an arm's or a leg's three bones, each the parent of the next. The middle joint is a hinge that
/// keeps bending the way it is bent. Goals are given in the space of the upper bone's parent.
struct LimbPose {
    /// What reaching works out from the middle and end bones' poses alone, which a rig keeps for its limbs at rest.
    struct Shape {
        static Shape Of(const Pose& lower, const Pose& end);

        Vec3 first, second;  ///< From the middle joint's place to it, and on to the end.
        float lengths, firstSquared, secondSquared;
        float angle;  ///< Degrees between the two.
        Vec3 hinge;
    };

    Pose upper, lower, end;

    /// Brings the end as near to the goal as it gets. The middle joint points at the pole, if there is one.
    void Reach(Vec3 goal, std::optional<Vec3> pole) { Reach(goal, pole, Shape::Of(lower, end)); }
    /// The same, with the shape of this pose's middle and end.
    void Reach(Vec3 goal, std::optional<Vec3> pole, const Shape& shape);
    void TurnEnd(const Quat& rotation);
};

}  // namespace Engine
