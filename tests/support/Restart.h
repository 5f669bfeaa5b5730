#pragma once

#include <functional>

namespace Testing {

/// Runs `run` as one launch of the game: in a process of its own, on this test's home, which then ends as if the system
/// had ended it. Its failures fail the test. Call it before this process has booted or read anything from the home, and
/// pass results on through files: the launch sees the test's variables but cannot change them.
void Launch(const std::function<void()>& run);

}  // namespace Testing
