#pragma once

#include "framework/app/App.h"
#include "support/Restart.h"
#include "support/Testing.h"

namespace Testing {

/// Boots the real shell from its template on the test's home, with no scene. To test a restart, do so inside `Launch`
/// first.
QMFramework::App& BootApp();
/// Starts the game as a player does, and runs it through the splash until the menu scene is active.
void BootToMenu();

/// Plays driver commands, one a line, on the running game as the driver would. A failed command fails the test.
void Play(const std::string& script);

/// Runs long enough for a dirty save to be written.
void RunUntilSaved();
/// The root of the save on disk, without falling back to its backup; no value when there is none.
QMFramework::SaveValue SavedRoot();

}  // namespace Testing
