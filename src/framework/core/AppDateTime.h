#pragma once

#include "engine/core/Calendar.h"

namespace QMFramework {

/// The game's clock. It trusts the device.
namespace AppDateTime {

inline Engine::DateTime UtcNow() {
    return Engine::Calendar::UtcNow();
}
inline Engine::DateTime LocalNow() {
    return Engine::Calendar::LocalNow();
}
constexpr bool Validated() {
    return true;
}
constexpr bool IsVaild() {
    return Validated();
}

}  // namespace AppDateTime

/// Tells whether the clock still stands about where it did when it was last validated, in this run or an earlier one.
class DateChangedDetector {
public:
    DateChangedDetector();

    void ValidateDate();
    bool IsDateSameSinceLastValidation() const;

private:
    static Engine::DateTime GetUtcBootTime() { return AppDateTime::UtcNow(); }

    Engine::DateTime _lastTrustableBootTime;
};

}  // namespace QMFramework
