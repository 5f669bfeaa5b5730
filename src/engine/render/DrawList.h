#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// Flat, textured and coloured triangles in screen pixels, y up, drawn in the order added. Neighbours with the same
/// texture and clip are drawn as one batch. A null texture is plain white.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;  ///< (0, 0) is the texture's top left.
        Pixel color;
    };

    struct Batch {
        Ref<const Texture> texture;
        std::optional<Rect> clip;
        std::uint32_t firstIndex = 0, indexCount = 0;
    };

    /// Shows the part `uv` of a texture upright: `uv.min` is that part's top left.
    void AddRect(const Texture* texture, const Rect& rect, const Color& color, const Rect& uv = {{0, 0}, {1, 1}});
    /// Four corners in order around each quad, either way round.
    void AddQuads(const Texture* texture, std::span<const Vertex> corners);
    /// Three indices into `vertices` for each triangle.
    void AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);

    /// Until the matching `PopClip`, only what lies inside this and all earlier clips shows.
    void PushClip(const Rect& rect);
    void PopClip();

    /// Keeps its memory.
    void Clear();

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    /// Takes in vertices that `indexCount` new indices will use, and returns the index of the first.
    std::uint32_t Extend(const Texture* texture, std::span<const Vertex> vertices, std::size_t indexCount);

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<Rect> _clips;
};

}  // namespace Engine
