#pragma once

#include "engine/core/Event.h"

namespace Engine {

class Object;

/// The life of the application: in front or behind, running or paused, and its end.
namespace Application {

/// Ends the application after this frame.
void Quit();
bool IsQuitting();
/// Raised when the player closes the window. Whoever subscribes saves and calls `Quit`; with nobody, it just quits.
Event<>& OnCloseRequested();

/// Whether the system has suspended the application, or a cover is up. Changes reach `Component::OnAppPause`.
bool IsPaused();
bool IsFocused();

/// Unless this is on, losing focus pauses. It starts off.
void SetRunsInBackground(bool runs);

/// Frames a second; 0 or less stands for the default of 60.
void SetTargetFrameRate(int rate);
int TargetFrameRate();

/// Pauses the application under a provider's full-screen interface, such as an advertisement. Game time stands, and
/// only the hooks, sequences and tweens within `cover` run, until it is destroyed or deactivated.
void PauseUnder(Object& cover);
/// Whether an object is held still by a cover.
bool IsCovered(const Object& object);

// What the window, or the driver in its place, reports.

void SetFocused(bool focused);
/// The system has put the application away, or brought it back.
void SetSuspended(bool suspended);
void RequestClose();
/// Runs the quit hooks, and only then destroys everything.
void ShutDown();

// For the frame.

/// Whether no frames run at all.
bool IsHalted();
/// Ends the pause of a cover that has gone, and returns whether one is still up.
bool UpdateCover();

}  // namespace Application
}  // namespace Engine
