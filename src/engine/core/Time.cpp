/*
 * Keeps game, unscaled and real time in one shared record. `BeginFrame` moves them on, then
 * `NextFixedStep` is called until it returns false. While it returns true, `Now` and `Delta`
 * answer for the step; the final false returns them to frame time.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine::Time {
namespace {

constexpr double LongestFrame = 0.1;
constexpr float HighestScale = 100;
constexpr double StepLength = 0.02;
/// Summed frame lengths fall short of whole steps by a rounding error.
constexpr double Tolerance = 1e-9;

struct {
    double scaled = 0, unscaled = 0, real = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
    std::int64_t frames = 0, steps = 0;
    bool inFixedStep = false;
} clocks;

double StepTime(std::int64_t step) {
    // Multiplying a whole count keeps rounding errors from piling up over many steps.
    return static_cast<double>(step) * StepLength;
}

}  // namespace

double Now() {
    return clocks.inFixedStep ? StepTime(clocks.steps) : clocks.scaled;
}

float Delta() {
    return clocks.inFixedStep ? FixedDelta : clocks.delta;
}

double Unscaled() {
    return clocks.unscaled;
}

float UnscaledDelta() {
    return clocks.unscaledDelta;
}

double Real() {
    return clocks.real;
}

float Scale() {
    return clocks.scale;
}

void SetScale(float scale) {
    // NaN fails the comparison too and so becomes 0.
    clocks.scale = scale > 0 ? std::min(scale, HighestScale) : 0;
}

std::int64_t FrameCount() {
    return clocks.frames;
}

bool InFixedStep() {
    return clocks.inFixedStep;
}

float FixedStepFraction() {
    // The tolerance can start a step slightly before game time reaches it, which would give a
    // fraction just below 0.
    return static_cast<float>(std::clamp((clocks.scaled - StepTime(clocks.steps)) / StepLength, 0.0, 1.0));
}

void BeginFrame(double realSeconds) {
    // With 0.25 real seconds at scale 2, real time gains 0.25, unscaled time 0.1 and game time
    // 0.2, which is ten steps.
    const double length = std::min(realSeconds, LongestFrame);
    ++clocks.frames;
    clocks.real += realSeconds;
    clocks.unscaled += length;
    clocks.scaled += length * clocks.scale;
    clocks.unscaledDelta = static_cast<float>(length);
    clocks.delta = static_cast<float>(length * clocks.scale);
}

void AddRealTime(double seconds) {
    clocks.real += seconds;
}

bool NextFixedStep() {
    clocks.inFixedStep = clocks.scale > 0 && StepTime(clocks.steps + 1) <= clocks.scaled + Tolerance;
    if (clocks.inFixedStep) ++clocks.steps;
    return clocks.inFixedStep;
}

}  // namespace Engine::Time
