#pragma once

#include <optional>

namespace Testing {

/// The engine keeps its state for the life of the process, so each test needs a process of its own. When these
/// arguments select more than one test, this runs each of them alone in a new run of this program, as ctest does, and
/// gives the exit status; otherwise it gives none, and the caller runs the test itself.
std::optional<int> RunEachAlone(int argc, char** argv);

}  // namespace Testing
