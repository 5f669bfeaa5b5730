/*
 * Computes two head movements in fixed steps: a sway along a curve, and a dip that goes down and
 * up again. The first returns a position on each call; the second runs as a sequence and leaves
 * its result in `_offset`.
 */
#include "player/controller/HeadBobs.h"

#include "engine/core/Time.h"

using namespace Engine;

namespace Trivex {

void UCurveControlledBob::Describe(Type<UCurveControlledBob>& type) {
    type.Field("horizontalBobRange", &UCurveControlledBob::_horizontalBobRange)
        .Field("verticalBobRange", &UCurveControlledBob::_verticalBobRange)
        .Field("verticaltoHorizontalRatio", &UCurveControlledBob::_verticaltoHorizontalRatio)
        .Field("bobBaseInterval", &UCurveControlledBob::_bobBaseInterval)
        .Field("bobcurve", &UCurveControlledBob::_bobcurve);
}

Vec3 UCurveControlledBob::DoHeadBob(float speed) {
    const Vec3 target(_originalCameraPosition.x + _bobcurve.Evaluate(_cyclePosition.x) * _horizontalBobRange,
                      _originalCameraPosition.y + _bobcurve.Evaluate(_cyclePosition.y) * _verticalBobRange, 0);

    // At 6 metres a second and an interval of 3, x advances 2 units a second, one whole default
    // curve.
    _cyclePosition += Time::FixedDelta * speed / _bobBaseInterval * Vec2(1, _verticaltoHorizontalRatio);
    for (int axis = 0; axis < 2; ++axis) {
        // Subtracting keeps the overshoot, so 2.03 on a curve of 2 goes on from 0.03 without a
        // jump.
        if (_cyclePosition[axis] > GetTime()) _cyclePosition[axis] -= GetTime();
    }
    return target;
}

void ULerpControlledBob::Describe(Type<ULerpControlledBob>& type) {
    type.Field("bobDuration", &ULerpControlledBob::_bobDuration).Field("bobAmount", &ULerpControlledBob::_bobAmount);
}

Sequence ULerpControlledBob::DoBobCycle() {
    co_await Glide(0, _bobAmount);
    co_await Glide(_bobAmount, 0);
    // Glide ends before its time reaches the full duration, so its last value falls short of 0.
    _offset = 0;
}

Sequence ULerpControlledBob::Glide(float from, float to) {
    for (float time = 0; time < _bobDuration; time += Time::FixedDelta) {
        _offset = Math::Lerp(from, to, time / _bobDuration);
        co_await FixedStep();
    }
}

}  // namespace Trivex
