#pragma once

#include <array>

#include "engine/render/Mesh.h"

namespace Engine {

/// A rectangle in the world that shows a whole texture.
struct Quad {
    Vec3 center;
    Vec3 right, up;  ///< From the centre to the edges, as seen from the front.
    Color color;
    Vec3 normal = Axis::Up;  ///< What it is lit by, whichever way it faces.

    std::array<Vertex, 4> Corners() const {
        const Pixel tint = Pixel::From(color);
        return {{{center - right + up, normal, {0, 0}, tint},
                 {center + right + up, normal, {1, 0}, tint},
                 {center + right - up, normal, {1, 1}, tint},
                 {center - right - up, normal, {0, 1}, tint}}};
    }
};

}  // namespace Engine
