/*
 * Grows a mesh while keeping its bounds in step with its vertices. Append goes through AddVertex
 * for that reason, then shifts the copied indices past the vertices already there.
 */
#include "engine/render/Mesh.h"

namespace Engine {

std::uint32_t Mesh::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    bounds.Include(vertex.position);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::Append(const Mesh& other, const Mat4& transform, const Color& tint) {
    // Cofactors turn normals as the inverse transpose does, and still exist when a scale is zero.
    const Vec3 x(transform[0]), y(transform[1]), z(transform[2]);
    const bool mirrored = Math::Dot(Math::Cross(x, y), z) < 0;
    // A negative determinant means a mirror. Scaling x by -1 turns the cofactors' signs around,
    // and the factor -1 restores them, so a normal of +X becomes -X.
    const glm::mat3 turn = glm::mat3(Math::Cross(y, z), Math::Cross(z, x), Math::Cross(x, y)) * (mirrored ? -1.f : 1.f);

    const auto first = static_cast<std::uint32_t>(vertices.size());
    // Counted beforehand, so that a mesh appended to itself does not chase its own growth.
    const std::size_t vertexCount = other.vertices.size(), indexCount = other.indices.size();
    for (std::size_t i = 0; i < vertexCount; ++i) {
        Vertex vertex = other.vertices[i];
        vertex.position = Vec3(transform * Vec4(vertex.position, 1));
        vertex.normal = Math::Normalized(turn * vertex.normal);
        if (tint != Colors::White) vertex.color = Pixel::From(vertex.color.ToColor() * tint);
        AddVertex(vertex);
    }
    for (std::size_t i = 0; i + 2 < indexCount; i += 3) {
        const std::uint32_t b = other.indices[i + 1], c = other.indices[i + 2];
        // Mirroring reverses the winding, so two corners swap.
        AddTriangle(first + other.indices[i], first + (mirrored ? c : b), first + (mirrored ? b : c));
    }
}

}  // namespace Engine
