#pragma once

namespace Engine {

/// Runs one frame of everything, as if this many seconds of real time had passed since the last.
void RunFrame(double realSeconds);

}  // namespace Engine
