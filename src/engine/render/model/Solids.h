#pragma once

#include "engine/render/model/Faces.h"
#include "engine/render/model/Outline.h"

/// The faces of the basic shapes, white and without normals. Each runs along z, with its cross-section in x and y.
namespace Engine::Solids {

Faces Box(Vec3 size, float bevel);
Faces Extrusion(const Outline& outline, float length, float bevel);
/// Turns a profile of (radius, z) points about z. The ends are closed unless the profile comes back to its start.
Faces Lathe(const std::vector<Vec2>& profile, int sides);
Faces Cylinder(float radius, float length, float bevel, int sides);
Faces Sphere(Vec3 radii, int sides);
/// One flat side, looking along z.
Faces Panel(const Outline& outline);
/// A flat band around an outline, looking along z, that fades to nothing outwards.
Faces Halo(const Outline& outline, float width);

/// Scales the cross-section from 1 at the near end to `taper` at the far end, and shifts it from 0 to `lean`.
void Deform(Faces& faces, Vec2 taper, Vec2 lean);

}  // namespace Engine::Solids
