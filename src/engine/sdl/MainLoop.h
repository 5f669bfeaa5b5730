#pragma once

namespace Engine {

/// Runs frames in the open window, at the application's target rate, until it quits; then shuts it down.
void RunUntilQuit();

}  // namespace Engine
