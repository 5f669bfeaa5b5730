/*
 * Edits lists of coloured convex polygons in place and finally turns each polygon into mesh
 * vertices and triangles. Most steps start from a face's area vector, whose direction is the
 * normal and whose length is the size. Finish therefore belongs before the steps that need a
 * direction, as it removes faces whose area vector is too short to normalise. Nothing is kept
 * between calls; all state lives in the list passed in.
 */
#include "engine/render/model/Faces.h"

#include "engine/render/Mesh.h"

namespace Engine {
namespace {

constexpr float Tolerance = 1e-5f;     ///< Metres within which two points are one.
constexpr float CreaseCosine = 0.42f;  ///< Faces that meet at more than 65 degrees keep their edge.
// About 2.6 degrees of leeway, so rounding after a turn does not matter.
constexpr float AlignedCosine = 0.999f;

bool Coincide(const Face::Corner& a, const Face::Corner& b) {
    return Math::SqrDistance(a.position, b.position) < Tolerance * Tolerance;
}

Color Grey(float brightness) {
    return {brightness, brightness, brightness, 1};
}

/// Weighing by area keeps a large face flat and lets the bevels beside it do the bending.
void Smooth(Faces& faces) {
    // Computed once, as the loops below compare every corner with every face.
    std::vector<Vec3> areas;
    for (const Face& face : faces) areas.push_back(face.AreaVector());

    for (Face& face : faces) {
        for (Face::Corner& corner : face.corners) {
            const auto isHere = [&](const Face::Corner& other) { return Coincide(corner, other); };
            Vec3 sum(0);
            for (std::size_t index = 0; index < faces.size(); ++index) {
                if (std::ranges::none_of(faces[index].corners, isHere)) continue;
                // The corner still carries the flat normal that Finish gave it, so this compares
                // two faces. Its own face scores 1 and is part of the sum; a neighbour at 45
                // degrees scores 0.71 and joins, one at 90 scores 0 and does not.
                if (Math::Dot(glm::normalize(areas[index]), corner.normal) > CreaseCosine) sum += areas[index];
            }
            corner.normal = glm::normalize(sum);
        }
    }
}

/// The part of a face above a height (`side` 1) or below it (-1).
Face Clipped(const Face& face, float height, float side) {
    Face part{.material = face.material};
    for (std::size_t index = 0; index < face.corners.size(); ++index) {
        const Face::Corner &from = face.corners[index], &to = face.corners[(index + 1) % face.corners.size()];
        const float fromDepth = (from.position.y - height) * side, toDepth = (to.position.y - height) * side;
        if (fromDepth >= 0) part.corners.push_back(from);
        // A corner exactly on the cut has depth 0: both parts keep it, and no second one is made
        // there.
        if (fromDepth * toDepth >= 0) continue;

        // With corners at heights 1 and 3, a cut at 1.5 and side 1, the depths are -0.5 and 1.5,
        // so t is 0.25 and the new corner lies at 1.5.
        const float t = fromDepth / (fromDepth - toDepth);
        part.corners.push_back({Math::Lerp(from.position, to.position, t),
                                Math::Normalized(Math::Lerp(from.normal, to.normal, t)),
                                Math::Lerp(from.color, to.color, t)});
    }
    return part;
}

/// Cuts the faces that reach well past a height on both sides. Small ones are not worth more triangles.
void SplitAt(Faces& faces, float height, float margin) {
    // Collected apart, because growing the list inside the loop would invalidate the reference to
    // the current face.
    Faces upperParts;
    for (Face& face : faces) {
        const auto heightOf = [](const Face::Corner& corner) { return corner.position.y; };
        const auto [lowest, highest] = std::ranges::minmax(face.corners, {}, heightOf);
        if (heightOf(lowest) > height - margin || heightOf(highest) < height + margin) continue;

        upperParts.push_back(Clipped(face, height, 1));
        face = Clipped(face, height, -1);
    }
    Append(faces, std::move(upperParts));
}

}  // namespace

Vec3 Face::AreaVector() const {
    Vec3 sum(0);
    for (std::size_t index = 2; index < corners.size(); ++index) {
        const Vec3 origin = corners[0].position;
        sum += Math::Cross(corners[index - 1].position - origin, corners[index].position - origin);
    }
    return sum * 0.5f;
}

Bounds BoundsOf(const Faces& faces) {
    Bounds bounds;
    for (const Face& face : faces) {
        for (const Face::Corner& corner : face.corners) bounds.Include(corner.position);
    }
    return bounds;
}

void Append(Faces& faces, Faces more) {
    faces.insert(faces.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

void Transform(Faces& faces, const Mat4& transform) {
    // The inverse transpose keeps normals perpendicular under uneven scaling. It needs a transform
    // that can be inverted, so no scale may be 0.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(transform)));
    const bool mirrored = glm::determinant(turn) < 0;
    for (Face& face : faces) {
        for (Face::Corner& corner : face.corners) {
            corner.position = Vec3(transform * Vec4(corner.position, 1));
            corner.normal = Math::Normalized(turn * corner.normal);
        }
        // A mirror turns clockwise corners anticlockwise, which would point AreaVector inwards.
        if (mirrored) std::ranges::reverse(face.corners);
    }
}

void Finish(Faces& faces, bool smooth) {
    for (Face& face : faces) {
        std::vector<Face::Corner>& corners = face.corners;
        corners.erase(std::unique(corners.begin(), corners.end(), Coincide), corners.end());
        // The polygon is closed, but std::unique compares only neighbours in the list.
        if (corners.size() > 1 && Coincide(corners.front(), corners.back())) corners.pop_back();
    }
    std::erase_if(faces, [](const Face& face) { return Math::Length(face.AreaVector()) < Tolerance * Tolerance; });

    for (Face& face : faces) {
        const Vec3 normal = glm::normalize(face.AreaVector());
        for (Face::Corner& corner : face.corners) corner.normal = normal;
    }
    if (smooth) Smooth(faces);
}

void Omit(Faces& faces, Vec3 direction) {
    std::erase_if(faces, [&](const Face& face) {
        return Math::Dot(glm::normalize(face.AreaVector()), direction) > AlignedCosine;
    });
}

void Coat(Faces& faces, const Color& color, const Ref<Material>& material) {
    for (Face& face : faces) {
        face.material = material;
        for (Face::Corner& corner : face.corners) corner.color = corner.color * color;
    }
}

void Brighten(Faces& faces, float factor) {
    for (Face& face : faces) {
        for (Face::Corner& corner : face.corners) corner.color = corner.color * Grey(factor);
    }
}

void DarkenFoot(Faces& faces, Shade shade) {
    const Bounds bounds = BoundsOf(faces);
    const float height = shade.height > 0 ? shade.height : bounds.Size().y;
    if (shade.amount == 0 || height < Tolerance) return;

    // Colours are held by corners alone, so a tall face needs corners where the fade ends, or the
    // fade would stretch over its full height.
    SplitAt(faces, bounds.min.y + height, height / 3);
    for (Face& face : faces) {
        for (Face::Corner& corner : face.corners) {
            const float rise = (corner.position.y - bounds.min.y) / height;
            // With an amount of 0.4 over 2 metres, a corner 0.5 above the foot has a rise of 0.25
            // and keeps 0.7 of its brightness.
            corner.color = corner.color * Grey(Math::Lerp(1 - shade.amount, 1, rise));
        }
    }
}

void AddToMesh(const Face& face, Mesh& mesh) {
    const Vec3 normal = glm::normalize(face.AreaVector());
    const bool isLevel = std::abs(normal.y) > AlignedCosine;
    // For a level face the cross product with Up would be close to zero, so a fixed axis stands
    // in.
    const Vec3 across = isLevel ? Axis::Right : Math::Normalized(Math::Cross(normal, Axis::Up));
    const Vec3 upwards = Math::Cross(across, normal);

    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const auto& [position, cornerNormal, color] : face.corners) {
        const Vec2 uv(Math::Dot(position, across), Math::Dot(position, upwards));
        const std::uint32_t index = mesh.AddVertex({position, cornerNormal, uv, Pixel::From(color)});
        // A fan around the first corner, right only for convex faces: four corners from index 8
        // give 8, 9, 10 and 8, 10, 11.
        if (index >= first + 2) mesh.AddTriangle(first, index - 1, index);
    }
}

}  // namespace Engine
