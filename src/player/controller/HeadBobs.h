#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Object.h"

namespace Trivex {

/// The sway of the head while walking, which follows a curve.
class UCurveControlledBob {
public:
    static void Describe(Engine::Type<UCurveControlledBob>& type);
    static Engine::Curve SinCurve() { return Engine::Curve({{0, 0}, {0.5f, 1}, {1, 0}, {1.5f, -1}, {2, 0}}); }

    void Initialize(const Engine::Object& camera) { _originalCameraPosition = camera.LocalPosition(); }
    /// Where the camera should be in this fixed step. Moves the cycle on by the speed.
    Engine::Vec3 DoHeadBob(float speed);

    float GetCyclePositionX() const { return _cyclePosition.x; }
    float GetCyclePositionY() const { return _cyclePosition.y; }
    float GetTime() const { return _bobcurve.EndTime(); }
    Engine::Vec3 GetOriginalCameraPosition() const { return _originalCameraPosition; }

    float GetHorizontalBobRange() const { return _horizontalBobRange; }
    void SetHorizontalBobRange(float value) { _horizontalBobRange = value; }
    float GetVerticalBobRange() const { return _verticalBobRange; }
    void SetVerticalBobRange(float value) { _verticalBobRange = value; }
    float GetVerticaltoHorizontalRatio() const { return _verticaltoHorizontalRatio; }
    void SetVerticaltoHorizontalRatio(float value) { _verticaltoHorizontalRatio = value; }
    float GetBobBaseInterval() const { return _bobBaseInterval; }
    void SetBobBaseInterval(float value) { _bobBaseInterval = value; }
    const Engine::Curve& GetBobCurve() const { return _bobcurve; }
    void SetBobCurve(const Engine::Curve& value) { _bobcurve = value; }

private:
    float _horizontalBobRange = 0.1f, _verticalBobRange = 0.1f;  ///< Metres.
    float _verticaltoHorizontalRatio = 1;                        ///< Nods for each sway.
    float _bobBaseInterval = 3;                                  ///< Metres for each unit of the curve's time.
    Engine::Curve _bobcurve = SinCurve();

    Engine::Vec2 _cyclePosition{0};
    Engine::Vec3 _originalCameraPosition{0};
};

/// The dip of the head after a landing.
class ULerpControlledBob {
public:
    static void Describe(Engine::Type<ULerpControlledBob>& type);

    Engine::Sequence DoBobCycle();
    /// Metres below the head's place.
    float GetOffset() const { return _offset; }

    float GetBobDuration() const { return _bobDuration; }
    void SetBobDuration(float value) { _bobDuration = value; }
    float GetBobAmount() const { return _bobAmount; }
    void SetBobAmount(float value) { _bobAmount = value; }

private:
    Engine::Sequence Glide(float from, float to);

    float _bobDuration = 0.2f;  ///< Seconds down, and as many up.
    float _bobAmount = 0.1f;    ///< Metres.
    float _offset = 0;
};

}  // namespace Trivex
