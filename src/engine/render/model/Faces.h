#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Material;
struct Mesh;

/// A convex polygon, clockwise from outside. A model is worked on in this form until its meshes are made.
struct Face {
    struct Corner {
        Vec3 position{0};
        Vec3 normal{0};
        Color color;
    };

    /// Points out of the face, and is as long as the face is large.
    Vec3 AreaVector() const;

    std::vector<Corner> corners;
    Ref<Material> material;
};

using Faces = std::vector<Face>;

/// Darkening towards the lowest point, as where a thing meets the ground.
struct Shade {
    float amount = 0;  ///< The share of brightness lost at the very foot.
    float height = 0;  ///< Metres over which it fades out; 0 for the whole height.
};

Bounds BoundsOf(const Faces& faces);
void Append(Faces& faces, Faces more);
/// Mirrored faces still face outwards.
void Transform(Faces& faces, const Mat4& transform);
/// Drops doubled corners and faces without area, then sets the normals. Smoothing keeps sharp edges sharp.
void Finish(Faces& faces, bool smooth);
/// Drops the faces that look exactly this way.
void Omit(Faces& faces, Vec3 direction);

void Coat(Faces& faces, const Color& color, const Ref<Material>& material);
void Brighten(Faces& faces, float factor);
void DarkenFoot(Faces& faces, Shade shade);

void AddToMesh(const Face& face, Mesh& mesh);

}  // namespace Engine
