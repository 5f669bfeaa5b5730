/*
 * Solves a two-bone limb in two steps: the middle joint folds until the end is at the goal's
 * distance, then the upper bone swings the end into the goal's direction. TurnEnd reads both
 * rotations, so it belongs after Reach.
 */
#include "engine/animation/LimbPose.h"

namespace Engine {
namespace {

/// A limb never locks straight or folds flat, where it would forget which way it bends.
constexpr float MaxBendCosine = 0.999f;

}  // namespace

LimbPose::Shape LimbPose::Shape::Of(const Pose& lower, const Pose& end) {
    const Vec3 first = lower.position, second = lower.rotation * end.position;
    const Vec3 hinge = Math::Normalized(Math::Cross(first, second));
    // A straight limb has no cross product to give a hinge, so it bends about the right axis.
    return {first,
            second,
            Math::Length(first) * Math::Length(second),
            Math::SqrLength(first),
            Math::SqrLength(second),
            Math::Angle(first, second),
            hinge == Vec3(0) ? Axis::Right : hinge};
}

void LimbPose::Reach(Vec3 goal, std::optional<Vec3> pole, const Shape& shape) {
    const Vec3 wanted = goal - upper.position;
    if (shape.lengths == 0) return;

    // The law of cosines, with 0 degrees for a straight limb: two bones of length 1 and a squared
    // distance of 2 give cosine 0, a bend of 90 degrees. Goals out of range are clamped.
    const float cosine = (Math::SqrLength(wanted) - shape.firstSquared - shape.secondSquared) / (2 * shape.lengths);
    const float bend = std::acos(Math::Clamp(cosine, -MaxBendCosine, MaxBendCosine)) * Math::RadToDeg;
    const Quat fold = Math::AngleAxis(bend - shape.angle, shape.hinge);
    lower.rotation = fold * lower.rotation;

    const Vec3 tip = shape.first + fold * shape.second;
    if (pole) {
        upper.rotation =
            Math::LookRotation(wanted, *pole - upper.position) * Math::Inverse(Math::LookRotation(tip, shape.first));
    } else {
        // Without a pole, the shortest swing from the present direction keeps the limb's own
        // twist.
        upper.rotation = Math::FromToRotation(upper.rotation * tip, wanted) * upper.rotation;
    }
}

void LimbPose::TurnEnd(const Quat& rotation) {
    end.rotation = Math::Inverse(upper.rotation * lower.rotation) * rotation;
}

}  // namespace Engine
