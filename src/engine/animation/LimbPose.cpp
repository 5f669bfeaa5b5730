#include "engine/animation/LimbPose.h"

namespace Engine {
namespace {

/// A limb never locks straight or folds flat, where it would forget which way it bends.
constexpr float MaxBendCosine = 0.999f;

}  // namespace

void LimbPose::Reach(Vec3 goal, std::optional<Vec3> pole) {
    const Vec3 first = lower.position, second = lower.rotation * end.position, wanted = goal - upper.position;
    const float lengths = Math::Length(first) * Math::Length(second);
    if (lengths == 0) return;

    const float cosine = (Math::SqrLength(wanted) - Math::SqrLength(first) - Math::SqrLength(second)) / (2 * lengths);
    const float bend = std::acos(Math::Clamp(cosine, -MaxBendCosine, MaxBendCosine)) * Math::RadToDeg;
    const Vec3 hinge = Math::Normalized(Math::Cross(first, second));
    const Quat fold = Math::AngleAxis(bend - Math::Angle(first, second), hinge == Vec3(0) ? Axis::Right : hinge);
    lower.rotation = fold * lower.rotation;

    const Vec3 tip = first + fold * second;
    if (pole) {
        upper.rotation =
            Math::LookRotation(wanted, *pole - upper.position) * Math::Inverse(Math::LookRotation(tip, first));
    } else {
        upper.rotation = Math::FromToRotation(upper.rotation * tip, wanted) * upper.rotation;
    }
}

void LimbPose::TurnEnd(const Quat& rotation) {
    end.rotation = Math::Inverse(upper.rotation * lower.rotation) * rotation;
}

}  // namespace Engine
