#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// The points of a closed polygon in a plane, in either direction.
using Outline = std::vector<Vec2>;

/// Positive when the outline runs anticlockwise, with y up.
float SignedArea(const Outline& outline);
/// Whether it has an area, no point twice in a row, and no edges that cross.
bool IsSimple(const Outline& outline);
/// The outline with every edge moved inwards.
Outline Inset(const Outline& outline, float distance);
/// Convex polygons that fill a simple outline, as indices into it that run in its direction.
std::vector<std::vector<std::size_t>> ConvexPieces(const Outline& outline);

Outline Rectangle(Vec2 size);

}  // namespace Engine
