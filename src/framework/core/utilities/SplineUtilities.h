#pragma once

#include <span>

#include "engine/render/Mesh.h"

namespace QMFramework::SplineUtilities {

/// Points on a smooth curve through the control points: `step` apart in metres when `uniform`, and otherwise in shares
/// of a segment. Two control points stay as they are, and fewer give none.
std::vector<Engine::Vec3> GenerateSplinePoints(std::span<const Engine::Vec3> controlPoints, float step, bool uniform);

/// Makes `mesh` a flat ribbon along the points. Returns each vertex's tangent, for which a mesh has no place.
std::vector<Engine::Vec4> GenerateGeometry(std::span<const Engine::Vec3> points, Engine::Mesh& mesh,
                                           Engine::Vec3 normalDirection, float width);

}  // namespace QMFramework::SplineUtilities
