#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"

namespace Engine {
class Joint;
}

namespace Engine::Physics {

class Motion;

struct Range {
    float low = 0, high = 0;

    static constexpr Range Any() { return {-Math::Infinity, Math::Infinity}; }
};

/// What a joint asks of the coming step, as speeds of its own body relative to the connected one.
class JointRules {
public:
    /// The solver makes `linear · (vOwn - vOther) + ownAngular · wOwn + otherAngular · wOther` equal to `speed`, as far
    /// as an impulse in the given range can.
    struct Row {
        Vec3 linear, ownAngular, otherAngular;
        float speed;
        Range impulse;
    };

    /// A null motion stands for an end that the step does not move.
    JointRules(const Joint& joint, Motion* own, Motion* other);

    /// Keeps the own anchor within these distances of the connected one, along the axes of `frame`.
    void LimitSlides(const Quat& frame, const std::array<Range, 3>& metres);
    /// Keeps the twist about X, and the swings about Y and Z, that lead from `rest` to `frame` within these ranges.
    void LimitTurns(const Quat& frame, const Quat& rest, const std::array<Range, 3>& radians);
    void ResistTurning(float torque);
    void Pull(float slack, float spring, float damper);

    std::span<const Row> Rows() const { return std::span(_rows).first(_count); }

    Motion* const own;
    Motion* const other;
    /// How many of the solver's passes take its rows, or 0 for all of them.
    const int passes;

private:
    Row Slide(Vec3 direction) const;
    float Reach(const Row& row) const;
    void Limit(Row row, float value, Range range);
    void Add(const Row& row) { _rows.at(_count++) = row; }

    Vec3 _anchor, _otherAnchor;
    Vec3 _ownArm{0}, _otherArm{0};  ///< From each end's centre of mass to its anchor.
    bool _isFast = false;           ///< Whether either end is fast, which gives every row the farthest reach.
    std::array<Row, 9> _rows;
    std::size_t _count = 0;
};

}  // namespace Engine::Physics
