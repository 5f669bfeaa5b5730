/*
 * Builds the matrix from world to clip space and tests boxes against the planes taken from it.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Mat4 View::WorldToClip() const {
    return projection * glm::translate(glm::mat4_cast(Math::Inverse(rotation)), -position);
}

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside where -w <= x <= w, so w + x and w - x must not be negative; y and z
        // work alike.
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec3 center = box.Center(), reach = box.Size() * 0.5f;
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // Tests the corner farthest along the plane's normal. Only the sign matters, so the planes
        // need no normalising.
        return Math::Dot(Vec3(plane), center) + Math::Dot(glm::abs(Vec3(plane)), reach) + plane.w >= 0;
    });
}

Bounds Transformed(const Bounds& box, const Mat4& transform) {
    if (box.IsEmpty()) return box;

    const Vec3 center(transform * Vec4(box.Center(), 1)), half = box.Size() * 0.5f;
    Vec3 reach(0);
    // Absolute values add up each axis's share: a unit cube turned 45 degrees about y reaches 0.71
    // along x instead of 0.5.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * half[axis];
    return {center - reach, center + reach};
}

}  // namespace Engine
