#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// What a view starts from. `Depth` draws over the earlier picture; `Nothing` draws into it.
enum class ClearMode { Sky, Color, Depth, Nothing };

/// A way of looking at the world.
struct View {
    Vec3 position{0};
    Quat rotation;
    Mat4 projection{1};
    LayerMask layers = LayerMask::All();
    ClearMode clear = ClearMode::Sky;
    Color background = Colors::Black;
    bool shadows = true;
    bool fog = true;

    Vec3 Right() const { return rotation * Axis::Right; }
    Vec3 Up() const { return rotation * Axis::Up; }
    Vec3 Forward() const { return rotation * Axis::Forward; }
    Mat4 WorldToClip() const;
};

/// The space that a view sees.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& worldToClip);

    /// May be true for a box just outside a corner; never false for one inside.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> _planes;
};

/// The box around a moved box.
Bounds Transformed(const Bounds& box, const Mat4& transform);

}  // namespace Engine
