#pragma once

#include <cstdint>

/// The clocks of the frame. All are in seconds from the start of the process and stand still within a frame.
namespace Engine::Time {

constexpr float FixedDelta = 0.02f;

/// Game time, which follows the time scale. Inside a fixed step it is that step's time.
double Now();
/// The game time that this frame covers; `FixedDelta` inside a fixed step.
float Delta();

/// Like game time at scale 1: a long stall counts as a short frame.
double Unscaled();
float UnscaledDelta();

/// Time as a wall clock counts it, stalls and pauses included.
double Real();

float Scale();
/// From 0 to 100. Takes effect with the next frame; 0 also stops this frame's remaining fixed steps.
void SetScale(float scale);

std::int64_t FrameCount();
bool InFixedStep();
/// How far game time has moved past the last fixed step, from 0 to 1 of a step: for drawing between two steps.
float FixedStepFraction();

// The frame drives the clocks through these.
void BeginFrame(double realSeconds);
/// Counts time in which no frame ran.
void AddRealTime(double seconds);
/// Enters the next fixed step if one is due, and otherwise leaves fixed time.
bool NextFixedStep();

}  // namespace Engine::Time
