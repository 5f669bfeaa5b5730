#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Image.h"

namespace Engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal = Axis::Up;
    Vec2 uv{0};  ///< Metres along the face, for tiling textures; v runs upwards on walls.
    Pixel color{255, 255, 255, 255};
};

/// Indexed triangles. Seen from outside, the corners a, b, c of each run clockwise: `Cross(b - a, c - a)` points out.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;

    bool IsEmpty() const { return indices.empty(); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    /// Returns the new vertex's index.
    std::uint32_t AddVertex(const Vertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    /// Adds a moved copy of another mesh, its colours multiplied by `tint`. A mirrored copy still faces outwards.
    void Append(const Mesh& other, const Mat4& transform = Mat4(1), const Color& tint = Colors::White);
};

}  // namespace Engine
