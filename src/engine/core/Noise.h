#pragma once

namespace Engine {

/// Smooth gradient noise from 0 to 1, with features about one unit wide. It is 0.5 where both coordinates are whole.
float Noise(float x, float y);

}  // namespace Engine
